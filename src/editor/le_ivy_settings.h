// The ivy panel: the level the ivy tool stamps onto the cells.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_IvySettings : public Component {
 public:
  /// 1 to 2; 0 until one is chosen.
  int selectedIvyLevel = 0;
  void SetIvyData(int level);
  /// Stamps the chosen level and its picture onto the cell.
  void InitializeIvyData(LE_TileData& tile);
};

}  // namespace mv::editor
