// The special spawner panel: the drop chances of the special spawner last placed.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_SpecialSpawnerSettings : public Component {
 public:
  /// Selects the cell and shows its chances.
  void InitializeSpawnerData(LE_TileData& tile);
};

}  // namespace mv::editor
