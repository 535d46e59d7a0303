// How much energy an explosion gives the hero, and in how many flying portions.
#pragma once

#include "board/detection/swap_data.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class GaugeFill : public LevelPart {
 public:
  using LevelPart::LevelPart;

  // The portions start from `position`. None is sent once all rats are dead.
  void FillGauge(Vec2 position, PowerUpType powerUpType);
  /// A firework with a disco ball gives nothing: the fireworks it makes bring their own.
  void FillGauge(Vec2 position, ComboType comboType);
};

}  // namespace mv::BasicMatch3
