/*
 * Lights the firework on a tile and, once its chain has gone to level 0, sets off all members one
 * after another. SetOff clears the tile and aims at a rat straight away, while the jump, the
 * flight and the damage follow on timers. Those timers carry copies of the tile and the hit,
 * because the launch must not depend on the view.
 */
#include "obstacles/chinese_firework/chinese_firework_rules.h"

#include <fmt/format.h>

#include "battle/zone_position_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/fireworks/projectiles.h"
#include "board_view/board_view.h"
#include "engine/audio/sound_manager.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/chinese_firework/chinese_firework_prefab.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kDamage = 4;
constexpr float kDelayPerMember = 0.12f;
constexpr float kTileLockPerMember = 0.1f;

// From a member's own start.
constexpr float kLaunchDelay = 1.25f;
constexpr float kEndSeconds = 2;

constexpr float kFlightSeconds = 0.3f;
/// The flight's smoke outlasts it.
constexpr float kWakeSeconds = 0.8f;
constexpr float kBurstSeconds = 1;

constexpr EffectTemplate kTemplates[] = {{"chinese_firework/flight", BuildBurstOnRat},
                                         {"chinese_firework/hit", BuildBurstOnRat}};

}  // namespace

ChineseFireworkRules::ChineseFireworkRules(GameSceneController& controller)
    : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void ChineseFireworkRules::CheckChineseFirework(int tileIndex) {
  ChineseFireworkPrefab* firework =
      Hittable(Board().createdChineseFireworks, ObstacleType::ChineseFirework, tileIndex);
  if (!firework) return;
  firework->HandleHit();
  if (firework->level != 0) return;

  // A copy, so that reversing it leaves the member's own list in tile order. Vertical chains go
  // off from the highest tile index down.
  std::vector chain = firework->neighbors;
  if (!firework->isHorizontal) std::ranges::reverse(chain);
  // The same for all members, so their tiles open together. In a chain of three they launch at
  // 1.25, 1.37 and 1.49 s, and the tiles open at 1.55 s.
  const float tileLockSeconds =
      kLaunchDelay + static_cast<float>(chain.size()) * kTileLockPerMember;
  for (int place = 0; place < std::ssize(chain); ++place) {
    SetOff(*chain[place], static_cast<float>(place) * kDelayPerMember, tileLockSeconds);
  }
}

void ChineseFireworkRules::SetOff(ChineseFireworkPrefab& member, float delay,
                                  float tileLockSeconds) {
  const int tile = member.tileIndex;
  gsc.questManager->BlastChineseFirework(1);
  // The tile in the name gives each member its own lock, held until its view is destroyed.
  gsc.locks.HoldFor(delay + kEndSeconds, fmt::format("chineseFireworksExplode{}", tile),
                    LockList::CatControl);
  gsc.tileLocks.HoldFor(tileLockSeconds, tile);
  Uncover(Board().createdChineseFireworks, ObstacleType::ChineseFirework, tile);
  Model().RemoveChineseFireworkByTileIndex(tile);
  Sounds().Play("cheese_rind");
  member.DestroyAfter(delay + kEndSeconds);

  // Aimed now and not at launch, so the members choose their targets in chain order. The hit count
  // is lowered when the flight starts.
  const RatHit hit = gsc.obstacles.flights.Aim(kDamage, RatDamageType::ChineseFirework);
  After(delay, [view = Ref(member)] { view->PlayDestroyAnimation(); });
  After(delay + kLaunchDelay, [this, tile, hit] {
    ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.to);
    PlayChineseFireworkAnimation(CenterOf(tile), hit);
  });
}

void ChineseFireworkRules::PlayChineseFireworkAnimation(Vec2 from, const RatHit& hit) {
  gsc.locks.HoldFor(kFlightSeconds + kBurstSeconds, "chineseFireworkAttack", LockList::Popups);
  Node& flyer = Pool().GetChineseFireworkFlyParticle();
  // Started anew where it takes off, or it would leave smoke along the way from its last flight.
  flyer.SetActive(false);
  // A pooled flyer still has the angle of its last flight, and the turn below starts from the
  // present one.
  flyer.SetRotation(0);
  PlayEffect(flyer, from, kWakeSeconds);

  // The picture points up when unrotated, so a target straight above, at 90 degrees, needs no
  // turn.
  Tween(flyer).Rotate(AngleOf(hit.to - from) - 90, kFlightSeconds).Ease(Ease::Linear);
  // The damage is dealt on arrival, 0.3 s after takeoff; the flyer's 0.8 s of effect time must
  // stay longer than that.
  Tween(flyer).Move(hit.to, kFlightSeconds).Ease(Ease::Linear).OnComplete([this, hit] {
    PlayEffect(Pool().GetChineseFireworkRatParticle(), hit.to, kBurstSeconds, "Confetti");
    Animations().OnHitTarget(hit.zone, hit.damage, hit.type);
  });
}

}  // namespace mv::BasicMatch3
