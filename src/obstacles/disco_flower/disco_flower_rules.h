// How a disco flower is hit, and throws its ball.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class DiscoFlowerRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckDiscoFlowers(int /*tileIndex*/) {}
};

}  // namespace mv::BasicMatch3
