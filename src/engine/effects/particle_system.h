// Shows an effect from content/effects: `node.Add<ParticleSystem>("title/fireflies")`. Its `color`
// tints it, and its node's scale sizes it.
//
// Nothing is simulated. Where a particle is follows from its seed and its age, and is worked out
// only for drawing, so an effect costs next to nothing headless.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/effects/emission.h"
#include "engine/effects/pose_history.h"
#include "engine/render/renderer.h"
#include "engine/render/units.h"

namespace mv {

struct Effect;

class ParticleSystem : public Renderer {
 public:
  enum class Start { OnEnable, OnPlay };

  /// An effect that does not exist is logged as an error, and shows nothing.
  explicit ParticleSystem(std::string_view effectName = {}, Units units = Units::World,
                          Start start = Start::OnEnable);

  /// Clears it, and starts the new effect if it plays on enable and is running.
  void SetEffect(std::string_view name);

  /// Starts the effect from its beginning; the particles of earlier starts live on. A looping
  /// effect that is emitting just goes on. Does nothing on an inactive node.
  void Play();
  /// Emits no more; the particles live out their time.
  void Stop();
  /// Stops, and takes the particles away. Deactivating its node does the same.
  void Clear();

  /// It emits, or a particle may still be alive.
  bool IsPlaying() const;
  /// Seconds from the start until the last particle is sure to be gone; one round if it loops.
  float Duration() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter) const override;

  bool playOnEnable;

 private:
  bool IsOver(const Emission& emission) const;

  const Effect* effect_ = nullptr;
  Units units_;
  std::vector<Emission> emissions_;
  PoseHistory history_;
};

/// `Play` and `Stop` for every particle system on `node` and below it.
void PlayEffects(Node& node);
void StopEffects(Node& node);

}  // namespace mv
