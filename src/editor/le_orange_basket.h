// The basket panel: the orange and cover counts of the basket last placed or clicked.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_OrangeBasket : public Component {
 public:
  /// Selects the cell and shows its orange and cover counts.
  void InitializeOrangeBasketData(LE_TileData& tile);
};

}  // namespace mv::editor
