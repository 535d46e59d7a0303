// How a mole is hit.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class MoleRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckMole(int /*tileIndex*/) {}
  void CheckMolesAnimation() {}
};

}  // namespace mv::BasicMatch3
