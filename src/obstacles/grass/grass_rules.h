// How grass is hit. Whatever stands on it, other than a plain drop or a power-up, shields it.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class GrassRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckGrasses(int tileIndex);
  /// The level is that before the hit.
  void PlayGrassExplosion(int tileIndex, int grassLevel);

 private:
  bool IsShielded(int tile) const;
};

}  // namespace mv::BasicMatch3
