// Fits a square background to the height of the rectangle it stands in, leaving room for the
// menu's bars. No scene of the game has such a square: the menu's backdrop covers the whole canvas.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class RectTransform;

class MainMenuBGResizer : public Component {
 public:
  /// The bars above and below take this much of the height.
  static constexpr float kBarsHeight = 266;

  /// Centred in its parent, it becomes a square as high as it was, less the bars. A rectangle that
  /// stretched is only as high as its margins once centred.
  void OnStart() override;

  Ref<RectTransform> rTransform;
};

}  // namespace mv
