// Opens a sealed pack when the last grass on it is gone.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class SealedPackRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckSealedPacks(int /*tileIndex*/) {}
};

}  // namespace mv::BasicMatch3
