// The palette's highlight, which glides to the chosen tool's button, and the tool buttons that
// tell it where they are.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_SelectionIndicator : public Component {
 public:
  /// On the highlight; the tool buttons have it false.
  bool isIndicator = false;
  /// Where the highlight goes, in world space; zero before any tool was chosen. It outlives the
  /// scene, so after a reload the highlight glides to the last chosen button.
  static inline Vec2 selectedToolPos{0, 0};

  static void SetPos(Vec2 qwe) { selectedToolPos = qwe; }
};

}  // namespace mv::editor
