// The two levels a new board starts from: one 8 x 8 board, and a multiboard of four 8 x 8 zones on
// the 30 x 30 grid.
#pragma once

#include "board/records/level_data.h"

namespace mv::editor {

BasicMatch3::LevelData SmallBoardTemplate();
BasicMatch3::LevelData MultiboardTemplate();
/// The multiboard's from 10 columns on.
BasicMatch3::LevelData TemplateFor(int columns);

}  // namespace mv::editor
