// Copying a spawner's settings from one cell to another with Control or Command and C or V: the 28
// chances of a special spawner, or the 16 drops with their levels of a pattern spawner, from the
// cell last clicked into the buffer, and from the buffer into the cell last clicked. The two parts
// of the buffer are kept apart: copying one kind leaves the other as it was.
#pragma once

#include <vector>

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_CopyPaste : public Component {
 public:
  // The special spawner's part, in whole percent, named as the cell's fields.
  int redRatio = 0, yellowRatio = 0, purpleRatio = 0, blueRatio = 0, turquoiseRatio = 0,
      greenRatio = 0;
  int singleFWRatio = 0, doubleHorizontalFWRatio = 0, doubleVerticalFWRatio = 0, tripleFWRatio = 0,
      discoBallRatio = 0;
  int owlEggRatio = 0;
  int flower1_1Ratio = 0, flower1_2Ratio = 0, flower1_3Ratio = 0, flower1_4Ratio = 0;
  int flowerEmpty1_1Ratio = 0, flowerEmpty1_2Ratio = 0, flowerEmpty1_3Ratio = 0,
      flowerEmpty1_4Ratio = 0;
  int firefly1_1Ratio = 0, firefly1_2Ratio = 0, firefly1_3Ratio = 0;
  int firefly2_1Ratio = 0, firefly2_2Ratio = 0, firefly2_3Ratio = 0;
  int cheese1Ratio = 0, cheese2Ratio = 0;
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
