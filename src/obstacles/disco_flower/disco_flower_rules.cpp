/*
 * Hits disco flowers, and lets one that blooms throw a disco ball onto the board. The target's
 * cell is emptied at once and waits while the flower lifts the ball; then the ball is created,
 * registered in the cell and flown there. The replaced drop stays in view until the ball lands,
 * and is then offered to the collectors or pooled. Tile locks and animation counters are taken in
 * StartThrow and again in PlayDiscoFlowerThrow, and each has its own release, so a change to one
 * end needs the same at the other.
 */
#include "obstacles/disco_flower/disco_flower_rules.h"

#include "backend/analytics/brontel_event_manager.h"
#include "battle/hero/hero_attacks.h"
#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kHitSeconds = 0.85f;
constexpr float kWiltSeconds = 1.2f;

// The flower's last effect carries the ball this far.
constexpr float kRiseSeconds = 0.72f;
constexpr Vec2 kRise{-0.05f, 1.95f};
constexpr float kRisenScale = 0.92f;

constexpr float kFlightSeconds = 0.4f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopScale = 2;
constexpr int kFlightOrder = 10;
constexpr Vec2 kOutOfSight{0, 1000};

// From the landing.
constexpr float kWobbleSeconds = 0.15f;
constexpr float kWobbleScale = 1.2f;
constexpr float kWobbleDegrees = -30;
constexpr float kArmDelay = 0.7f;
constexpr float kEndDelay = 1;

constexpr const char* kThrowingReason = "disco flower throwing";
constexpr const char* kFlightReason = "discoflower throw";

}  // namespace

void DiscoFlowerRules::CheckDiscoFlowers(int tileIndex) {
  const Ref<DropView> flower = HittableDrop(tileIndex);
  if (!flower || !IsDiscoFlower(flower->dropType)) return;

  HitDrop(*flower);
  // The level is read after the hit. Above 0 the flower stays and has only opened further;
  // otherwise this was its last hit.
  Sounds().Play(flower->dropLevel > 0 ? "flower_opening" : "flower_blooming");
  gsc.tileLocks.HoldFor(kHitSeconds, tileIndex);
  if (flower->dropLevel > 0) {
    After(kHitSeconds, [=] { flower->sortGroup->sorting = {Layer::Drops, tileIndex}; });
    return;
  }
  gsc.questManager->ClearDiscoFLower(1);
  // The wilting view outlasts the 0.72 s rise, so the flower is still there when the ball leaves
  // it.
  After(kWiltSeconds, [flower] { Pool().DeactivateDropView(flower.Get()); });
  if (flower->dropType == DropType::DiscoFlower) StartThrow(tileIndex);
}

void DiscoFlowerRules::StartThrow(int flowerTile) {
  const int chosen = gsc.hero.targets.GetNearToPowerUpTileIndex(
      /*notNear=*/false, /*onlyPowerUps=*/false, RatType::Type1);
  // With no tile to aim at, the ball comes down where the flower stood.
  const int target = chosen < 0 ? flowerTile : chosen;
  // Held from the choice on, through the rise and the flight, until the callback in ReleaseBall
  // unlocks it.
  gsc.tileLocks.LockTile(target);
  gsc.locks.DisableUpdating();
  gsc.locks.IncreaseAnimationCounter(kThrowingReason);
  BrontelEventManager::Instance().EventPowerUpCreated(PowerUpSource::discoFlower,
                                                      DropType::DiscoBall);

  // The view is fetched before the cell forgets it, and is carried along to the landing. It may be
  // null, which LandBall allows for.
  const Ref<DropView> oldDrop = Board().GetDropViewByTileIndex(target);
  Board().UnregisterDropViewReferenceForTileIndex(target);
  Model().tiles[target].dropData = {DropType::None, kNoDropLevel};
  // The ball appears where the rise ends: for a flower centred on (3, 4) that is (2.95, 5.95).
  After(kRiseSeconds, [=, this] { ReleaseBall(CenterOf(flowerTile) + kRise, target, oldDrop); });
}

void DiscoFlowerRules::ReleaseBall(Vec2 from, int target, Ref<DropView> oldDrop) {
  DropView& ball = *Board().CreateDropViewByDropType(DropType::DiscoBall, target,
                                                     /*isBlastable=*/false, kNoDropLevel);
  ball.GetNode().SetLocalScale(kRisenScale);
  ball.GetNode().SetPosition(from);
  ball.ShowSpawnerState(/*forOrangutan=*/false);
  ball.SetForCollecting(MaskInteraction::None);
  ball.sortGroup->sorting = {Layer::HUD, target + kFlightOrder};
  // The cell belongs to the ball from here on, while it is still in the air. It cannot be blasted
  // until LandBall arms it.
  Model().tiles[target].dropData = {DropType::DiscoBall, kNoDropLevel};
  Board().RegisterDropViewForTileIndex(target, &ball);
  PlayDiscoFlowerThrow(target, ball, oldDrop, [this, target] {
    gsc.tileLocks.UnlockTile(target);
    gsc.locks.EnableUpdating();
    gsc.locks.DecreaseAnimationCounter(kThrowingReason);
  });
}

float DiscoFlowerRules::PlayDiscoFlowerThrow(int tileIndex, DropView& ball, Ref<DropView> oldDrop,
                                             Callback onComplete) {
  gsc.questManager->CollectDiscoFromFLower(1);
  // A second hold on the tile, beside the one from StartThrow. LandBall gives this one back 0.4 +
  // 0.7 = 1.1 s after the throw, and the other goes with onComplete at 0.4 + 1 = 1.4 s.
  gsc.tileLocks.LockTile(tileIndex);
  gsc.locks.IncreaseAnimationCounter(kFlightReason);
  Sounds().Play("scottish_powerup_flying");

  Node& node = ball.GetNode();
  const Vec2 to = CenterOf(tileIndex);
  // Swelling to double size and shrinking back take 0.2 s each, which fills the 0.4 s of the
  // flight.
  Tween(node).Scale(kPopScale, kPopSeconds).Ease(Ease::Linear);
  Tween(node).Scale(1, kPopSeconds).Delay(kPopSeconds).Ease(Ease::Linear);
  Tween(node).Move(to, kFlightSeconds).Ease(Ease::InSine);

  // Switched on at once, or the pool would hand it out again.
  const Ref<Node> glow = Pool().GetTransformPrefabForCatAttack();
  glow->SetPosition(kOutOfSight);
  glow->SetActive(true);
  // Halfway through the flight the glow is switched off, moved to the target and switched on
  // again, so it shows there before the ball arrives.
  After(kPopSeconds, [glow, to] {
    glow->SetActive(false);
    glow->SetPosition(to);
    glow->SetLocalScale(1);
    glow->SetActive(true);
  });

  After(kFlightSeconds, [=, this, view = Ref(ball)] { LandBall(tileIndex, view, oldDrop.Get()); });
  After(kFlightSeconds + kEndDelay, [glow, onComplete] {
    Pool().DeactivateAnimationObject(glow);
    if (onComplete) onComplete();
  });
  return kEndDelay;
}

void DiscoFlowerRules::LandBall(int tile, Ref<DropView> ball, DropView* oldDrop) {
  Sounds().Play("scottish_powerup_placing");
  // The cell already holds the ball, so clearData is false. A drop that a collector takes is back
  // in the pool by then; only one that is refused has to be sent there.
  if (oldDrop && !gsc.collectors.CheckOrangutanForDiscoDrop(oldDrop, /*clearData=*/false)) {
    Pool().DeactivateDropView(oldDrop);
  }

  // Two yoyo loops go out and back, so the wobble ends after 2 * 0.15 = 0.3 s. The ball then gets
  // its exact scale, the board's mask and its place among the drops.
  Tween(ball->GetNode()).Scale(kWobbleScale, kWobbleSeconds).Loops(2, LoopType::Yoyo);
  Tween(ball->GetNode()).Rotate(kWobbleDegrees, kWobbleSeconds).Loops(2, LoopType::Yoyo);
  After(2 * kWobbleSeconds, [ball] {
    ball->GetNode().SetLocalScale(1);
    ball->SetForCollecting(MaskInteraction::VisibleInsideMask);
    ball->ShowIdleState();
    ball->sortGroup->sorting = {Layer::Drops, ball->tileIndex};
  });
  // Arming waits until 0.7 s after the landing, well past the wobble, so a ball that can be
  // blasted is already at rest.
  After(kArmDelay, [this, tile, ball] {
    Board().GetTileViewByTileIndex(tile)->ClearReservation();
    ball->isBlastable = true;
    gsc.tileLocks.UnlockTile(tile);
    gsc.locks.DecreaseAnimationCounter(kFlightReason);
  });
}

}  // namespace mv::BasicMatch3
