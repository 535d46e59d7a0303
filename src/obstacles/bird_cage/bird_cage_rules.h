// How a cage is hit, and its bird set free.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class BirdCageRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckBirdCages(int /*tileIndex*/, DropType /*mergeDropType*/) {}
  void CheckBirdCagesAnimation() {}
};

}  // namespace mv::BasicMatch3
