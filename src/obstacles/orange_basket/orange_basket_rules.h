// How a basket of oranges is hit.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it takes no hit.
class OrangeBasketRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckOrangeBaskets(int /*tileIndex*/, bool /*lockBasketTiles*/) {}
};

}  // namespace mv::BasicMatch3
