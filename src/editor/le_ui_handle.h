// The save, load and new-board panel, the board's view buttons and keys, the layer fades and the
// zone panels of a multiboard.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mv::editor {

class LE_Controller;
class LE_ZoneData;

class LE_UIHandle : public Component {
 public:
  Ref<LE_Controller> controllerRef;
  /// The zone panels, in the order of the level's zones.
  std::vector<Ref<LE_ZoneData>> zones;
};

}  // namespace mv::editor
