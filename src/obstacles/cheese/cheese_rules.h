// How cheese is hit: first it loses its red rind, then it is gone.
#pragma once

#include "obstacles/obstacle_hits.h"
#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class CheeseRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckCheeses(int tileIndex, bool isDoubleFirework, HitDirection hitDirection);
  /// `dropLevel` is the level before the hit.
  void PlayCheeseExplosion(const DropView& cheese, int dropLevel, bool explodingByDoubleFW,
                           HitDirection direction) const;
};

}  // namespace mv::BasicMatch3
