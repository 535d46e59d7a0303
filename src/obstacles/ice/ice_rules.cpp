/*
 * Takes hits on ice and, once the last layer breaks, frees the drop or the butterfly inside. The
 * break effect stands in for the block while the block is hidden. A freed drop is created at once
 * but fills its cell only after a short delay. A butterfly unfolds after the same delay, then
 * takes off for a rat that was aimed at beforehand.
 */
#include "obstacles/ice/ice_rules.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/fireflies/insect_flights.h"
#include "obstacles/ice/ice_looks.h"
#include "obstacles/ice/ice_prefab.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr EffectTemplate kTemplates[] = {{"ice/break", BuildIceBreak}};

constexpr int kFirstSnowyLevel = 5;
constexpr float kEffectSeconds = 1.7f;

// From the break.
constexpr float kReleaseDelay = 0.18f;
constexpr float kTileLockSeconds = 0.3f;
constexpr float kButterflyStartSeconds = 1;

// From the release.
constexpr float kButterflySoundDelay = 0.5833333f;
constexpr float kTakeOffDelay = 0.8f;
constexpr float kUnfoldSeconds = 0.8333333f;
constexpr float kHeroWaitSeconds = 1.3f;

constexpr int kButterflyDamage = 5;

}  // namespace

IceRules::IceRules(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void IceRules::CheckIces(int tileIndex) {
  IcePrefab* ice = Hittable(Board().createdIces, ObstacleType::Ice, tileIndex);
  if (!ice) return;
  // Must come before the hit, which lowers the level that picks the sound. The look number is also
  // still the one on show.
  PlayIceExplosion(tileIndex, ice->level, ice->spriteIndex);
  ice->HandleHit();
  if (ice->level == 0) Break(*ice);
}

void IceRules::PlayIceExplosion(int tileIndex, int dropLevel, int iceSpriteIndex) {
  PlayEffect(Pool().GetIceExplosionFor(iceSpriteIndex), CenterOf(tileIndex), kEffectSeconds,
             dropLevel >= kFirstSnowyLevel ? "IceSnow" : "IceCracking");
}

void IceRules::Break(IcePrefab& ice) {
  // Copied out, because the callback below runs when the ice itself is due to be destroyed.
  const int tile = ice.tileIndex;
  const bool hasButterfly = ice.containsButterfly;
  gsc.tileLocks.HoldFor(kTileLockSeconds, tile);
  Uncover(Board().createdIces, ObstacleType::Ice, tile);
  Model().RemoveIceByTileIndex(tile);

  const Ref<DropView> freed =
      Board().CreateDropViewByDropType(ice.HeldDrop(), tile, true, ice.dropData.level);
  if (freed) freed->ShowIdleState();
  if (hasButterfly) {
    // Bridges the time until the flight raises its own popup lock, at 0.18 + 0.8 = 0.98 s. If
    // either delay grows, this second has to grow too.
    gsc.locks.HoldFor(kButterflyStartSeconds, "butterfly attack starting", LockList::Popups);
  }

  // The tile stays locked for 0.3 s, so it is still held when the cell is filled at 0.18 s.
  After(kReleaseDelay, [=, this] {
    if (freed) gsc.blasts.FillCell(tile, *freed);
    if (hasButterfly) ReleaseButterfly(tile);
  });
  ice.DestroyAfter(kReleaseDelay);
  gsc.locks.HoldFor(kReleaseDelay, "ice broken");
}

void IceRules::ReleaseButterfly(int tileIndex) {
  // Aimed at the release rather than at take-off, and the same hit is passed on to the flight 0.8
  // s later.
  const RatHit hit = gsc.obstacles.flights.AimCaptive(kButterflyDamage, RatDamageType::Butterfly);
  const Vec2 from = CenterOf(tileIndex);
  // The unfolding effect lasts 0.833 s and the flyer appears at 0.8 s, so they overlap briefly and
  // the butterfly does not blink out between them.
  PlayEffect(Pool().GetSpawnedButterflyFor(), from, kUnfoldSeconds);
  gsc.locks.HoldFor(kHeroWaitSeconds, "butterfly hits rat", LockList::CatControl);
  After(kButterflySoundDelay, [] { Sounds().Play("Butterfly_Appear"); });
  After(kTakeOffDelay, [=, this] {
    // The rescue counts at take-off, without waiting for the butterfly to reach the rat.
    gsc.questManager->SaveButterfliesSolo(1);
    gsc.obstacles.insects.PlayKamikazeButterflyAnimation(from, hit);
  });
}

}  // namespace mv::BasicMatch3
