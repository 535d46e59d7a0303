// The text of a level's file.
#pragma once

#include <string>

#include "board/records/level_data.h"

namespace mv::levelgen {

/// A line for each key, with what has its default value left out.
std::string LevelText(const BasicMatch3::LevelData& level);

}  // namespace mv::levelgen
