/*
 * Plays the flight of what a rat throws, from the rat to the middle of the target tile. Water,
 * leaf, resin and ivy fly as pooled effects, while cheese and stone are the real board objects and
 * share Heave. Every throw uses Hold to lock the tile and the game for set times, then starts its
 * tweens and timers and returns at once. Where a throw replaces a drop, the old one stays visible
 * until the landing and then goes back to the pool. The seconds returned can be shorter than the
 * whole animation, as with ivy.
 */
#include "battle/rats/rat_throws.h"

#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/ribbon.h"
#include "engine/render/sprite.h"
#include "obstacles/ivy/ivy_prefab.h"
#include "obstacles/leaves/leaf_prefab.h"
#include "obstacles/stone/stone_prefab.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kFlyingSound[] = "scottish_powerup_flying";
constexpr char kPlacingSound[] = "scottish_powerup_placing";
/// In front of the rats.
constexpr Sorting kInFlight{Layer::HUD, 10};
constexpr Sorting kLanded{Layer::Drops, 1};

namespace Water {
constexpr float kFlightSeconds = 0.5f;
constexpr Vec2 kWindUp{-0.4f, 0.4f};
constexpr float kShowDelay = 0.05f;
constexpr float kSplashSeconds = 1;
}  // namespace Water

namespace Leaf {
constexpr float kFlightSeconds = 1.2f;
// Slightly before the ball lands at 1.2, so the leaf is already there when the ball and the old
// drop vanish.
constexpr float kSproutTime = 1.16f;
constexpr float kBoardWait = 1.5f;
constexpr float kRollDegrees = 720;
}  // namespace Leaf

namespace Resin {
// Indexed by throwIndex, which must therefore be 0 or 1.
constexpr float kStartScales[] = {0.55f, 0.45f};
constexpr float kFlightSeconds = 0.6f;
constexpr float kBurstSeconds = 0.05f;
constexpr float kSplashSeconds = 0.4f;
}  // namespace Resin

namespace Heavy {
constexpr float kFlightSeconds = 0.6f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kSettleTime = 0.8f;
constexpr float kDustSeconds = 1;
constexpr float kBoardWait = 1;
constexpr float kCheeseTilt = 120;
constexpr float kStoneStartScale = 0.8f;
}  // namespace Heavy

namespace Ivy {
constexpr float kCreepSeconds = 0.6f;
constexpr float kHoldSeconds = 0.8f;
constexpr float kShowTime = 1.2f;
constexpr float kTrailEndTime = 1.4f;
constexpr float kGrowthSeconds = 1.3f;
constexpr float kTrailSeconds = 0.3f;
constexpr float kTrailWidth = 0.6f;
}  // namespace Ivy

/// The picture has the row's name, and its particles fall behind it.
void BuildThrown(Node& effect, std::string_view name) {
  // The slash is kept: "rats/leaf_ball" gives "/leaf_ball" and so the picture "attacks/leaf_ball".
  // A name without a slash would make substr throw.
  const std::string_view thing = name.substr(name.find('/'));
  effect.Add<Sprite>(std::string("attacks").append(thing)).sorting = kInFlight;
  AddParticles(effect, name, kInFlight.layer, kInFlight.order - 1);
}

// The sprite sits on a child, which PlayResinRatAttack fetches as Child(0).
void BuildResinBlob(Node& effect, std::string_view) {
  effect.AddChild("Blob").Add<Sprite>("attacks/resin_blob").sorting = kInFlight;
}

void BuildIvyTrail(Node& effect, std::string_view name) {
  Trail& shoot = effect.Add<Trail>(Ivy::kTrailSeconds, Ivy::kTrailWidth, "attacks/vine");
  shoot.sorting = {kInFlight.layer, kInFlight.order - 1};
  shoot.tailWidth = Ivy::kTrailWidth / 2;
  shoot.tailColor = kWhite;
  AddParticles(effect, name, kInFlight.layer, kInFlight.order);
}

constexpr EffectTemplate kTemplates[] = {{"rats/water_balloon", BuildThrown},
                                         {"rats/leaf_ball", BuildThrown},
                                         {"resin/throw", BuildResinBlob},
                                         {"ivy/trail", BuildIvyTrail}};

/// A pooled effect is switched on where it was last used, so it starts over in its new place.
Node& PlaceAnew(Node& effect, Vec2 at, float scale = 1) {
  // The scale is set each time so that none is left over from the last use. Rotation is not
  // touched, so a caller that needs a certain angle sets it, as water does.
  effect.SetActive(false);
  effect.SetPosition(at);
  effect.SetLocalScale(scale);
  effect.SetActive(true);
  return effect;
}

// In flight the masking is off, or the cheese would be hidden wherever the mask does not reach;
// once it has settled it is masked again.
void SetLayers(DropView& cheese, Sorting sorting, MaskInteraction masking) {
  cheese.sortGroup->sorting = sorting;
  for (const Ref<Node>& level : cheese.levelObjects) {
    level->GetInChildren<Sprite>()->maskInteraction = masking;
  }
}

}  // namespace

// What differs between cheese and stone in Heave, with times in seconds from the throw. The
// shrinking lasts 0.3 and the bounce takes over the scale at 0.6, so a shrinkTime above 0.3 would
// make the two overlap.
struct RatThrows::Lob {
  const char* reason;
  float shrinkTime;
  float dustTime;
};

RatThrows::RatThrows(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void RatThrows::Hold(int tile, float tileSeconds, const char* reason, float reasonSeconds) {
  gsc.tileLocks.HoldFor(tileSeconds, tile);
  gsc.locks.HoldFor(reasonSeconds, reason);
}

float RatThrows::PlayWaterRatAttack(int tile, Ref<DropView> replaced, Vec2 from, float facing) {
  using namespace Water;
  Hold(tile, kFlightSeconds, "rat water throw", kFlightSeconds);
  Sounds().Play(kFlyingSound);

  // The sign of facing mirrors the wind-up: from (3, 5) the balloon is placed at (2.6, 5.4) for 1
  // and at (3.4, 5.4) for -1.
  const Ref<Node> balloon =
      PlaceAnew(Pool().GetWaterBalloon(), from + kWindUp * Vec2{facing, 1}, 0.3f);
  balloon->SetRotation(90);
  // It stays switched on, or the pool would hand it to the next rat.
  const Ref<Sprite> picture = balloon->Require<Sprite>();
  picture->SetEnabled(false);
  const Vec2 to = CenterOf(tile);
  // The inserted steps are over by 0.4 seconds, within the 0.5 of the flight, so OnComplete falls
  // on the landing.
  Sequence()
      .Append(
          Tween(*balloon).Path({from, to}, kFlightSeconds, PathType::Linear).Ease(Ease::InOutSine))
      .InsertCallback(kShowDelay, [picture] { picture->SetEnabled(true); })
      .Insert(kShowDelay, Tween(*balloon).Scale(0.9f, 0.1f).Ease(Ease::Linear))
      .Insert(0.2f, Tween(*balloon).Scale(0.6f, 0.15f).Ease(Ease::Linear))
      .Insert(kShowDelay, Tween(*balloon).Rotate(0, 0.35f).Ease(Ease::InOutSine))
      .OnComplete([=, this] {
        Pool().DeactivateAnimationObject(balloon);
        Sounds().Play("WaterBalloon");
        gsc.blasts.SendToPool(replaced.Get());
        const Ref<Node> splash = PlaceAnew(Pool().GetExplosionPrefabForWaterRatAttack(), to);
        After(kSplashSeconds, [splash] { Pool().DeactivateAnimationObject(splash); }).RealTime();
      });
  return kFlightSeconds;
}

float RatThrows::PlayLeafRatAttack(int tile, Ref<DropView> replaced, Vec2 from) {
  using namespace Leaf;
  Hold(tile, kSproutTime, "rat leaf throw", kFlightSeconds);
  Sounds().Play(kFlyingSound);

  const Ref<Node> ball = PlaceAnew(Pool().GetLeafBall(), from, 0.7f);
  Tween(*ball).Scale(0.5f, kFlightSeconds).Ease(Ease::InOutSine);
  Tween(*ball).Spin(kRollDegrees, kFlightSeconds).Ease(Ease::Linear);
  Tween(*ball).Move(CenterOf(tile), kFlightSeconds).Ease(Ease::InOutSine).OnComplete([=, this] {
    Pool().DeactivateAnimationObject(ball);
    gsc.blasts.SendToPool(replaced.Get());
  });
  After(kSproutTime, [this, tile] {
    Sounds().Play("Leaf_Spreading");
    Board().CreateSpreadingLeaf(tile);
    Board().createdLeaves.At(tile)->spreadable = false;
  });
  return kBoardWait;
}

void RatThrows::PlayResinRatAttack(int tile, Vec2 from, int throwIndex) {
  using namespace Resin;
  // The tile stays locked for 1 second, flight and splash together, until the resin is shown; the
  // other lock lasts only for the 0.6 of the flight.
  Hold(tile, kFlightSeconds + kSplashSeconds, "rat resin throw", kFlightSeconds);
  Sounds().Play(kFlyingSound);

  const Ref<Node> blob = PlaceAnew(Pool().GetResinThrowPrefab(), from, kStartScales[throwIndex]);
  Sprite& picture = blob->Child(0).Require<Sprite>();
  // The burst at the end of an earlier use faded this picture to nothing, so its colour is set
  // back before it flies again.
  picture.color = kWhite;
  // Growing and shrinking take 0.2 + 0.1 + 0.3 = 0.6 seconds, the length of the flight, so the
  // burst and the fade begin on landing.
  Sequence()
      .Append(Tween(*blob).Scale(2, 0.2f).Ease(Ease::Linear))
      .Append(Tween(*blob).Scale(1, 0.3f).Delay(0.1f).Ease(Ease::Linear))
      .Join(Tween(*blob).Scale(0.6f, 0.1f).Delay(0.2f).Ease(Ease::Linear))
      .Append(Tween(*blob).Scale(1.3f, kBurstSeconds).Ease(Ease::Linear))
      .Join(Tween(picture).Fade(0, kBurstSeconds).Ease(Ease::Linear))
      .OnComplete([blob] { Pool().DeactivateAnimationObject(blob); });

  // Remembered at the throw, so that ShowResin can tell a second later whether the same drop is
  // still on the tile.
  const Ref<DropView> drop = Board().GetDropViewByTileIndex(tile);
  Tween(*blob).Move(CenterOf(tile), kFlightSeconds).Ease(Ease::InSine).OnComplete([=, this] {
    PlayEffect(Pool().GetResinSplashPrefab(), CenterOf(tile), kSplashSeconds, kPlacingSound);
    After(kSplashSeconds, [=, this] { ShowResin(tile, drop); });
  });
}

void RatThrows::ShowResin(int tile, Ref<DropView> drop) {
  // Another rat may have taken the drop while the blob was in the air.
  if (drop && drop == Board().GetDropViewByTileIndex(tile)) drop->SetAsResined();
}

float RatThrows::PlayCheeseRatAttack(int tile, Ref<DropView> replaced, DropView& cheese, Vec2 from,
                                     float facing) {
  Node& node = cheese.GetNode();
  SetLayers(cheese, kInFlight, MaskInteraction::None);
  node.SetPosition(from);
  node.SetRotation(facing < 0 ? 0 : Heavy::kCheeseTilt);
  Tween(node).Rotate(0, Heavy::kFlightSeconds).Ease(Ease::InOutSine);
  const Ref<DropView> view = cheese;
  // On landing only the order drops to that of a landed piece; the layer and the masking wait for
  // settle at 0.8 seconds, when the bounce is over.
  After(Heavy::kFlightSeconds, [view] { view->sortGroup->sorting.Edit().order = kLanded.order; });
  return Heave({"rat cheese throw", 0.2f, 0.2f}, tile, replaced, node,
               [view] { SetLayers(*view, kLanded, MaskInteraction::VisibleInsideMask); });
}

float RatThrows::PlayStoneRatAttack(int tile, Ref<DropView> replaced, StonePrefab& stone,
                                    Vec2 from) {
  stone.ChangeSortingOrder(kInFlight, MaskInteraction::None);
  stone.GetNode().SetPosition(from);
  stone.GetNode().SetLocalScale(Heavy::kStoneStartScale);
  // The stone may be gone before the 0.8 seconds are over, so the reference is tested first.
  return Heave({"rat stone throw", 0.3f, 0.35f}, tile, replaced, stone.GetNode(),
               [view = Ref(stone)] {
                 if (view) view->ChangeSortingOrder(kLanded, MaskInteraction::VisibleInsideMask);
               });
}

// The thing grows to twice its size, shrinks again from shrinkTime on and lands at 0.6 seconds.
// Then the replaced drop leaves and the bounce starts: two loops of 0.1 go out and back, which
// ends at 0.8, exactly when settle runs. The three times have to be changed together.
float RatThrows::Heave(const Lob& lob, int tile, Ref<DropView> replaced, Node& thing,
                       Callback settle) {
  using namespace Heavy;
  Hold(tile, kSettleTime, lob.reason, kSettleTime);
  Sounds().Play(kFlyingSound);

  const Vec2 to = CenterOf(tile);
  Tween(thing).Move(to, kFlightSeconds).Ease(Ease::InOutSine);
  Tween(thing).Scale(2, 0.2f).Ease(Ease::Linear);
  Tween(thing).Scale(1, 0.3f).Delay(lob.shrinkTime).Ease(Ease::Linear);
  After(lob.dustTime, [this, to] {
    PlayEffect(PlaceAnew(Pool().GetTransformPrefabForCatAttack(), to), to, kDustSeconds);
  });

  After(kFlightSeconds, [this, replaced] { gsc.blasts.SendToPool(replaced.Get()); });
  Tween(thing).Scale(1.7f, kBounceSeconds).Delay(kFlightSeconds).Loops(2, LoopType::Yoyo);
  Tween(thing).Rotate(-20, kBounceSeconds).Delay(kFlightSeconds).Loops(2, LoopType::Yoyo);
  After(kSettleTime, [settle = std::move(settle)] {
    Sounds().Play(kPlacingSound);
    settle();
  });
  return kBoardWait;
}

float RatThrows::PlayIvyRatAttack(int tile, IvyPrefab& ivy, Vec2 from) {
  using namespace Ivy;
  Hold(tile, kHoldSeconds, "ivy rat ivy trail", kHoldSeconds);
  Sounds().Play("ivy_creeping");
  ivy.GetNode().SetActive(false);

  const Vec2 to = CenterOf(tile);
  const Ref<Node> trail = PlaceAnew(Pool().GetIvyTrailPrefab(), from);
  // The level is copied at the throw, so the growth fits what was thrown even if the ivy is gone
  // on arrival. Levels 1 and 2 have an effect each, and another level shows none.
  Tween(*trail).Move(to, kCreepSeconds).OnComplete([this, to, level = ivy.level] {
    if (level == 1) PlayEffect(Pool().GetIvySingleCreationPrefab(), to, kGrowthSeconds);
    if (level == 2) PlayEffect(Pool().GetIvyDoubleCreationPrefab(), to, kGrowthSeconds);
  });
  // Play goes on before it shows, so it may be torn off by then.
  After(kShowTime, [view = Ref(ivy)] {
    if (view && view->level > 0) view->GetNode().SetActive(true);
  });
  After(kTrailEndTime, [trail] { Pool().DeactivateAnimationObject(trail); });
  // This is the moment the trail arrives, earlier than the 0.8 seconds of the locks and the 1.2
  // until the ivy shows.
  return kCreepSeconds;
}

}  // namespace mv::BasicMatch3
