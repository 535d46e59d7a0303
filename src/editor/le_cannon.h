// The cannon panel: the drop count of the cannon last placed or clicked.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_Cannon : public Component {
 public:
  /// Selects the cell and shows its drop count.
  void InitializeCannonData(LE_TileData& tile);
};

}  // namespace mv::editor
