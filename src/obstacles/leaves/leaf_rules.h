// How leaves are cleared. One hit does it.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class LeafRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  bool CheckSpreadingLeaves(int tileIndex);
  bool ExplodeAllLeavesAtBoard();
};

}  // namespace mv::BasicMatch3
