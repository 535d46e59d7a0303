/*
 * Flies the dart from the paw to its tile and sets off the hit there. The flight holds the tile
 * and the animation lock for as long as it lasts; the end of the move calls Arrive, which explodes
 * the tile, plays the sound and shakes the camera. One dart node is made at the first throw and
 * used again for later ones.
 */
#include "battle/hero/shows/dart_flight.h"

#include "battle/hero/dart/dart_hit.h"
#include "battle/hero/shows/flying_looks.h"
#include "board_view/animations/board_animation_controller.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/ribbon.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kFlightSeconds = 0.28f;
// Flight and quiver together, 0.28 + 0.15. The fade and stretch curves run over this whole time,
// so the dart strikes at about 0.65 of them.
constexpr float kLifeSeconds = 0.43f;
constexpr float kQuiverSeconds = 0.15f;
constexpr float kStuckSeconds = 0.13f;
constexpr float kTrailSeconds = 0.09f;

constexpr float kStartScale = 0.55f;
constexpr float kEndScale = 0.8f;
/// The picture points left, so this is about straight down.
constexpr float kStartDegrees = 94;
constexpr float kQuiverDegrees = 90;
constexpr CameraShake kShake{.seconds = 0.09f, .strength = 0.25f, .vibrato = 5};

// It stays solid until it has struck, stretches in flight, and quivers where it sticks.
const Curve kFadeCurve{{{0, 0}, {0.82f, 0}, {0.96f, 1}, {1, 1}}};
const Curve kLengthCurve{{{0, 0}, {0.45f, 1.9f}, {0.65f, 1}, {0.74f, 0.6f}, {1, 1}}};
const Curve kWidthCurve{{{0, 0}, {0.45f, 0.6f}, {0.74f, 1.6f}, {1, 1}}};
// Starts and ends at 0, so the dart swings about its flight angle and never turns by the full 90
// degrees: 0.1 is 9 degrees, -0.07 about 6 the other way.
const Curve kQuiverCurve{{{0, 0}, {0.2f, 0.1f}, {0.5f, -0.07f}, {0.78f, 0.04f}, {1, 0}}};

}  // namespace

void DartFlight::PlaySiameseDartAttack(int tile, Vec2 from, Vec2 aim) {
  gsc.tileLocks.HoldFor(kFlightSeconds, tile);
  gsc.locks.HoldFor(kFlightSeconds, "cat siamese attack");

  Node& dart = ShowDart(from);
  Tween(*dart_).Fade(0, kLifeSeconds).Ease(kFadeCurve);
  Tween(dart).ScaleY(kEndScale, kLifeSeconds).Ease(kWidthCurve);
  Tween(dart).ScaleX(kEndScale, kLifeSeconds).Ease(kLengthCurve);

  // The half turn is there because the picture points left: a flight straight to the right, at 0
  // degrees, gives -180. Direction(angle) therefore points back along the flight.
  const float angle = AngleOf(aim - from) - 180;
  Tween(dart).Rotate(angle, kFlightSeconds).Ease(Ease::OutExpo);
  Sounds().Play("dart_flying");
  // Its middle stops one unit short, which is as far as its tip reaches.
  Tween(dart)
      .Move(aim + Direction(angle), kFlightSeconds)
      .Ease(Ease::InSine)
      .OnComplete([this, tile, angle] { Arrive(tile, angle); });
}

Node& DartFlight::ShowDart(Vec2 at) {
  if (!dart_) {
    Node& node = Animations().GetNode().AddChild("Dart");
    AddFlyingTrail(node, kTrailSeconds, 1.8f, Color::Hex(0x60d0ff));
    dart_ = AddFlyingPicture(node, "heroes/dart");
  }
  // The last flight faded it out, so the colour has to be restored.
  dart_->color = kWhite;
  Node& dart = dart_->GetNode();
  dart.SetLocalScale(kStartScale);
  dart.SetRotation(kStartDegrees);
  dart.SetPosition(at);
  dart.SetActive(true);
  return dart;
}

void DartFlight::Arrive(int tile, float angle) {
  Tween(dart_->GetNode()).Rotate(angle + kQuiverDegrees, kQuiverSeconds).Ease(kQuiverCurve);
  // Hides it 0.02 s before the quiver would end.
  After(kStuckSeconds, [this] { dart_->GetNode().SetActive(false); });
  gsc.dart.ExplodeTileByDart(tile);
  Sounds().Play("dart_hitting");
  Animations().ShakeCamera(kShake);
}

}  // namespace mv::BasicMatch3
