// How much energy an explosion gives the hero, and in how many flying portions.
#pragma once

#include <array>

#include "board/detection/swap_data.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class GaugeFill : public LevelPart {
 public:
  /// Those that are not used are 0.
  using Portions = std::array<int, 7>;

  using LevelPart::LevelPart;

  // The portions start from `position`. None is sent once all rats are dead.
  void FillGauge(Vec2 position, PowerUpType powerUpType);
  /// A firework with a disco ball gives nothing: the fireworks it makes bring their own.
  void FillGauge(Vec2 position, ComboType comboType);

 private:
  void Send(Vec2 position, const Portions& portions);
};

}  // namespace mv::BasicMatch3
