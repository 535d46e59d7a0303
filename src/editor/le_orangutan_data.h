// The orangutan panel: the settings of the orangutan last placed or clicked.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_OrangutanData : public Component {
 public:
  /// Selects the head cell and shows its settings.
  void InitializeOrangutanData(LE_TileData& tile);
};

}  // namespace mv::editor
