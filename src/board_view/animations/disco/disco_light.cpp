/*
 * Flies a star to its target and draws two crossing strands from the starting point to wherever
 * the star is now. Shoot notes the start and the moment of landing, and Animate and Draw work from
 * these and the clock. An unset landing moment means that there is no ray, which is the state that
 * OnDisable restores for the pool.
 */
#include "board_view/animations/disco/disco_light.h"

#include <fmt/format.h>

#include <array>

#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

// In world units.
constexpr float kWidthAtBall = 0.34f;
constexpr float kWidthAtDrop = 0.56f;
constexpr float kSway = 0.11f;
constexpr float kWavelength = 1.7f;

constexpr float kWavesPerSecond = 7;
/// From the landing until the ray is gone.
constexpr float kLingerSeconds = 0.42f;
constexpr int kRayPoints = 28;

ParticleSystem& AddIdleParticles(Node& effect, std::string_view name) {
  ParticleSystem& particles = AddParticles(effect, name, Layer::DiscoLights);
  // Otherwise the particles would show as soon as the node is enabled, while the light is still
  // waiting; Shoot starts them at departure and landing.
  particles.playOnEnable = false;
  return particles;
}

}  // namespace

void DiscoLight::Build(Node& effect, std::string_view name) {
  const std::string_view variant = VariantOf(name);
  DiscoLight& light = effect.Add<DiscoLight>(fmt::format("disco/ray_{}", variant));
  light.star_ = AddIdleParticles(effect, name);
  light.hit_ = AddIdleParticles(effect, fmt::format("disco/light_hit:{}", variant));
}

DiscoLight::DiscoLight(std::string_view rayPicture) : Ribbon(kWidthAtDrop, rayPicture) {
  tailWidth = kWidthAtBall;
  sorting = {Layer::DiscoLights, 0};
}

void DiscoLight::Shoot(Vec2 to, float delay, float seconds) {
  from_ = GetNode().Position();
  landsAt_ = Time().game + ToMoments(delay + seconds);
  DrawRevision::Bump();
  Tween(GetNode())
      .Move(to, seconds)
      .Delay(delay)
      .OnStart([this] { star_->Play(); })
      .OnComplete([this] {
        star_->Stop();
        hit_->Play();
      });
}

void DiscoLight::OnDisable() {
  KillTweensOf(GetNode());
  landsAt_.reset();
}

void DiscoLight::Animate() {
  if (!landsAt_) return;
  DrawRevision::Bump();
  if (ToSeconds(Time().game - *landsAt_) >= kLingerSeconds) landsAt_.reset();
}

void DiscoLight::Draw(Painter& painter) const {
  if (!landsAt_) return;
  // Negative during the flight. The clamp below then keeps the tail at 0, so the ray reaches back
  // to the ball.
  const float sinceLanding = ToSeconds(Time().game - *landsAt_);
  const Vec2 way = GetNode().Position() - from_;
  const float length = glm::length(way);
  // A light that has not left yet has no length. Stopping here also keeps the division below from
  // dividing by zero.
  if (sinceLanding >= kLingerSeconds || length == 0) return;

  // Once it has landed, the ray lets go of the ball and runs into the drop.
  const float tail = Evaluate(Ease::InCubic, Clamp01(sinceLanding / kLingerSeconds));
  const Vec2 across = Vec2{-way.y, way.x} / length;
  for (const float strand : {-kSway, kSway}) {
    std::array<Vec2, kRayPoints> path;
    for (int i = 0; i < kRayPoints; ++i) {
      const float along = Lerp(tail, 1.f, static_cast<float>(i) / (kRayPoints - 1));
      const float phase = along * length / kWavelength - sinceLanding * kWavesPerSecond;
      // The first sine is 0 at the ball and at the star and 1 halfway, so the strands swing widest
      // in the middle and meet at the star.
      const float sway = strand * std::sin(kPi * along) * std::sin(2 * kPi * phase);
      path[i] = from_ + way * along + across * sway;
    }
    DrawAlong(path, painter);
  }
}

}  // namespace mv::BasicMatch3
