// The ice panel: the level the ice tool stamps onto the cells.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_IceSettings : public Component {
 public:
  /// 1 to 6; 0 until one is chosen.
  int selectedIceLevel = 0;
  void SetIceData(int level);
  /// Stamps the chosen level and its picture onto the cell.
  void InitializeIceData(LE_TileData& tile);
};

}  // namespace mv::editor
