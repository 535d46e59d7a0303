// The pattern spawner panel: the sixteen drops of the pattern spawner last placed.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_PatternSpawnerSettings : public Component {
 public:
  /// Selects the cell and shows its pattern in the panel's mini cells.
  void InitializePatternSpawnerData(LE_TileData& tile);
  /// Copies the mini cells into the selected pattern spawner.
  void SetPatternSpawnerData();
};

}  // namespace mv::editor
