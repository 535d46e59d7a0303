// How a drop loses its resin.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class ResinRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckResin(DropView* /*drop*/) {}
};

}  // namespace mv::BasicMatch3
