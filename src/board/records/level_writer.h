// The text of a level's file, as the campaign ships it: one line for each key, with what has its
// default value left out.
#pragma once

#include <string>

#include "board/records/level_data.h"

namespace mv::BasicMatch3 {

/// A line for each key, with what has its default value left out. It reads back to the same level.
std::string LevelText(const LevelData& level);

}  // namespace mv::BasicMatch3
