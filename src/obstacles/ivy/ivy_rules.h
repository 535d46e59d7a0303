// How ivy is hit.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class IvyRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckIvy(int /*tileIndex*/) {}
};

}  // namespace mv::BasicMatch3
