// Copying a spawner's settings from one cell to another with Control or Command and C or V.
#pragma once

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_CopyPaste : public Component {
 public:
  /// Control or Command is held: the palette's keys rest meanwhile.
  bool cmdPressed = false;
  /// The cell last clicked.
  Ref<LE_TileData> currentTile;
  int currentTileIndex = -1;

  void Update() override;
};

}  // namespace mv::editor
