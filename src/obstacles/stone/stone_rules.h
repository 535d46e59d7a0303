// How a stone is hit.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class StoneRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckStone(int /*tileIndex*/) {}
};

}  // namespace mv::BasicMatch3
