// Copying a spawner's settings from one cell to another with Control or Command and C or V: the 28
// chances of a special spawner, or the 16 drops with their levels of a pattern spawner, from the
// cell last clicked into the buffer, and from the buffer into the cell last clicked. The two parts
// of the buffer are kept apart: copying one kind leaves the other as it was.
#pragma once

#include <vector>

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

/// The special spawner's part is the buffer's `SpecialSpawnerRatios`.
class LE_CopyPaste : public Component, public SpecialSpawnerRatios {
 public:
  // The pattern spawner's part; made empty as the component starts.
  std::vector<DropType> pattern16Drops;
  std::vector<int> pattern16DropsLevels;

  /// The cell last clicked.
  Ref<LE_TileData> currentTile;
  int currentTileIndex = -1;
  /// Control or Command is held: the palette's keys rest meanwhile.
  bool cmdPressed = false;

  void OnStart() override;
  /// The keys: a modifier going down holds the mode, C copies, V pastes, any modifier going up
  /// ends it.
  void Update() override;

  /// The current cell's settings into the buffer, by its kind of spawner.
  void Copy();
  /// The buffer into the current cell, by its kind of spawner, whose marker and panel then show
  /// the pasted settings. The pattern's type is not part of it.
  void Paste();
};

}  // namespace mv::editor
