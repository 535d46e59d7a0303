// How a disco flower opens under blasts, and throws the ball that it may hold.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class DiscoFlowerRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  void CheckDiscoFlowers(int tileIndex);
  /// Flies the new `ball` to the tile, in place of `oldDrop`, which may be null. Returns the
  /// seconds from the landing until `onComplete`.
  float PlayDiscoFlowerThrow(int tileIndex, DropView& ball, Ref<DropView> oldDrop,
                             Callback onComplete);
  /// Clears a tile for the ball and freezes the board, while the ball rises from the flower.
  void StartThrow(int flowerTile);

 private:
  void ReleaseBall(Vec2 from, int target, Ref<DropView> oldDrop);
  void LandBall(int tile, Ref<DropView> ball, DropView* oldDrop);
};

}  // namespace mv::BasicMatch3
