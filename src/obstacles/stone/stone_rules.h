// How a stone is hit.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class StoneRules : public ObstacleRules {
 public:
  explicit StoneRules(GameSceneController& controller);

  void CheckStone(int tileIndex);
  /// `stoneLevel` is the level after the hit.
  void PlayStoneExplosion(int tileIndex, int stoneLevel) const;
};

}  // namespace mv::BasicMatch3
