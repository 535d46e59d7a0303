// The palette's highlight and the tool buttons that send it. A click on a tool button, or a
// shortcut, sets the one target of the highlight, which glides there in a few frames. The target
// outlives the scene, so after a reload the highlight glides from its place in the new palette
// to the last chosen button.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_SelectionIndicator : public Component {
 public:
  /// Where the highlight goes, in world units; (0, 0) while nothing was chosen.
  static inline Vec2 selectedToolPos{0, 0};

  /// The highlight itself, rather than a tool button.
  bool isIndicator = false;

  /// Its button was clicked.
  void ToolSelected();
  static void SetPos(Vec2 qwe) { selectedToolPos = qwe; }

  void OnStart() override;
  void Update() override;
};

/// The spherical step from `from` to `to`: the direction turns and the length changes apart.
Vec2 SlerpPosition(Vec2 from, Vec2 to, float t);

}  // namespace mv::editor
