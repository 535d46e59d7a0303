// The view of an obstacle that loses a layer to each hit. It is locked from a hit until it has been
// redrawn, so hits that come closer together than that count once.
#pragma once

#include "board_view/obstacle_views.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {

class LayeredView : public ObstacleView {
 public:
  int Level() const override { return level; }
  void DestroyAfter(float seconds) {
    After(seconds, [this] { GetNode().Destroy(); });
  }

  /// Hits left; 0 once it is broken.
  int level = 0;
  bool isLocked = false;

 protected:
  /// Locks it and lowers its level. False, with nothing changed, if it is locked or broken.
  bool TakeLayer() {
    if (isLocked || level < 1) return false;
    isLocked = true;
    --level;
    return true;
  }
  TweenHandle UnlockAfter(float seconds) {
    return After(seconds, [this] { isLocked = false; });
  }
};

}  // namespace mv::BasicMatch3
