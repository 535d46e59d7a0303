/*
 * Draws three layers from a single clock value: an additive halo, the picture, then one spark.
 * Halo and picture share one transform, and the spark's is built on top of it, so it rocks and
 * breathes along with them.
 */
#include "board_view/power_up_sprite.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kBreathSeconds = 1.8f;
constexpr float kRockSeconds = 2.4f;
constexpr float kFlickerSeconds = 0.23f;
constexpr float kTwinkleSeconds = 0.6f;
constexpr float kSparkDegreesPerSecond = 140;
/// Keeps neighbours from moving in step.
constexpr float kPhaseSecondsPerInstance = 0.137f;
constexpr Material kLight{Material::Kind::Additive};

float Wave(float time, float period) { return std::sin(2 * kPi * time / period); }

}  // namespace

PowerUpSprite::PowerUpSprite(std::string_view pictureName, const PowerUpLife& life,
                             float brightness)
    : Sprite(pictureName), life_(life) {
  life_.halo.a = Clamp01(life_.halo.a * brightness);
}

void PowerUpSprite::Draw(Painter& painter) const {
  if (!picture || !halo_ || !spark_) return;
  // The remainder keeps the offset below 9 seconds however large the id; ids that differ by 64
  // share a phase.
  const float time =
      Time().Seconds() + static_cast<float>(GetNode().InstanceId() % 64) * kPhaseSecondsPerInstance;
  const float breath = Wave(time, kBreathSeconds);
  const Affine body = Affine::From({}, life_.rockDegrees * Wave(time, kRockSeconds),
                                   Vec2(1 + 0.02f * breath) / kPixelsPerUnit);

  // The factor runs from 0.6 to 1, so breathing never lifts the halo above its clamped alpha.
  painter.Draw(*halo_, body, life_.halo.WithAlpha(life_.halo.a * (0.8f + 0.2f * breath)), kLight);
  painter.Draw(*picture, body, kWhite, material);

  const float turn = time / kTwinkleSeconds;
  const Vec2 place = life_.sparks[static_cast<std::size_t>(turn) % life_.sparks.size()];
  // With three sparks, turn 2.5 picks index 2 at full size, sin(pi / 2). The size is zero at whole
  // turns, which hides the jump to the next place.
  const float size = life_.sparks.size() == 1 ? 0.7f + 0.15f * Wave(time, kFlickerSeconds)
                                              : std::sin(kPi * glm::fract(turn));
  painter.Draw(*spark_, body * Affine::From(place, time * kSparkDegreesPerSecond, Vec2(size)),
               kWhite, material);
}

}  // namespace mv::BasicMatch3
