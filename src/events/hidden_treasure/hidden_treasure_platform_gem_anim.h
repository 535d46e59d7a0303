// The pile of gems that a defeated rat leaves on the platform during the hidden treasure.
#pragma once

#include "engine/scene/component.h"

namespace mv {

class HiddenTreasurePlatformGemAnim : public Component {
 public:
  /// `parent` is under a canvas. The node's origin is the foot of the pile.
  static HiddenTreasurePlatformGemAnim& Create(Node& parent);

  /// The more gems, the higher the pile. The event's `level`, from 0 to 2, gives their colour.
  void Init(int gemCount, int level);

 private:
  void DropLayer(int layer, int level);
  void ShowCount(int gemCount);
};

}  // namespace mv
