// Lifts the canvas of a drop-down list onto the tutorial layer a moment after the list opens, so
// that it draws over the panels around it. The editor's panels have no drop-down list.
#pragma once

#include "engine/scene/component.h"

namespace mv::editor {

class LE_dropdownCanvasFix : public Component {
 public:
  /// Each time: 0.1 s later, on the game's time, the canvas of this node goes to "Tutorial".
  void OnEnable() override;
};

}  // namespace mv::editor
