/*
 * Keeps a list of emissions, one for each start of the effect, and hands them to PaintLayer when
 * drawn. Play adds an emission, Stop marks its end, and LateUpdate clears the list once all are
 * over. For effects that leave particles behind, LateUpdate also records the node's pose, which
 * the painter looks up by time and distance. Emissions exist only while effect_ is set, so IsOver
 * reads it without a check.
 */
#include "engine/effects/particle_system.h"

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/effects/effect.h"
#include "engine/effects/layer_painter.h"
#include "engine/scene/node.h"

namespace mv {

ParticleSystem::ParticleSystem(std::string_view effectName, Units units, Start start)
    : playOnEnable(start == Start::OnEnable), units_(units) {
  followsTreeOrder = units == Units::Pixels;
  SetEffect(effectName);
}

void ParticleSystem::SetEffect(std::string_view name) {
  effect_ = name.empty() ? nullptr : TheContent().Get<Effect>(name);
  Clear();
  if (playOnEnable) Play();
}

void ParticleSystem::Play() {
  if (!effect_ || !IsRunning()) return;
  DrawRevision::Bump();
  std::erase_if(emissions_, [this](const Emission& emission) { return IsOver(emission); });
  if (emissions_.empty()) {
    // The history is shared by all emissions, so it may only be forgotten when none is left that
    // looks back into it.
    history_.Clear();
  } else if (const Emission& last = emissions_.back();
             !last.stop && (effect_->loops || last.start == Time().game)) {
    // Playing what has only just started on enable must not double it.
    return;
  }
  emissions_.push_back({.start = Time().game, .seed = DecorRandom().Next()});
}

void ParticleSystem::Stop() {
  DrawRevision::Bump();
  const Moment now = Time().game;
  // What is stopped in the tick that started it has never been seen.
  std::erase_if(emissions_, [&](const Emission& emission) { return emission.start == now; });
  // A second Stop keeps the first time, or the particles' end would move further away.
  for (Emission& emission : emissions_) emission.stop = emission.stop.value_or(now);
}

void ParticleSystem::Clear() {
  if (!emissions_.empty()) DrawRevision::Bump();
  emissions_.clear();
  history_.Clear();
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(emissions_, [this](const Emission& e) { return !IsOver(e); });
}

float ParticleSystem::Duration() const { return effect_ ? effect_->duration : 0; }

bool ParticleSystem::IsOver(const Emission& emission) const {
  const Moment now = Time().game;
  // The last particle may be born at the very moment of the stop, so a full longest life has to
  // pass after it.
  if (emission.stop && ToSeconds(now - *emission.stop) >= effect_->longestLife) return true;
  return !effect_->loops && ToSeconds(now - emission.start) >= effect_->duration;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() { Clear(); }

void ParticleSystem::LateUpdate() {
  // Its particles are posed at the game's time as they are drawn, so each tick with one alive is
  // another picture; so is the first tick without.
  if (emissions_.empty()) return;
  DrawRevision::Bump();
  if (!IsPlaying()) return Clear();
  if (effect_->leavesParticles) {
    // Runs after the tick's updates, tweens and animations, so the pose recorded is the one they
    // left.
    history_.Record(Time().game, GetNode().ToWorld(), effect_->longestLife);
  }
}

void ParticleSystem::Draw(Painter& painter) const {
  const Affine& toWorld = GetNode().ToWorld();
  if (!IsPlaying() || !toWorld.IsInvertible()) return;
  const EffectStage stage{painter,           Time().game,           toWorld,
                          toWorld.Inverse(), UnitsPerPixel(units_), history_};
  for (const Emission& emission : emissions_) {
    // Layers take their seeds in order from the emission's own, so each gets the same seed in
    // every frame.
    Random seeds(emission.seed);
    for (const EffectLayer& layer : effect_->layers) {
      PaintLayer(stage, emission, layer, seeds.Next());
    }
  }
}

void PlayEffects(Node& node) {
  for (ParticleSystem* system : node.GetAllInChildren<ParticleSystem>()) system->Play();
}

void StopEffects(Node& node) {
  for (ParticleSystem* system : node.GetAllInChildren<ParticleSystem>()) system->Stop();
}

}  // namespace mv
