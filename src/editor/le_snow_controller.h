// The snow areas of the board: rectangles of cells drawn with the drag box.
#pragma once

#include "engine/scene/component.h"

namespace mv::editor {

class LE_Controller;

class LE_SnowController : public Component {
 public:
  Ref<LE_Controller> controllerRef;
};

}  // namespace mv::editor
