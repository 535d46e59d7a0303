// How fireflies are hit and set free.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class FireflyRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckFireflies(int /*tileIndex*/) {}
  void CheckFirefliesAnimation() {}
};

}  // namespace mv::BasicMatch3
