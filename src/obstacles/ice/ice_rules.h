// How ice is hit, and what it sets free.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class IceRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckIces(int /*tileIndex*/) {}
};

}  // namespace mv::BasicMatch3
