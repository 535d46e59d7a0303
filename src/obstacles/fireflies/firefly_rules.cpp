/*
 * Handles hits on firefly drops and turns the last hit into an attack on a rat. A hit that leaves
 * a layer plays an effect and locks the tile briefly, while a hit that brings the level to 0
 * counts the rescue, releases the insects and later sends the drop to the pool. Apart from hits, a
 * tick-driven check picks one resting drop at a time for the idle play.
 */
#include "obstacles/fireflies/firefly_rules.h"

#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/fireflies/insect_flights.h"
#include "obstacles/fireflies/insect_looks.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

// For each insect, not each drop: a Firefly4 has three seats and so books 3 * 2 = 6, any other
// type 2.
constexpr int kDamage = 2;

constexpr Sorting kWhileHit{Layer::Animation, 10};
constexpr Sorting kAfterHit{Layer::Drops, 1};
constexpr float kHitSeconds = 0.35f;
constexpr float kEffectSeconds = 1;

// From the last hit.
constexpr float kTileLockSeconds = 0.16666667f;
constexpr float kBurstSeconds = 0.6166667f;
constexpr float kAttackStartSeconds = 1;

}  // namespace

void FireflyRules::CheckFireflies(int tileIndex) {
  const Ref<DropView> drop = HittableDrop(tileIndex);
  if (!drop || !IsFirefly(drop->dropType)) return;
  // Read before HitDrop, because the effect is chosen by the level that the player saw when the
  // hit came.
  const int level = drop->dropLevel;
  HitDrop(*drop);
  drop->sortGroup->sorting = kWhileHit;
  if (drop->dropLevel == 0) return Burst(*drop);

  PlayFireflyExplosion(*drop, level);
  After(kHitSeconds, [drop] { drop->sortGroup->sorting = kAfterHit; });
  gsc.tileLocks.HoldFor(kHitSeconds, tileIndex);
}

void FireflyRules::PlayFireflyExplosion(const DropView& drop, int dropLevel) {
  PlayEffect(Pool().GetFireflyExplosionFor(dropLevel), drop.GetNode().Position(), kEffectSeconds,
             "bubble_explosion2");
}

void FireflyRules::Burst(DropView& drop) {
  gsc.questManager->SaveFirefliesSolo(1);
  gsc.tileLocks.HoldFor(kTileLockSeconds, drop.tileIndex);
  // The tile unlocks after 0.17 s but the drop goes to the pool only at 0.62 s, so the callback
  // keeps its own reference instead of looking the drop up by tile.
  After(kBurstSeconds, [this, gone = Ref(drop)] { gsc.blasts.SendToPool(gone.Get()); });
  gsc.locks.HoldFor(kBurstSeconds, "bubble burst", LockList::CatControl);
  gsc.locks.HoldFor(kAttackStartSeconds, "firefly attack starting", LockList::Popups);
  ReleaseInsects(drop.dropType, drop.tileIndex);
}

void FireflyRules::ReleaseInsects(DropType type, int tileIndex) {
  int delayIndex = 0;
  for (const Vec2& seat : FireflySeats(type == DropType::Firefly4)) {
    // Aimed inside the loop, so that each insect carries its own hit. The index runs 0, 1, 2, and
    // index 0 is the one that bursts the bubble.
    const RatHit hit = gsc.obstacles.flights.Aim(kDamage, RatDamageType::Firefly);
    gsc.obstacles.insects.PlaySingleFireFlyAnimation(CenterOf(tileIndex) + seat, hit, delayIndex++);
  }
}

void FireflyRules::CheckFirefliesAnimation() {
  if (!idle_.IsDue()) return;
  std::vector<DropView*> resting;
  for (const Ref<DropView>& drop : Board().createdDropViews) {
    if (drop && IsResting(*drop)) resting.push_back(drop.Get());
  }
  if (DropView* chosen = idle_.Pick(std::move(resting))) chosen->ShowFireflyIdle();
}

bool FireflyRules::IsResting(const DropView& drop) const {
  return IsFirefly(drop.dropType) && drop.IsInUse() && drop.dropLevel == 1 && !drop.isMoving &&
         IsExposed(drop.tileIndex) && !gsc.tileLocks.IsLocked(drop.tileIndex);
}

}  // namespace mv::BasicMatch3
