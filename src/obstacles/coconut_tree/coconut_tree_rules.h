// How a coconut tree is shaken.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class CoconutTreeRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckCoconutTrees(int /*tileIndex*/) {}
  void CheckCoconutTreeAnimation() {}
};

}  // namespace mv::BasicMatch3
