/*
 * Plays the combo on timers that are set at the start. PlayDiscoDiscoCombo takes the hold and
 * queues the dimming, the push, the dance, the retiring of both balls and the release of the hold,
 * so the delays in the parameters have to agree with one another. Dance sets both balls moving and
 * hands back the meeting point, from which ReleaseShockWave later starts its sweep. Balls and
 * pooled effects are kept by handle in the timers, as those run long after the call has returned.
 */
#include "board_view/animations/disco/disco_disco_combo.h"

#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/sprite.h"
#include "play/board_camera.h"
#include "play/game_scene_controller.h"
#include "pool/effect_components.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kReason[] = "combo disco disco";
constexpr Sorting kFirstSorting{Layer::Animation, 6};
constexpr Sorting kSecondSorting{Layer::Animation, 7};

constexpr Sorting kOverlaySorting{Layer::DiscoLights, -1};
/// Covers the widest screen, however the camera shakes.
constexpr float kOverlaySize = 40;

constexpr float kPushDelay = 0.76f;
constexpr CameraShake kShake{.seconds = 1.8000001f, .strength = 0.39f};

// The wave starts at this radius and is scaled up: 0.38 at a scale of 37.3 comes to about 14.2.
// With its delay, the sweep takes 0.1 + 1.42 = 1.52 seconds.
constexpr float kWaveRadius = 0.38f;
constexpr float kWaveScale = 37.3f;
constexpr float kWaveDelay = 0.1f;
constexpr float kWaveSeconds = 1.42f;

/// Where one ball stands to the other.
struct Side {
  char letter;
  Vec2 outward;
  // Null when there is no side to move to; the ball then stays where it is.
  DiscoballLegs DiscoDiscoExplosionParams::*legs;
};

constexpr Side kSides[] = {{'R', {1, 0}, &DiscoDiscoExplosionParams::right},
                           {'L', {-1, 0}, &DiscoDiscoExplosionParams::left},
                           {'U', {0, 1}, &DiscoDiscoExplosionParams::up},
                           {'D', {0, -1}, &DiscoDiscoExplosionParams::down}};
constexpr Side kSamePlace{'A', {0, 0}, nullptr};

// Projects the gap between the balls on each direction and takes the first that exceeds the least
// gap. A ball at (3, 2) beside one at (2, 2) gives (1, 0), hence 'R'; with the arguments exchanged
// it is 'L'.
const Side& SideOf(Vec2 ball, Vec2 other) {
  // Two balls of one column may differ in x by a rounding error.
  constexpr float kLeastGap = 0.01f;
  for (const Side& side : kSides) {
    if (glm::dot(ball - other, side.outward) > kLeastGap) return side;
  }
  return kSamePlace;
}

void BuildShockWave(Node& effect, std::string_view name) {
  AddParticles(effect, name, Layer::DiscoLights);
  AreaCollisionObject::Build(effect, kWaveRadius);
}

constexpr EffectTemplate kTemplates[] = {{"disco/disco_disco", BuildShockWave}};

}  // namespace

DiscoDiscoCombo::DiscoDiscoCombo(GameSceneController& controller) : DiscoSteps(controller) {
  Pool().UseTemplates(kTemplates);
}

float DiscoDiscoCombo::PlayDiscoDiscoCombo(DropView& first, DropView& second,
                                           const TileViews& tileViews) {
  const DiscoDiscoExplosionParams& params = Animations().parameters.discoDiscoExplosion;
  const float length = params.dropsDestoryDelay + params.extraReturnTime;
  Hold(kReason, tileViews);
  first.isMoving = second.isMoving = true;
  first.sortGroup->sorting = kFirstSorting;
  second.sortGroup->sorting = kSecondSorting;
  Sounds().Play("disco_disco_combo");

  After(params.blackFadeDelay, [this] { DimTheLights(); });
  After(kPushDelay, [this, tile = first.tileIndex] {
    Animations().push.MakeExplosion(
        tile, ExplosionForceDefinitions::discoDiscoFireworkExplosionForceData);
    Animations().ShakeCamera(kShake);
  });
  After(params.startDelay, [=, this, &params, first = Ref(first), second = Ref(second)] {
    const Vec2 middle = Dance(*first, *second);
    // What remains of the length once this point is reached. With a length of 4, a start delay of
    // 0.5 and a particle delay of 1, 2.5 seconds are left, and the wave goes back at 4, just as
    // the hold ends.
    const float secondsLeft = length - params.startDelay - params.shockWaveParticleDelay;
    After(params.shockWaveParticleDelay, [=, this] { ReleaseShockWave(middle, secondsLeft); });
  });
  // Has to fall after startDelay, since Dance still reads and moves both balls. Retiring also cuts
  // off a leg that is still running.
  After(params.discoBallDestroyDelay, [this, first = Ref(first), second = Ref(second)] {
    Retire(*first);
    Retire(*second);
  });
  After(length, [=, this] { LetGo(kReason, tileViews); });
  return length;
}

void DiscoDiscoCombo::DimTheLights() {
  const DiscoDiscoExplosionParams& params = Animations().parameters.discoDiscoExplosion;
  if (!discoDiscoComboBlackFade_) {
    Sprite& made = Animations().GetNode().AddChild("DiscoDiscoComboBlackFade").Add<Sprite>();
    made.picture = &WhitePicture();
    made.slicedSize = Vec2(kOverlaySize);
    made.sorting = kOverlaySorting;
    discoDiscoComboBlackFade_ = made;
  }
  const Ref<Sprite> overlay = discoDiscoComboBlackFade_;
  // The overlay is shared by successive combos. A fade left over from an earlier one would compete
  // for the colour and could switch the overlay off halfway through this one.
  KillTweensOf(*overlay);
  overlay->color = kClear;
  overlay->GetNode().SetPosition(gsc.camera.GetCameraPosition());
  overlay->GetNode().SetActive(true);
  Tween(*overlay)
      .Color(kBlack, params.blackFadeDuration)
      .Ease(params.blackFadeCurve)
      .OnComplete([overlay] { overlay->GetNode().SetActive(false); });
}

Vec2 DiscoDiscoCombo::Dance(DropView& first, DropView& second) {
  const DiscoDiscoExplosionParams& params = Animations().parameters.discoDiscoExplosion;
  const Vec2 firstPlace = first.GetNode().Position();
  const Vec2 secondPlace = second.GetNode().Position();
  const auto setOff = [&](DropView& ball, const Side& side) {
    if (side.legs) RunLegs(ball.GetNode(), params.*side.legs);
    ball.StartDiscoDiscoCombo(side.letter);
  };
  const Side& firstSide = SideOf(firstPlace, secondPlace);
  setOff(first, firstSide);
  setOff(second, SideOf(secondPlace, firstPlace));
  // Half a tile from the first ball towards the second. With a half tile of 0.5, a first ball at
  // (3, 2) and its partner at (2, 2) meet at (2.5, 2). Balls in the same place have no outward
  // direction, so they meet where they stand.
  return firstPlace - firstSide.outward * BoardView::kTileSizeHalf;
}

void DiscoDiscoCombo::RunLegs(Node& ball, const DiscoballLegs& legs) {
  const DiscoDiscoExplosionParams& params = Animations().parameters.discoDiscoExplosion;
  // Both ends are worked out before the ball moves, the second from the end of the first. From (3,
  // 2), legs of (1, 0) and (-1.5, 0) lead to (4, 2) and then (2.5, 2).
  const Vec2 turn = ball.Position() + legs.movePos1;
  Tween(ball).Move(turn, params.movementTime1).Ease(legs.moveEase1);
  Tween(ball)
      .Move(turn + legs.movePos2, params.movementTime2)
      .Delay(params.movementTime1)
      .Ease(legs.moveEase2);
}

void DiscoDiscoCombo::ReleaseShockWave(Vec2 at, float secondsLeft) {
  const Ref<Node> wave = Pool().GetDiscoDiscoParticleFor(at);
  const Ref<AreaCollisionObject> area = wave->Require<AreaCollisionObject>();
  const auto endSweep = [area] {
    KillTweensOf(*area->trigger);
    area->trigger->SetActive(false);
    area->ResetTrigger();
  };
  area->ResetTrigger();
  area->trigger->SetActive(true);
  Tween(*area->trigger).Scale(kWaveScale, kWaveSeconds).Delay(kWaveDelay).OnComplete(endSweep);

  // It goes back as the combo ends. One that was tuned to come later than that still goes back.
  After(secondsLeft > 0 ? secondsLeft : kWaveDelay + kWaveSeconds, [=] {
    // If the wave goes back before its sweep is over, the growth must stop here, or it would go on
    // in a pooled effect. After a finished sweep this merely repeats the reset.
    endSweep();
    Pool().DeactivateAnimationObject(wave);
  });
}

}  // namespace mv::BasicMatch3
