// How a chain of fireworks is lit and set off.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class ChineseFireworkRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckChineseFirework(int /*tileIndex*/) {}
};

}  // namespace mv::BasicMatch3
