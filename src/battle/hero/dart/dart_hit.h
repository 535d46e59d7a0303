// What the Siamese cat's dart does as it arrives: it clears its tile of every layer at once, and
// frees what was kept there.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

// TODO(battle): the dart clears nothing.
class DartHit : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  /// Does nothing outside the zone that is being played, or under snow.
  void ExplodeTileByDart(int /*tileIndex*/) {}
};

}  // namespace mv::BasicMatch3
