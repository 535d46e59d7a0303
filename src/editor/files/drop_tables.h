// The rows by which the editor turns its chance inputs and drop limits into a level's lists and
// back: the 28 chances of the normal spawners (the controller's percent inputs) and of each special
// spawner (the cell's whole percents), and the 17 drop limits. A row's level of -1 stands for a
// drop without levels; such a row takes the drop of any level as it loads.
#pragma once

#include <array>

#include "editor/le_controller.h"
#include "editor/le_tile_data.h"

namespace mv::editor {

struct ChanceRow {
  BasicMatch3::DropType dropType;
  int level;
  Ref<TextField> LE_Controller::*input;
  int LE_TileData::*cellRatio;
};

struct LimitRow {
  BasicMatch3::DropType dropType;
  int level;
  int LE_Controller::*board;
  int LE_Controller::*levelLimit;
};

/// In the order a save writes them.
extern const std::array<ChanceRow, 28> kChanceRows;
extern const std::array<LimitRow, 17> kLimitRows;

/// The row of a drop, or null for one that the editor has no input for.
const ChanceRow* ChanceRowOf(const BasicMatch3::DropData& drop);
/// By drop type alone, whatever the level.
const LimitRow* LimitRowOf(BasicMatch3::DropType dropType);

}  // namespace mv::editor
