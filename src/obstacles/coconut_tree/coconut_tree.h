// A coconut tree on the board. It never runs out, and never goes.
#pragma once

#include "board_view/obstacle_views.h"
#include "obstacles/square_body.h"

namespace mv {
class ParticleSystem;
class Skeleton;
}  // namespace mv

namespace mv::BasicMatch3 {

class CoconutTree : public ObstacleView {
 public:
  void SetData(int columnCount);
  bool ContainsIndex(int tile) const override { return tileArea_.Contains(tile); }

  /// Shakes it, unless it is locked. The coconut is the caller's to drop.
  void HandleHit();
  void SetIdleAnimation();

  /// While it shakes.
  bool isLocked = false;

 private:
  SquareBody tileArea_;
  Ref<Skeleton> figure_;
  Ref<ParticleSystem> leafParticle_;
};

}  // namespace mv::BasicMatch3
