/*
 * Throws rewards onto the board and into the HUD: the free boosters, the acorn streak's items and
 * what playing on buys. A power-up goes through PlacePowerUp, which changes the board at once but
 * hides the new drop and locks its tile, then a flight, then Land, which shows the drop and
 * unlocks the tile. A badge flies to the moves counter or the gauge, and its effect follows on
 * arrival. Tweens and timers drive the flights, so later steps hold Refs to the nodes.
 */
#include "hud/throws/animate_pre_game_booster.h"

#include <tuple>

#include "battle/hero/hero_attacks.h"
#include "board/drops/difficulty_manager.h"
#include "board/model/game_view_model.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/sorting_layers.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/hud_controller.h"
#include "hud/popups/popup_flow.h"
#include "hud/top_bar/hud_gauge_panel.h"
#include "hud/top_bar/hud_moves_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "play/animation_locks.h"
#include "play/boosters/pre_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "play/turn_end.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {

/// A badge flight, as each throw sets it up.
struct BadgeFlight {
  std::string_view picture;
  std::string_view trail;
  /// The badge holds its halo and its picture side by side; else it is the picture itself.
  bool pictureIsAChild = false;
  /// Whether a golden halo wraps the badge and burns away.
  bool dissolves = false;
  /// The first waypoint, from the origin; the flight bends through it.
  Vec2 bend;
  float pathSeconds = 0;
  float moveDelay = 0;
  Ease pathEase = Ease::InOutSine;
  // Longer than moveDelay + pathSeconds in all three flights, such as 1.6 s against 1.25 s, so the
  // badge is still in sight when it arrives.
  float scaleSeconds = 0;
  // Whole turns, over the same span as the path, so the badge arrives upright.
  float rotationAngle = 0;
  float rotationSeconds = 0;
  float rotationDelay = 0;
  float fadeSeconds = 0;
};

/// A power-up that playing on throws, and the scales of its flight: the swell, then the landing.
struct PlayOnThrow {
  DropType type;
  float swell;
  // The flyer ends at this scale, and ThrowFromPlayOnBadge divides by it to get the drawn size, so
  // it cannot be 0.
  float landing;
  /// Whether its badge's light burns away. The burn takes the other badge's light with it.
  bool burns;
};

namespace {

constexpr float kOriginAboveBar = 2.2f;
constexpr float kFlyerSize = 124;

// A power-up's flight: it leaves after a moment, swells, then shrinks to a tile's size as it lands.
constexpr float kFlightDelay = 0.1f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kShrinkDelay = 0.4f;
// 0.4 + 0.3 = 0.7 s, the moment the flight ends (0.1 + 0.6), so the flyer has its tile size
// exactly as it lands. A change to one of these times needs the others.
constexpr float kShrinkSeconds = 0.3f;
constexpr float kLandingPunch = 1.7f;
constexpr float kLandingTilt = -20;
constexpr float kLandingSeconds = 0.1f;
constexpr float kEffectSeconds = 1;

// The two singles leave 0.05 s apart.
constexpr float kLeftSingleAt = 0.5833333f;
constexpr float kRightSingleAt = 0.6333333f;
constexpr Vec2 kLeftSingleOffset{-0.6f, 0};
constexpr Vec2 kRightSingleOffset{0.6f, 0};
constexpr float kBadgeShrinkSeconds = 2;

// Badges that fly into the HUD.
constexpr float kBadgeSize = 150;
constexpr float kBadgeHaloSize = 230;
constexpr float kMoveStepSeconds = 0.23f;
constexpr std::string_view kBadgeHitEffect = "hud/badge_hit";
constexpr int kMoreMoves = 2;
/// A badge's golden halo burns away while it flies.
constexpr float kDissolveDelay = 0.5f;
constexpr float kDissolveSeconds = 1;
constexpr Color kDissolveEdge = Color::Hex(0xffb020);
/// An arrived badge is gone at once; only its burst is seen.
constexpr float kArrivedShrinkSeconds = 0.01f;

// The fast gauge's burst sits over the ring, and its glow lasts a little longer.
constexpr float kFastHitRise = 1.15f;
constexpr float kFastSurgeSeconds = 1.75f;
constexpr std::string_view kFastLightning = "hud/energy_fast";
constexpr Color kFastFill = Color::Bytes(0, 255, 47);

// The gauge's flame jolts as the full gauge's badge strikes it.
constexpr float kLightningSwell = 1.35f;
constexpr float kLightningSwellSeconds = 0.12f;
constexpr float kLightningSettleSeconds = 0.3f;
constexpr float kLightningShakeDelay = 0.05f;
constexpr float kLightningShakeSeconds = 0.25f;
constexpr Vec2 kLightningShakeStrength{9, 9};
constexpr int kLightningShakeVibrato = 30;
constexpr float kLightningShakeRandomness = 90;
// Two rounds of 0.25 s after 0.05 s: the shake ends at 0.55 s, a little after the swell has
// settled at 0.42 s.
constexpr int kLightningShakeCount = 2;
constexpr float kFullSurgeSeconds = 1.5f;

/// The badge swells a little as it sets off, and has shrunk to a third as it arrives.
const Curve kBadgeShrink{{{0, 0}, {0.25f, -0.22f}, {0.55f, 0.2f}, {1, 1}}};

const BadgeFlight kMoreMovesFlight{.picture = "popups/extra_moves",
                                   .trail = "hud/badge_trail",
                                   .pictureIsAChild = true,
                                   .dissolves = true,
                                   .bend = {2, 1},
                                   .pathSeconds = 1,
                                   .moveDelay = 0.25f,
                                   .scaleSeconds = 1.6f,
                                   .rotationAngle = 360,
                                   .rotationSeconds = 1,
                                   .rotationDelay = 0.25f,
                                   .fadeSeconds = 0.2f};
const BadgeFlight kFullGaugeFlight{.picture = "hud/energy",
                                   .trail = "hud/badge_trail",
                                   .dissolves = true,
                                   .bend = {0.5f, 0.5f},
                                   .pathSeconds = 1,
                                   .moveDelay = 0.25f,
                                   .scaleSeconds = 1.6f,
                                   .rotationAngle = -360,
                                   .rotationSeconds = 1,
                                   .rotationDelay = 0.25f,
                                   .fadeSeconds = 0.2f};
const BadgeFlight kFastGaugeFlight{.picture = kFastLightning,
                                   .trail = "hud/badge_trail_fast",
                                   .bend = {0.5f, 0.5f},
                                   .pathSeconds = 0.8f,
                                   .moveDelay = 0.15f,
                                   .pathEase = Ease::InSine,
                                   .scaleSeconds = 1.3f,
                                   .rotationAngle = 720,
                                   .rotationSeconds = 0.8f,
                                   .rotationDelay = 0.15f,
                                   .fadeSeconds = 0.15f};

// The acorn flies in from the side, breaks, and its items are thrown.
constexpr Vec2 kAcornFrom{-6, 3};
constexpr float kAcornFlightSeconds = 0.8f;
constexpr float kItemsRiseSeconds = 0.35f;
constexpr float kItemsRise = 1.3f;
constexpr float kItemThrowDelay = 0.1f;
constexpr float kItemSpread = 1.1f;
constexpr float kAcornEffectAt = 0.4f;
constexpr int kAcornMoves = 3;
constexpr float kAcornMovesDelay = 0.5f;
constexpr float kAcornGoneSeconds = 5;

// Playing on.
constexpr float kPlayOnWait = 0.2f;
constexpr float kPlayOnMovesSeconds = 1.2f;
constexpr float kPlayOnBadgeSeconds = 0.75f;
constexpr float kPlayOnThrowAt = kPlayOnMovesSeconds + 0.083333336f;
constexpr int kPlayOnMoves = 4;
/// How far right of the throw's origin the disco ball's badge waits when the triple's waits left.
constexpr Vec2 kPlayOnBadgesApart{1.5f, 0};
/// Halfway to the origin a power-up's badge is made ready to burn. Its light burns away as the
/// moves' badge arrives, while the power-up leaves it.
constexpr float kPlayOnBurnLookAt = kPlayOnBadgeSeconds / 2;
constexpr float kPlayOnBurnAt = kPlayOnMovesSeconds;
constexpr float kPlayOnBurnSeconds = kPlayOnBadgeSeconds;
constexpr Color kPlayOnBurnEdge = Color::Hex(0x48e4ff);

// Both look alike in the air. The triple is drawn at 124 / 0.3 = 413 and the disco ball at 124, so
// the swells of 0.6 and 2 both show 248 and the landings both show 124.
constexpr PlayOnThrow kPlayOnTriple{DropType::TripleFirework, 0.6f, 0.3f, true};
constexpr PlayOnThrow kPlayOnDisco{DropType::DiscoBall, 2, 1, false};

std::string_view PictureOf(DropType type) {
  switch (type) {
    case DropType::DiscoBall:
      return "power_ups/disco_ball";
    case DropType::TripleFirework:
      return "power_ups/triple";
    case DropType::DoubleFireworkHorizontal:
      return "power_ups/double_horizontal";
    case DropType::DoubleFireworkVertical:
      return "power_ups/double_vertical";
    // Every type not named above shows the single's picture.
    default:
      return "power_ups/single";
  }
}

}  // namespace

Vec2 AnimatePreGameBooster::Origin() const {
  // Playing on throws while the bar is away.
  return gsc.hudController->BottomBarRestPosition() + Vec2(0, kOriginAboveBar);
}

Node& AnimatePreGameBooster::AddFlyer(std::string_view picture, Vec2 at, float size) {
  Node& flyer = AddImage(*this, "Flyer", picture, {.size = Vec2(size)}).GetNode();
  flyer.SetPosition(at);
  return flyer;
}

Node& AnimatePreGameBooster::AddPlayOnFlyer(std::string_view picture, Vec2 at, float size) {
  // Over the popup's backdrop, which stays until the hero has cheered.
  Node& flyer = AddFlyer(picture, at, size);
  Lift(flyer, kOverPopupSorting);
  return flyer;
}

// Puts the power-up into the model now and leaves the sight of it to Land. Until then the old drop
// stays visible on a locked tile, so a placement has to end in Land or the tile stays locked. Off
// the board nothing changes and the result is empty.
std::optional<AnimatePreGameBooster::Placement> AnimatePreGameBooster::PlacePowerUp(int tile,
                                                                                    DropType type) {
  BoardView& board = *gsc.boardView;
  if (!gsc.GetViewModel().IsOnBoard(tile)) return std::nullopt;
  Placement placement{.tile = tile, .at = board.GetDropPositionByTileIndex(tile)};
  placement.oldView = board.GetDropViewByTileIndex(tile);
  // The board lets go of the old view without removing it; the placement carries it to Land, which
  // returns it to the pool.
  board.UnregisterDropViewReferenceForTileIndex(tile);
  gsc.GetGameManager().SetDropAs(tile, type);
  gsc.GetViewModel().tiles.at(tile).dropData.level = -1;
  DropView* view = board.CreateDropViewByDropType(type, tile, /*isBlastable=*/true, -1);
  board.RegisterDropViewForTileIndex(tile, view);
  // The view may be null; the placement is still returned, and Land then just clears and unlocks
  // the tile.
  if (view) {
    view->GetNode().SetActive(false);
    view->ShowSpawnerState(false);
  }
  placement.newView = view;
  // Nothing falls into the tile or out of it before the power-up is there to be seen.
  gsc.tileLocks.LockTile(tile);
  return placement;
}

// Three tweens share the flyer: the move from 0.1 to 0.7 s, the swell from 0.1 to 0.3 s and the
// shrink from 0.4 to 0.7 s. `landed` may be empty and is called after Land, when the tile is
// already unlocked.
void AnimatePreGameBooster::Fly(Node& flyer, const Placement& placement, float midScale,
                                float endScale, std::function<void()> landed) {
  Tween(flyer)
      .Move(placement.at, kFlightSeconds)
      .Delay(kFlightDelay)
      .Ease(Ease::InSine)
      .OnStart([] { Sounds().Play("scottish_powerup_flying"); })
      .OnComplete([this, flyer = Ref(flyer), placement, landed = std::move(landed)] {
        flyer->Destroy();
        Land(placement, /*withEffect=*/true);
        if (landed) landed();
      });
  Tween(flyer).Scale(midScale, kSwellSeconds).Delay(kFlightDelay).Ease(Ease::Linear);
  Tween(flyer).Scale(endScale, kShrinkSeconds).Delay(kShrinkDelay).Ease(Ease::Linear);
}

// Ends what PlacePowerUp began. The old view goes and the tile is unlocked even when there is no
// new view to show.
void AnimatePreGameBooster::Land(const Placement& placement, bool withEffect) {
  gsc.blasts.SendToPool(placement.oldView.Get());
  if (withEffect) PlayLandingEffect(placement.at);
  gsc.tileLocks.UnlockTile(placement.tile);
  DropView* view = placement.newView.Get();
  if (!view) return;
  Node& node = view->GetNode();
  node.SetPosition(placement.at);
  node.SetActive(true);
  // Up to 1.7 and back in two rounds of 0.1 s; the tilt below keeps the same time, so its end can
  // settle both.
  Tween(node).Scale(kLandingPunch, kLandingSeconds).Loops(2, LoopType::Yoyo);
  Tween(node)
      .RotateLocal(kLandingTilt, kLandingSeconds)
      .Loops(2, LoopType::Yoyo)
      .OnComplete([this, view = placement.newView] {
        // The tile was unlocked 0.2 s ago, so the drop may be gone by now.
        if (!view) return;
        Sounds().Play("scottish_powerup_placing");
        view->sortGroup->sorting = {Layer::Drops, view->tileIndex};
        view->GetNode().SetLocalScale(1);
        view->GetNode().SetLocalRotation(0);
        view->ShowIdleState();
      });
}

void AnimatePreGameBooster::PlayLandingEffect(Vec2 at) {
  Node& effect = Pool().GetTransformPrefabForCatAttack();
  effect.SetPosition(at);
  // The effect comes from the pool and is used again and again; off and on makes it start afresh.
  effect.SetActive(false);
  effect.SetActive(true);
  After(kEffectSeconds, [effect = Ref(effect)] { Pool().DeactivateAnimationObject(effect); });
}

void AnimatePreGameBooster::PlayBadgeHit(Vec2 at) {
  Node& hit = AddRect(*this, "BadgeHit").GetNode();
  hit.SetPosition(at);
  Lift(hit, kOverPopupSorting);
  const float seconds = hit.Add<ParticleSystem>(kBadgeHitEffect, Units::Pixels).Duration();
  After(seconds, [hit = Ref(hit)] { hit->Destroy(); });
}

void AnimatePreGameBooster::AddOneMove() {
  gsc.GetGameManager().IncreaseMoveCount();
  gsc.turnEnd.UpdateHUD(/*pulse=*/true);
}

// The board changes right away, while the flyer waits out `delay` and then takes 0.7 s. False
// means the tile is off the board and nothing was thrown.
bool AnimatePreGameBooster::ThrowPowerUp(DropType type, int tile, float delay) {
  if (!gsc.GetViewModel().IsOnBoard(tile)) return false;
  // Filled for certain: PlacePowerUp gives nothing only for a tile off the board, which was just
  // ruled out.
  const std::optional<Placement> placement = PlacePowerUp(tile, type);
  Node& flyer = AddFlyer(PictureOf(type), Origin(), kFlyerSize);
  flyer.SetLocalScale(0);
  Tween(flyer).Scale(1, kSwellSeconds).Delay(delay).Ease(Ease::OutBack);
  After(delay, [this, flyer = Ref(flyer), placement = *placement] {
    if (flyer) Fly(*flyer, placement, 2, 1);
  });
  return true;
}

// The free boosters.

void AnimatePreGameBooster::AnimateTwoSingleBooster() {
  Node& badge = AddFlyer("power_ups/single", Origin(), kBadgeSize);
  Tween(badge).Scale(0, kBadgeShrinkSeconds).Ease(Ease::InBack).OnComplete([badge = Ref(badge)] {
    badge->Destroy();
  });
  for (const auto& [at, offset] : {std::pair{kLeftSingleAt, kLeftSingleOffset},
                                   std::pair{kRightSingleAt, kRightSingleOffset}}) {
    After(at, [this, offset] {
      // Picked as each single leaves, so the second pick is made on a board that already holds the
      // first.
      const int tile = gsc.preGameBoosters.GetRandomDropTileIndexForBoosters(false);
      const std::optional<Placement> placement = PlacePowerUp(tile, DropType::SingleFirework);
      // Without a tile this single is left out, flyer and all.
      if (!placement) return;
      Fly(AddFlyer("power_ups/single", Origin() + offset, kFlyerSize), *placement, 2, 1);
    });
  }
}

// Starts the fade, the burn, the shrink, the path and the spin side by side and returns the badge
// at once. `arrived` is called when the path ends, with the target as its argument. The badge is
// not destroyed then, only scaled to 0.
Node& AnimatePreGameBooster::FlyBadge(const BadgeFlight& flight, Vec2 to,
                                      std::function<void(Vec2 at)> arrived) {
  const Vec2 from = Origin();
  Node& badge = flight.pictureIsAChild ? AddRect(*this, "Badge").GetNode()
                                       : AddFlyer(flight.picture, from, kBadgeSize);
  badge.SetPosition(from);
  Image& halo = AddImage(badge, "Halo", "hud/badge_halo", {.size = Vec2(kBadgeHaloSize)});
  halo.GetNode().SetActive(flight.dissolves);
  halo.material = {.kind = Material::Kind::Dissolve, .amount = 0, .color = kDissolveEdge};
  Image& picture = flight.pictureIsAChild
                       ? AddImage(badge, "Picture", flight.picture, {.size = Vec2(kBadgeSize)})
                       : badge.Require<Image>();
  picture.color.Edit().a = 0;
  Tween(picture).Fade(1, flight.fadeSeconds);

  Node& trail = badge.AddChild("Trail");
  trail.SetPosition(from);
  trail.Add<ParticleSystem>(flight.trail, Units::Pixels);
  // Where the badge holds its picture, the halo and the wake are drawn under it.
  trail.SetAsFirstSibling();
  halo.GetNode().SetAsFirstSibling();

  if (flight.dissolves) {
    // `left` runs down from 1, so the burnt amount runs up from 0 to 1, between 0.5 and 1.5 s. The
    // path ends earlier, at 1.25 s in both flights that burn.
    TweenValue(1, 0, kDissolveSeconds,
               [halo = Ref(halo)](float left) {
                 if (halo) halo->material.Edit().amount = 1 - left;
               })
        .Delay(kDissolveDelay)
        .OnComplete([halo = Ref(halo)] {
          if (!halo) return;
          // Switched off before the amount goes back to 0, or the whole halo would flash up.
          halo->GetNode().SetActive(false);
          halo->material.Edit().amount = 0;
        });
  }

  // The curve dips below 0 first: -0.22 at a quarter of 1.6 s swells the badge to 1.22 at 0.4 s,
  // and then it shrinks.
  const TweenHandle shrink = Tween(badge).Scale(0, flight.scaleSeconds).Ease(kBadgeShrink);
  Tween(badge)
      .Path({from + flight.bend, to}, flight.pathSeconds)
      .Delay(flight.moveDelay)
      .Ease(flight.pathEase)
      .OnComplete([this, badge = Ref(badge), shrink, to, arrived = std::move(arrived)] {
        // Else the shrink of the flight, which is not over yet, would bring it back.
        shrink.Kill();
        Tween(*badge).Scale(0, kArrivedShrinkSeconds).Ease(Ease::Linear);
        arrived(to);
      });
  Tween(badge).Spin(flight.rotationAngle, flight.rotationSeconds).Delay(flight.rotationDelay);
  return badge;
}

// Callers reach the glow as Child(1), so the burst has to be added before it.
Node& AnimatePreGameBooster::AddGaugeHit(Vec2 at, std::string_view surge, bool surging) {
  Node& hit = AddRect(*this, "BadgeHit").GetNode();
  hit.SetPosition(at);
  Lift(hit, kOverPopupSorting);
  hit.AddChild("Burst").Add<ParticleSystem>(kBadgeHitEffect, Units::Pixels);
  Node& glow = hit.AddChild("Surge");
  glow.SetActive(surging);
  glow.Add<ParticleSystem>(surge, Units::Pixels);
  return hit;
}

Node& AnimatePreGameBooster::GaugeLightning() const {
  return *gsc.hudController->topBar->gaugePanel->gaugeTargetObject;
}

Image& AnimatePreGameBooster::GaugeLightningImage() const {
  return GaugeLightning().Find("Flame")->Require<Image>();
}

void AnimatePreGameBooster::AnimateMoreMovesBooster() {
  const Vec2 counter = gsc.hudController->topBar->movesPanel->GetNode().Position();
  FlyBadge(kMoreMovesFlight, counter, [this](Vec2 at) {
    PlayBadgeHit(at);
    // The counter goes up 0.23 and 0.46 s after the badge has struck.
    for (int i = 1; i <= kMoreMoves; ++i) After(i * kMoveStepSeconds, [this] { AddOneMove(); });
  });
}

void AnimatePreGameBooster::AnimateFullGaugeBooster() {
  FlyBadge(kFullGaugeFlight, GaugeLightning().Position(), [this](Vec2 at) {
    // Added switched off and switched on after StrikeLightning, so the glow starts with the jolt.
    Node& surge = AddGaugeHit(at, "hud/gauge_surge", /*surging=*/false).Child(1);
    StrikeLightning();
    surge.SetActive(true);
    After(kFullSurgeSeconds, [surge = Ref(surge)] {
      if (surge) surge->SetActive(false);
    });
    // The booster takes effect here, on arrival, not when the badge sets off.
    gsc.preGameBoosters.PregameBoosterFullGauge();
  });
}

void AnimatePreGameBooster::StrikeLightning() {
  Node& lightning = GaugeLightning();
  // Scale and position are tweened apart, so the swell and the shake can run at once; the settling
  // starts only from the end of the swell.
  Tween(lightning)
      .Scale(kLightningSwell, kLightningSwellSeconds)
      .Ease(Ease::OutBack)
      .OnComplete([this, lightning = Ref(lightning)] {
        if (lightning) {
          Tween(*lightning).Scale(1, kLightningSettleSeconds).Ease(Ease::InOutSine);
        }
      });
  Tween(lightning)
      .ShakePosition(kLightningShakeStrength, kLightningShakeSeconds, kLightningShakeVibrato,
                     kLightningShakeRandomness, /*fadeOut=*/false)
      .Delay(kLightningShakeDelay)
      .Loops(kLightningShakeCount, LoopType::Yoyo);
}

void AnimatePreGameBooster::AnimateFastGaugeBooster() {
  // Only the look of the gauge changes: it takes no energy.
  const Vec2 gauge = GaugeLightning().Position();
  // Nothing is changed before the badge arrives; then the gauge takes the badge's picture and its
  // fill turns green.
  FlyBadge(kFastGaugeFlight, gauge, [this](Vec2 at) {
    Node& hit = AddGaugeHit(at + Vec2(0, kFastHitRise), "hud/gauge_surge_fast", /*surging=*/true);
    After(kFastSurgeSeconds, [surge = Ref(hit.Child(1))] {
      if (surge) surge->SetActive(false);
    });
    GaugeLightningImage().SetPicture(kFastLightning);
    gsc.hudController->topBar->gaugePanel->gaugeFill->color = kFastFill;
  });
}

// The acorn streak.

void AnimatePreGameBooster::AnimateAcorn(int acornStreak) {
  // Nothing for a streak below 1, and a longer one than 3 counts as 3. Each step adds to the last:
  // 1 throws a disco ball, 2 a triple as well, 3 also brings three moves.
  if (acornStreak < 1) return;
  const int streak = std::min(acornStreak, 3);
  const Vec2 origin = Origin();
  Node& acorn = AddFlyer(fmt::format("events/acorns_{}", streak), origin + kAcornFrom, kBadgeSize);
  acorn.SetLocalScale(0.5f);
  Tween(acorn)
      .Path({origin + Vec2(kAcornFrom.x / 2, kAcornFrom.y + 1), origin}, kAcornFlightSeconds)
      .Ease(Ease::OutSine);
  Tween(acorn).Scale(1, kAcornFlightSeconds);

  After(kAcornFlightSeconds, [this, acorn = Ref(acorn), streak, origin] {
    Sounds().Play("AcornBreak");
    Tween(*acorn).Scale(0, kItemsRiseSeconds).Ease(Ease::InBack);
    const DropType items[] = {DropType::DiscoBall, DropType::TripleFirework};
    for (int i = 0; i < std::min(streak, 2); ++i) {
      Node& item = AddFlyer(PictureOf(items[i]), origin, kFlyerSize);
      item.SetLocalScale(0.3f);
      // i = 0 goes to x = -0.65 and i = 1 to +0.65, so a lone disco ball rises left of the middle.
      Tween(item).Move(origin + Vec2((i - 0.5f) * kItemsRise, kItemsRise), kItemsRiseSeconds);
      Tween(item).Scale(1, kItemsRiseSeconds);
      // The items leave 0.03 s apart, at 0.45 and 0.48 s, and the moves follow at 0.51 s. The
      // second tile is thus picked after the first has been taken.
      After(kItemsRiseSeconds + kItemThrowDelay + i * 0.03f,
            [this, item = Ref(item), type = items[i]] { ThrowFromAcorn(*item, type); });
    }
    if (streak < 3) return;
    Node& moves = AddFlyer("popups/extra_moves", origin, kFlyerSize);
    Tween(moves).Move(origin + Vec2(0, kItemsRise * 1.4f), kItemsRiseSeconds);
    After(kItemsRiseSeconds + kItemThrowDelay + 0.06f, [this, moves = Ref(moves)] {
      const Vec2 counter = gsc.hudController->topBar->movesPanel->GetNode().Position();
      Tween(*moves)
          .Move(counter, kFlightSeconds)
          .Ease(Ease::Linear)
          .OnComplete([this, moves, counter] {
            moves->Destroy();
            PlayBadgeHit(counter);
          });
      // Timed from the departure, not the arrival: the moves count at 0.73, 0.96 and 1.19 s, after
      // the badge has landed at 0.6 s.
      for (int i = 0; i < kAcornMoves; ++i) {
        After(kAcornMovesDelay + (i + 1) * kMoveStepSeconds, [this] { AddOneMove(); });
      }
    });
  });
  // Long after the acorn has shrunk away at 1.15 s, the last that the steps above need it.
  After(kAcornGoneSeconds, [acorn = Ref(acorn)] { acorn->Destroy(); }).RealTime();
}

void AnimatePreGameBooster::ThrowFromAcorn(Node& item, DropType type) {
  const int tile = gsc.preGameBoosters.GetRandomDropTileIndexForBoosters(false);
  const std::optional<Placement> placement = PlacePowerUp(tile, type);
  // Without a placement there is nothing to land on, so the item vanishes where it hangs.
  if (!placement) return item.Destroy();
  // The tile lights up before the item arrives.
  After(kAcornEffectAt, [this, at = placement->at] { PlayLandingEffect(at); });
  const Vec2 from = item.Position();
  const Vec2 middle =
      (from + placement->at) / 2.f + Vec2(DecorRandom().Range(-kItemSpread, kItemSpread), 0);
  Sounds().Play("scottish_powerup_flying");
  Tween(item)
      .Path({middle, placement->at}, kFlightSeconds)
      .Ease(Ease::InSine)
      .OnComplete([this, item = Ref(item), placement = *placement] {
        item->Destroy();
        // The effect has been played at 0.4 s, so Land is told to leave it out.
        Land(placement, /*withEffect=*/false);
      });
  Tween(item).Scale(0.8f, kFlightSeconds);
}

// Playing on.

void AnimatePreGameBooster::AnimateOutOfMoves(Vec2 moveStart, std::optional<Vec2> tripleStart,
                                              std::optional<Vec2> discoStart) {
  // The board comes back once, as the first reward lands: the moves' badge when it is all there
  // is, else the triple. The moves that are still being counted in arrive meanwhile.
  const bool throwsPowerUps = tripleStart || discoStart;
  // Must run just once for each call, whatever was bought; the two uses below see to that.
  const Callback giveBoardBack = [this] { gsc.locks.EnableUpdating(); };
  // With a power-up to throw, the moves' badge gets an empty callback and leaves the board to the
  // first landing.
  FlyPlayOnMoves(moveStart, throwsPowerUps ? Callback([] {}) : giveBoardBack);

  // The triple goes first, so the disco ball picks another tile. Together they stand apart.
  const Vec2 apart = tripleStart && discoStart ? kPlayOnBadgesApart : Vec2();
  const std::tuple<std::optional<Vec2>, PlayOnThrow, Vec2> badges[] = {
      {tripleStart, kPlayOnTriple, -apart}, {discoStart, kPlayOnDisco, apart}};
  // The badges' lights share one burn, as if they were of one material.
  auto lights = std::make_shared<std::vector<Ref<Image>>>();
  // True until the first badge in the list that is really thrown; with only a disco ball bought,
  // the ball gives the board back.
  bool releases = true;
  for (const auto& [start, reward, aside] : badges) {
    if (!start) continue;
    Node& badge = AddPlayOnBadge(reward.type, *start);
    // The throws start after a wait, when this loop has filled the list, so each is handed all the
    // lights.
    lights->emplace_back(badge.Child(0).Require<Image>());
    const Callback landed = std::exchange(releases, false) ? giveBoardBack : Callback([] {});
    After(kPlayOnWait, [this, badge = Ref(badge), reward, aside, lights, landed] {
      ThrowFromPlayOnBadge(*badge, reward, Origin() + aside, *lights, landed);
    }).RealTime();
  }
}

void AnimatePreGameBooster::FlyPlayOnMoves(Vec2 start, Callback arrived) {
  Node& moves = AddPlayOnFlyer("popups/extra_moves", start, kBadgeSize);
  const Vec2 counter = gsc.hudController->topBar->DefaultMoveCountPosition;
  After(kPlayOnWait, [this, moves = Ref(moves), counter, arrived] {
    Tween(*moves).Move(counter, kPlayOnMovesSeconds).Ease(Ease::InOutSine);
    Tween(*moves).Scale(0.2f, kPlayOnMovesSeconds).OnComplete([=, this] {
      // Where this gives the board back, it does so before the moves are counted in, which takes
      // another 4 * 0.23 = 0.92 s.
      arrived();
      PlayBadgeHit(counter);
      gsc.turnEnd.UpdateHUD(/*pulse=*/true);
      for (int i = 1; i <= kPlayOnMoves; ++i) {
        After(i * kMoveStepSeconds, [this, last = i == kPlayOnMoves] {
          AddOneMove();
          // After the last move, so that the check sees the full count.
          if (last) DifficultyManager::Instance().CheckDifficulty();
        });
      }
      moves->Destroy();
    });
  }).RealTime();
}

Node& AnimatePreGameBooster::AddPlayOnBadge(DropType type, Vec2 at) {
  // As in the popup: a light, and the power-up over it.
  Node& badge = AddRect(*this, "PlayOnBadge").GetNode();
  badge.SetPosition(at);
  Lift(badge, kOverPopupSorting);
  // The light is Child(0) and the picture Child(1); the throw finds them by these places.
  AddImage(badge, "Light", "hud/badge_halo", {.size = Vec2(kBadgeHaloSize)});
  AddImage(badge, "Picture", PictureOf(type), {.size = Vec2(kBadgeSize)});
  return badge;
}

void AnimatePreGameBooster::ThrowFromPlayOnBadge(Node& badge, const PlayOnThrow& reward,
                                                 Vec2 target, const std::vector<Ref<Image>>& lights,
                                                 Callback landed) {
  // One clock for the badge, starting after the wait of 0.2 s: it arrives at 0.75 s, the burn runs
  // from 1.2 to 1.95 s, the power-up leaves at about 1.283 s, and at 1.95 s the badge is hidden.
  const TweenSequence timeline =
      Sequence().Insert(0, Tween(badge).Move(target, kPlayOnBadgeSeconds));
  timeline.InsertCallback(kPlayOnBurnLookAt, [light = Ref(badge.Child(0).Require<Image>())] {
    // Has to come before the burn, which changes only the amount; at 0 the light still looks
    // whole.
    light->material = {.kind = Material::Kind::Dissolve, .amount = 0, .color = kPlayOnBurnEdge};
  });
  if (reward.burns) {
    timeline.Insert(kPlayOnBurnAt, TweenValue(0, 1, kPlayOnBurnSeconds, [lights](float burnt) {
                      for (const Ref<Image>& light : lights) {
                        // The other badge has a timeline of its own and may already be destroyed.
                        if (light) light->material.Edit().amount = burnt;
                      }
                    }));
  }
  timeline.InsertCallback(kPlayOnBurnAt + kPlayOnBurnSeconds,
                          [badge = Ref(badge)] { badge->SetActive(false); });
  timeline.InsertCallback(kPlayOnThrowAt, [this, badge = Ref(badge), reward, target, landed] {
    // The flyer takes the picture's place in the same moment, and the light stays behind to burn.
    badge->Child(1).SetActive(false);
    // Picked as the power-up leaves, not when it was bought.
    const int tile = gsc.hero.targets.GetVanAttackTileIndex();
    const std::optional<Placement> placement = PlacePowerUp(tile, reward.type);
    // Nothing will land, but the board must still be given back.
    if (!placement) return landed();
    // Drawn so that the landing scale makes it a tile; it sets off at the badge's size.
    const float size = kFlyerSize / reward.landing;
    Node& flyer = AddPlayOnFlyer(PictureOf(reward.type), target, size);
    // Undoes the drawn size: 150 / 413 = 0.36 for the triple and 150 / 124 = 1.21 for the disco
    // ball, so both start at 150 like the badge's picture.
    flyer.SetLocalScale(kBadgeSize / size);
    Fly(flyer, *placement, reward.swell, reward.landing, landed);
  });
  timeline.OnComplete([badge = Ref(badge)] { badge->Destroy(); });
}

}  // namespace mv::BasicMatch3
