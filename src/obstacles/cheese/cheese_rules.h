// How cheese is hit.
#pragma once

#include "obstacles/obstacle_hits.h"
#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class CheeseRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckCheeses(int /*tileIndex*/, bool /*isDoubleFirework*/, HitDirection /*hitDirection*/) {}
};

}  // namespace mv::BasicMatch3
