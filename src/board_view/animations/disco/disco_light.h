// The light that a disco ball throws at one drop: a star that draws a ray behind it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/time.h"
#include "engine/effects/ribbon.h"

namespace mv {
class ParticleSystem;
}

namespace mv::BasicMatch3 {

class DiscoLight : public Ribbon {
 public:
  /// The pool's builder for "disco/light".
  static void Build(Node& effect, std::string_view name);

  explicit DiscoLight(std::string_view rayPicture);

  /// Waits unseen for `delay`, and then flies from where it stands.
  void Shoot(Vec2 to, float delay, float seconds);

  void OnDisable() override;
  /// Its ray runs on the clock until it has lingered out.
  void Animate() override;
  void Draw(Painter& painter) const override;

 private:
  Ref<ParticleSystem> star_;
  Ref<ParticleSystem> hit_;
  Vec2 from_{};
  std::optional<Moment> landsAt_;
};

}  // namespace mv::BasicMatch3
