// The grass panel: the level the grass tool stamps onto the cells.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_GrassSettings : public Component {
 public:
  /// 1 to 3; 0 until one is chosen.
  int selectedGrassLevel = 0;
  void SetGrassData(int level);
  /// Stamps the chosen level and its picture onto the cell.
  void InitializeGrassData(LE_TileData& tile);
};

}  // namespace mv::editor
