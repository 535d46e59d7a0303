// The tool palette: the tool buttons and their option panels, the drop tools' limit inputs, the
// multi-select switch and the keyboard shortcuts.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mv {
class RectTransform;
}

namespace mv::editor {

class LE_Controller;

class LE_UIController : public Component {
 public:
  Ref<LE_Controller> levelEditorControllerRef;
  /// The three groups of tool buttons, which the keys send the highlight to.
  std::vector<Ref<RectTransform>> toolsTileSpawner, toolsDrops, toolsSupport;
};

}  // namespace mv::editor
