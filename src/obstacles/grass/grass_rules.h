// How grass is hit.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class GrassRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckGrasses(int /*tileIndex*/) {}
};

}  // namespace mv::BasicMatch3
