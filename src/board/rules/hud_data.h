// The counters of a level that the rules keep and the HUD shows.
#pragma once

#include <vector>

#include "board/records/element_data.h"

namespace mv::BasicMatch3 {

struct HudData {
  int gaugeCapacity = 0;
  float gaugeFillRatio = 0;
  /// Moves left.
  int movesCount = 0;
  /// The level's own list, so every change of health and armour shows here.
  std::vector<RatData>& rats;
};

}  // namespace mv::BasicMatch3
