// How leaves are cleared.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class LeafRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  bool CheckSpreadingLeaves(int /*tileIndex*/) { return false; }
  bool ExplodeAllLeavesAtBoard() { return false; }
};

}  // namespace mv::BasicMatch3
