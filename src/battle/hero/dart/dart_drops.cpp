// What the dart does to the drop on its tile. All but power-ups and eggs have left the model.
#include "battle/hero/dart/dart_hit.h"
#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/drop_view.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/disco_flower/disco_flower_rules.h"
#include "obstacles/fireflies/insect_flights.h"
#include "obstacles/fireflies/insect_looks.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/rat_flights.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"
#include "play/moves/power_ups.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

// Strike keeps the longest of the holds it gets, so this is a least time for the tile's lock and
// not its exact length.
constexpr float kDropHold = 0.5f;
constexpr float kFlowerSeconds = 1.2f;
constexpr int kFireflyDamage = 2;

}  // namespace

// Resin goes first, whatever the drop is. The cases for colour, cheese and fireflies hold at least
// as long as the resin does, so only the flower needs the max: an empty flower without layers
// returns 0, and with resin the tile must still hold for 0.5.
float DartHit::StrikeDrop(int tile, DropView& drop) {
  const float resinHold = drop.hasResin ? MeltResin(drop) : 0;
  if (drop.IsColorDrop()) return PopColorDrop(tile, drop);
  if (drop.dropType == DropType::Cheese) return CrumbleCheese(tile, drop);
  if (IsDiscoFlower(drop.dropType)) return std::max(resinHold, PluckFlower(tile, drop));
  if (IsFirefly(drop.dropType)) return FreeFireflies(tile, drop);
  // A drop of none of these kinds loses nothing but its resin, so the hold is 0.5 if it had some
  // and 0 if not.
  if (!drop.IsPowerUp()) return resinHold;
  gsc.powerUps.OnPowerUpTriggered(drop);
  return kDropHold;
}

float DartHit::MeltResin(DropView& drop) {
  drop.hasResin = drop.isMoving = drop.isLocked = false;
  drop.resin->SetActive(false);
  PlayEffect(Pool().GetResinBlast(), drop.GetNode().Position(), 1.1f, "resin_crack");
  return kDropHold;
}

float DartHit::PopColorDrop(int tile, DropView& drop) {
  constexpr float kSwellSeconds = 0.14f;
  constexpr float kShrinkSeconds = 0.1f;
  // This comes before the early return below, so ice nearby is checked even if a collector takes
  // the drop.
  for (const int neighbour : Model().GetNearObstacles(tile)) gsc.obstacles.CheckIces(neighbour);
  // A drop taken here is neither animated nor sent to the pool by this method.
  if (gsc.collectors.CheckOrangutanForDiscoDrop(&drop, /*clearData=*/true)) return kDropHold;

  drop.DoFade(kSwellSeconds + kShrinkSeconds, 0.1f);
  Tween(drop.GetNode()).Scale(1.3f, kSwellSeconds);
  // The shrink waits for the swell: 0 to 0.14 s up to 1.3, then down to 0.3 by 0.24 s, which is
  // when the drop goes to the pool.
  Tween(drop.GetNode()).Scale(0.3f, kShrinkSeconds).Delay(kSwellSeconds);
  SendToPoolAfter(kSwellSeconds + kShrinkSeconds, drop);
  After(0.04f, [this, color = drop.dropType, at = CenterOf(tile)] {
    Animations().swaps.PlayBlastParticleFor(color, at, /*isDisco=*/false);
  });
  return kDropHold;
}

float DartHit::CrumbleCheese(int tile, DropView& cheese) {
  if (StripLayers(tile, cheese)) {
    PlayEffect(Pool().GetDartCheeseExplodePrefab(), CenterOf(tile), 2, "cheese");
  }
  cheese.sortGroup->sorting = {Layer::Drops, 999};
  gsc.questManager->DestroyCheeseSolo(1);
  SendToPoolAfter(0.25f, cheese);
  return kDropHold;
}

float DartHit::PluckFlower(int tile, DropView& flower) {
  const bool hadLayers = StripLayers(tile, flower);
  // Every flower goes to the pool, even the empty one without layers that returns 0 below.
  SendToPoolAfter(kFlowerSeconds, flower);
  const auto burst = [&](Node& petals) {
    PlayEffect(petals, CenterOf(tile), kFlowerSeconds, "flower_blooming");
  };

  if (flower.dropType == DropType::DiscoFlowerEmpty) {
    if (!hadLayers) return 0;
    burst(Pool().GetDartDFNoDiscoExplodePrefab());
    After(0.2f, [view = Ref(flower)] { view->GetNode().SetActive(false); });
    return 0.85f;
  }
  if (hadLayers) {
    burst(Pool().GetDartDFDiscoExplodePrefab());
    flower.GetNode().SetActive(false);
  }
  // The throw starts with or without layers; they decide only on the burst and on hiding the
  // flower.
  gsc.obstacles.discoFlowers.StartThrow(tile);
  return 1.3f;
}

float DartHit::FreeFireflies(int tile, DropView& bubble) {
  constexpr float kBurstSeconds = 0.21f;
  bubble.HideFireflyIdle();
  if (StripLayers(tile, bubble)) {
    PlayEffect(Pool().GetDartFireflyExplosionPrefab(), CenterOf(tile), 1.2f);
  }
  bubble.sortGroup->sorting = {Layer::Animation, 10};
  gsc.questManager->SaveFirefliesSolo(1);
  SendToPoolAfter(kBurstSeconds, bubble);
  gsc.locks.HoldFor(kBurstSeconds, "bubble burst", LockList::CatControl);
  gsc.locks.HoldFor(1, "firefly attack starting", LockList::Popups);

  // The kind is copied now because the bubble goes to the pool after the same 0.21 s. Each firefly
  // gets its own aim, taken as the bubble bursts.
  After(kBurstSeconds, [this, tile, isSwarm = bubble.dropType == DropType::Firefly4] {
    for (const Vec2& seat : FireflySeats(isSwarm)) {
      const RatHit hit = gsc.obstacles.flights.Aim(kFireflyDamage, RatDamageType::Firefly);
      gsc.obstacles.insects.PlaySingleFireFlyAnimation(CenterOf(tile) + seat, hit, 0);
    }
  });
  return 0.6f;
}

bool DartHit::StripLayers(int tile, DropView& drop) {
  // The old level decides: 0 or more counts as layers, -1 does not. The level is 0 afterwards, so
  // a second call would return true for any drop.
  const bool hadLayers = std::exchange(drop.dropLevel, 0) >= 0;
  drop.isMoving = false;
  drop.HandleHit();
  // A move still running would pull the drop off the centre again, so the tweens end before it is
  // placed.
  KillTweensOf(drop.GetNode());
  drop.GetNode().SetPosition(CenterOf(tile));
  return hadLayers;
}

void DartHit::SendToPoolAfter(float seconds, DropView& drop) {
  After(seconds, [this, view = Ref(drop)] { gsc.blasts.SendToPool(view.Get()); });
}

}  // namespace mv::BasicMatch3
