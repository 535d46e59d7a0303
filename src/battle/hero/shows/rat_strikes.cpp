/*
 * Plays two attacks on the rats in the top bar. For the thunder, a thrower flies a hopping path
 * over the living zones, and timers set off each cloud as the thrower reaches it; `Gather` then
 * starts the effects and deals the damage after a delay. The animation counter is raised once at
 * the start and lowered once, by the bolt of the last zone. The spirit cat is a pooled animation
 * that touches neither health nor counter.
 */
#include "battle/hero/shows/rat_strikes.h"

#include <vector>

#include "battle/health_manager.h"
#include "battle/hero/shows/flying_looks.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "hud/hud_controller.h"
#include "hud/hud_layout.h"
#include "hud/hud_platform_bar.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

/// From one point of the thrower's path to the next.
constexpr float kLegSeconds = 0.25f;
constexpr Vec2 kFirstLeg{-1, -1};
constexpr Vec2 kAboveFeet{0, 2};
constexpr float kHopHeight = 1;
constexpr float kHeldShareOfPath = 0.7f;
constexpr float kThrowerLingerSeconds = 0.2f;
constexpr float kCloudLingerSeconds = 3;
/// The cloud's effects are timed to this.
constexpr float kBoltDelay = 0.83f;
constexpr int kBoltDamage = 2;
/// The middle two hang behind the gauge's ring.
constexpr int kCloudOrder = HudLayout::kTopBarSorting.order - 1;

constexpr float kBlueCatSeconds = 0.75f;

void BuildThrower(Node& thrower, std::string_view name) {
  AddFlyingTrail(thrower, 0.3f, 0.9f, Color::Hex(0x8a8cff));
  AddFlyingParticles(thrower, name);
}

void BuildCloud(Node& cloud, std::string_view) {
  // Held as `std::string` because `+` cannot join a literal to a plain character pointer.
  for (const std::string part : {"rain", "bolt", "cloud"}) {
    AddParticles(cloud.AddChild(part), "heroes/thunder_" + part, Layer::HUD, kCloudOrder);
  }
}

void BuildBlueCat(Node& effect, std::string_view name) {
  Node& cat = effect.AddChild("Cat");
  AddFlyingPicture(cat.AddChild("Head"), "heroes/spirit_head");
  AddFlyingPicture(cat.AddChild("Paw"), "heroes/spirit_paw");
  AddFlyingPicture(effect.AddChild("Claws"), "heroes/claw_marks");
  AddFlyingParticles(effect, name);
  effect.Add<Animator>(name);
}

constexpr EffectTemplate kTemplates[] = {{"heroes/exotic_throw", BuildThrower},
                                         {"heroes/exotic_cloud", BuildCloud},
                                         {"heroes/european", BuildBlueCat}};

Node& ShowAt(Node& effect, Vec2 at) {
  effect.SetPosition(at);
  effect.SetActive(true);
  return effect;
}

void SetChildrenActive(Node& node, bool isActive) {
  for (const auto& child : node.Children()) child->SetActive(isActive);
}

}  // namespace

RatStrikes::RatStrikes(GameSceneController& controller) : LevelPart(controller) {
  Pool().UseTemplates(kTemplates);
}

float RatStrikes::PlayExoticShorthairAttack(Vec2 from) {
  gsc.locks.IncreaseAnimationCounter(kHeroThrowReason);
  Sounds().Play("exotic_thunder_attack");

  // The living zones are collected before anything flies, since the length of the path and the
  // choice of the last cloud depend on the whole list. An empty list would leave nobody to lower
  // the counter raised above.
  std::vector<int> zones;
  for (int zone = 1; zone <= kRatCount; ++zone) {
    if (gsc.hm.IsZoneAlive(zone)) zones.push_back(zone);
  }
  // Two legs for each zone: with three living rats, 2 * 0.25 * 3 = 1.5 s.
  const float pathSeconds = 2 * kLegSeconds * zones.size();

  std::vector<Vec2> path;
  for (const int zone : zones) {
    const Vec2 at = Hud().platformBar->GetBottomPositionByZone(zone) + kAboveFeet;
    // The point before a cloud makes the hop. The first lies down and to the left of the start;
    // later ones lie halfway across to the next cloud and one unit above the last.
    path.push_back(path.empty() ? from + kFirstLeg
                                : Vec2{(path.back().x + at.x) / 2, path.back().y + kHopHeight});
    path.push_back(at);

    const Ref<Node> cloud = ShowAt(Pool().GetExoticShorthairCloudPrefab(), at);
    // The cloud is already in place, but its parts stay off until `Gather` switches them on.
    SetChildrenActive(*cloud, false);
    // The path already ends with this cloud's point, so its size is the number of legs up to here:
    // three clouds gather at 0.5, 1 and 1.5 s.
    After(kLegSeconds * path.size(),
          [this, cloud, zone, isLast = zone == zones.back()] { Gather(*cloud, zone, isLast); });
    // With three rats this is 2 * 1.5 + 3 = 6 s, well after the last bolt at 1.5 + 0.83 = 2.33 s.
    After(2 * pathSeconds + kCloudLingerSeconds,
          [cloud] { Pool().DeactivateAnimationObject(cloud); });
  }

  const Ref<Node> thrower = ShowAt(Pool().GetExoticShorthairCloudThrowingPrefab(), from);
  // At an even pace, so that it is over each cloud about when that gathers.
  Tween(*thrower).Path(std::move(path), pathSeconds).Ease(Ease::Linear);
  After(pathSeconds + kThrowerLingerSeconds,
        [thrower] { Pool().DeactivateAnimationObject(thrower); });
  // The caller's wait is shorter than the flight: 1.05 s of 1.5 s for three rats. From then on the
  // counter alone holds the turn, until the last bolt.
  return kHeldShareOfPath * pathSeconds;
}

void RatStrikes::Gather(Node& cloud, int zone, bool isLast) {
  SetChildrenActive(cloud, true);
  Sounds().Play("exotic_thunder_attack");
  After(kBoltDelay, [this, zone, isLast] {
    Sounds().Play("exotic_thunder");
    gsc.hm.DamageZone(kBoltDamage, zone, RatDamageType::ExoticShorthair);
    Hud().DamageRat(zone, kBoltDamage, RatDamageType::ExoticShorthair);
    // The zones gather in path order with the same delay, so the last one's bolt is also the last
    // to strike.
    if (isLast) gsc.locks.DecreaseAnimationCounter(kHeroThrowReason);
  });
}

void RatStrikes::PlayEuropeanShorthairAttack(Vec2 pos) {
  const Ref<Node> cat = ShowAt(Pool().GetEuropeanShorthairAttackPrefab(), pos);
  cat->Require<Animator>().Play("BlueCatAnim");
  Sounds().Play("european_hitting");
  After(kBlueCatSeconds, [cat] { Pool().DeactivateAnimationObject(cat); });
}

}  // namespace mv::BasicMatch3
