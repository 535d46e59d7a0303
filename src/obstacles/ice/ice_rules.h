// How ice is hit, and what it sets free.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class IcePrefab;

class IceRules : public ObstacleRules {
 public:
  explicit IceRules(GameSceneController& controller);

  void CheckIces(int tileIndex);
  /// The level and the look are those before the hit.
  void PlayIceExplosion(int tileIndex, int dropLevel, int iceSpriteIndex);
  /// Books the butterfly's damage now. It unfolds on the tile, and then flies.
  void ReleaseButterfly(int tileIndex);

 private:
  void Break(IcePrefab& ice);
};

}  // namespace mv::BasicMatch3
