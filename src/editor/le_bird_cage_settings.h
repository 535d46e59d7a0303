// The bird-cage panel: the colour of the next cage.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_BirdCageSettings : public Component {
 public:
  /// The colour the next cage gets, `None` to `Green`.
  DropType _birdCageDropType = DropType::None;
};

}  // namespace mv::editor
