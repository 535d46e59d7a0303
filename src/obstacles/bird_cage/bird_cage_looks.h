// The parts that cages are drawn from, and the pooled effects that take a cage's colour.
#pragma once

#include <string_view>

#include "board/records/board_types.h"
#include "engine/scene/component.h"

namespace mv {
class ParticleSystem;
class Sprite;
}  // namespace mv

namespace mv::BasicMatch3 {

/// From a cage to its idle play.
inline constexpr Vec2 kCageIdleOffset{0.022f, 0.168f};

/// A new child of `cage`: its frame at that level, with the drop that it asks for on its badge.
Node& AddCageFrame(Node& cage, int level, DropType color);
/// A new child of `cage`: the bird at rest, and the two bars that keep it in.
Node& AddCagedBird(Node& cage, DropType color);

/// The bird hopping against its bars. It is drawn behind the cage's frame.
class BirdCageIdleAnimation : public Component {
 public:
  static void Build(Node& effect, std::string_view name);

  void ChangeColor(DropType color);
  void OnEnable() override;
};

/// What flies off a cage as it loses a level.
class BirdCageParticle : public Component {
 public:
  static void Build(Node& effect, std::string_view name);

  void ChangeColor(DropType color);

 private:
  Ref<ParticleSystem> particles_;
  /// Null for planks and irons, which keep their own colour.
  Ref<ParticleSystem> secondaryParticles_;
};

}  // namespace mv::BasicMatch3
