/*
 * Turns a hit on a basket into a thrown orange, a burst cap or a mere shake, and clears the basket
 * away when it is empty. A throw aims at a rat at once, but the damage is dealt only when the
 * orange lands, by a delayed call; until then an animation counter for popups stays raised. The
 * last orange also starts the basket's departure, which runs on timers beside that flight. Those
 * timers stop board updates, open the tiles during the fade and then let updates go on.
 */
#include "obstacles/orange_basket/orange_basket_rules.h"

#include "battle/health_manager.h"
#include "battle/zone_position_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/animations/fireworks/projectiles.h"
#include "board_view/board_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/orange_basket/orange_basket.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kDamage = 2;
constexpr Sorting kThrownSorting{Layer::HUD, 8};
constexpr const char* kFlightReason = "orange hits";

/// Sideways from the basket's middle, and up from the orange's slot.
constexpr Vec2 kHop{0.75f, 1.5f};
constexpr Vec2 kLandingLift{0, 0.37f};
// The moment the last tween of the flight ends, 0.65 + 0.3 s, so the two must be changed together.
constexpr float kLandingDelay = 0.95f;
constexpr float kSplashSeconds = 1;

// From the throw of the last orange.
constexpr float kFadeDelay = 0.91f;
// Half a second after the fade begins. The tile locks, 0.4 s from the fade, have run out by then,
// at 1.31 s.
constexpr float kRefillDelay = 1.41f;
// Must stay later than the fade, whose callback still uses the basket.
constexpr float kEndSeconds = 2.01f;
/// From the start of the fade.
constexpr float kTileLockSeconds = 0.4f;

}  // namespace

void OrangeBasketRules::CheckOrangeBaskets(int tileIndex, bool lockBasketTiles) {
  OrangeBasket* basket = Board().createdOrangeBaskets.At(tileIndex);
  if (!basket || !IsExposed(tileIndex)) return;
  // The tile is locked before the rats are checked, so it is locked even when the basket then only
  // shakes.
  if (basket->CanThrowOrangeForTile(tileIndex, lockBasketTiles) && !gsc.hm.allRatsDead) {
    ThrowOrange(*basket, false);
  } else {
    basket->ShakeThis();
  }
}

// A capped basket throws nothing: the hit goes to its cap. An open one gives up its orange before
// HandleHit, so when the last one leaves, the count is already 0 and the basket fades without a
// shake. Since an empty basket returns at the top, it is taken off the board only once.
void OrangeBasketRules::ThrowOrange(OrangeBasket& basket, bool forDart) {
  if (basket.orangeCount < 1) return;
  if (basket.CanDamageToRat())
    FlyOrange(basket, gsc.obstacles.flights.Aim(kDamage, RatDamageType::OrangeBasket));
  basket.HandleHit(forDart);
  if (basket.orangeCount == 0) TakeOffBoard(basket);
}

void OrangeBasketRules::FlyOrange(OrangeBasket& basket, const RatHit& hit) {
  // Land lowers this counter again under the same reason and list; each throw needs exactly one
  // landing.
  gsc.locks.IncreaseAnimationCounter(kFlightReason, LockList::Popups);
  Sounds().Play("orange_throw");
  // Read before TakeOrange lowers the count, so throws alternate: at 8 the orange hops right, at 7
  // left.
  const float side = basket.orangeCount % 2 == 0 ? 1 : -1;
  const Vec2 start = basket.TakeOrange();
  const Vec2 top{basket.GetNode().Position().x + side * kHop.x, start.y + kHop.y};
  const Vec2 landing = hit.to + kLandingLift;

  Node& orange = Board().GetNode().AddChild("ThrownOrange");
  orange.SetPosition(start);
  orange.Add<Sprite>("orange_basket/orange").sorting = kThrownSorting;
  const Ref<ParticleSystem> glint = AddQuietParticles(orange, "orange_basket/glint");
  glint->sorting = kThrownSorting;

  Sequence()
      .Insert(0, Tween(orange).Move(top, 0.25f).Ease(Ease::InBack))
      .Insert(0, Tween(orange).Scale({0.8125f, 1.4376f}, 0.25f))
      .Insert(0.25f, Tween(orange).Scale({1, 0.78744f}, 0.13333334f))
      .Insert(0.25f, Tween(orange).Spin(side * -45, 0.15f).Loops(2, LoopType::Yoyo))
      .Insert(0.38333334f, Tween(orange).Scale(1, 0.033333335f))
      .InsertCallback(0.41666667f, [glint] { glint->Play(); })
      .Insert(0.55f, Tween(orange).Move(landing, 0.3f).Ease(Ease::InSine))
      .Insert(0.65f, Tween(orange).Scale(0.3f, 0.3f));
  After(kLandingDelay, [this, thrown = Ref(orange), hit, landing] {
    thrown->Destroy();
    Land(hit, landing);
  });
}

void OrangeBasketRules::Land(const RatHit& hit, Vec2 at) {
  Node& splash = Board().GetNode().AddChild("OrangeSplash");
  splash.SetPosition(at);
  BuildBurstOnRat(splash, "orange_basket/hit");
  splash.After(kSplashSeconds, [shown = Ref(splash)] { shown->Destroy(); });

  // The booked hit is released whether or not the rat still lives; damage, quest count and sound
  // need a living one.
  ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.to);
  if (const RatData* rat = Hud().platformBar->GetRatByZone(hit.zone); rat && rat->IsAlive()) {
    Hud().DamageRat(hit.zone, hit.damage, hit.type);
    gsc.questManager->CollectOrangeSolo(1);
    Sounds().Play("Orange_Hit");
  }
  gsc.locks.DecreaseAnimationCounter(kFlightReason, LockList::Popups);
}

void OrangeBasketRules::TakeOffBoard(OrangeBasket& basket) {
  // Counts baskets because two may leave at once: the first to finish brings it from 2 to 1 and
  // the flag stays up, the second brings it to 0 and clears it.
  ++leavingCount_;
  gsc.obstacles.isBasketMoving = true;
  After(kFadeDelay, [this, empty = Ref(basket)] {
    // Paired with the call in the refill step below, one pair for each basket.
    gsc.locks.DisableUpdating();
    ClearTiles(*empty);
    empty->Fade();
  });
  After(kRefillDelay, [this] {
    gsc.locks.EnableUpdating();
    gsc.obstacles.isBasketMoving = --leavingCount_ > 0;
  });
  basket.DestroyAfter(kEndSeconds);
}

// The basket's record goes once, by its own tile index, while its views and registry entries go
// tile by tile. Each tile is held before it is opened, so it is never open without its lock.
void OrangeBasketRules::ClearTiles(const OrangeBasket& basket) {
  Model().RemoveOrangeBasketByTileIndex(basket.tileIndex);
  for (const int tile : basket.tileArea.tiles) {
    gsc.tileLocks.HoldFor(kTileLockSeconds, tile);
    Uncover(Board().createdOrangeBaskets, ObstacleType::OrangeBasket, tile);
  }
}

}  // namespace mv::BasicMatch3
