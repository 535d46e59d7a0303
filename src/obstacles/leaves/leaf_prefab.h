// A heap of leaves that covers one tile.
#pragma once

#include "board_view/obstacle_views.h"

namespace mv::BasicMatch3 {

class LeafPrefab : public ObstacleView {
 public:
  static constexpr float kGrowthSeconds = 0.8f;

  void OnCreate() override;

  /// Shows it at rest. Set `tileIndex` first.
  void SetData();
  /// A copy creeps onto the next tile, and is gone as the leaf that belongs there is made.
  void Spread(GravityDirection direction);
  void HideAllAnimations();
  /// Scatters it. The node is the caller's to destroy.
  void DestroyLeaf();

  /// It may grow this turn.
  bool spreadable = true;
  Ref<Node> idle;

 private:
  Ref<Node> growth_;
};

}  // namespace mv::BasicMatch3
