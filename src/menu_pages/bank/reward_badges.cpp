/*
 * Badge pops and fireworks are scheduled as delayed tweens and timers on an owner object, so each
 * call returns at once. A block is switched on and its children are handed to the badge animation
 * with growing delays, while a firework waits inactive for its timer. Nothing reports the end; a
 * caller can work it out from the returned badge count.
 */
#include "menu_pages/bank/reward_badges.h"

#include <array>

#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"

namespace mv {
namespace {

constexpr float kOvershoot = 1.4f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSettleDelay = 0.7f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kTilt = 15;
constexpr float kTiltSeconds = 0.2f;
constexpr float kUntiltDelay = 0.6f;
constexpr float kUntiltSeconds = 0.5f;

constexpr std::array kFireworkKinds{"success/firework:single", "success/firework:double",
                                    "success/firework:triple", "success/firework:disco"};

}  // namespace

// Expects a badge already at scale 0. With `after` 0 it grows from 0.5 s to 0.7 s, then settles to
// scale 1 by 1.2 s.
void AnimateBadge(const Object& owner, Node& badge, float after) {
  owner.Tween(badge).Scale(kOvershoot, kGrowSeconds).Delay(after + kBadgePopDelay);
  owner.Tween(badge).Scale(1, kSettleSeconds).Delay(after + kSettleDelay).Ease(Ease::OutBack);
  owner.Tween(badge).RotateLocal(kTilt, kTiltSeconds).Delay(after + kBadgePopDelay);
  owner.Tween(badge).RotateLocal(0, kUntiltSeconds).Delay(after + kUntiltDelay);
}

int AnimateBadgeBlock(const Object& owner, Node& block) {
  block.SetActive(true);
  for (int i = 0; i < block.ChildCount(); ++i) {
    Node& badge = block.Child(i);
    // Zeroed now, or the badge would stand at its old size until its delayed pop.
    badge.SetLocalScale(0);
    AnimateBadge(owner, badge, kBadgeStagger * static_cast<float>(i));
  }
  return block.ChildCount();
}

Node& LaunchFirework(const Object& owner, Node& parent, Vec2 at, float after, float volume) {
  Node& firework = parent.AddChild("Firework", at);
  const char* kind =
      kFireworkKinds[DecorRandom().Range(0, static_cast<int>(kFireworkKinds.size()))];
  firework.Add<ParticleSystem>(kind, Units::Pixels, ParticleSystem::Start::OnPlay);
  firework.SetActive(false);
  Ref<Node> shot = firework;
  // The returned node is still inactive until this timer fires.
  owner.After(after, [shot, volume] {
    shot->SetActive(true);
    shot->Require<ParticleSystem>().Play();
    Sounds().Play("chestFirework", volume);
  });
  return firework;
}

}  // namespace mv
