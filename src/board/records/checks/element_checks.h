// The checks of what stands on the board: obstacles, creatures and collectors.
#pragma once

#include "board/records/checks/level_field.h"

namespace mv::BasicMatch3::checks {

void CheckElements(const LevelData& level);

}  // namespace mv::BasicMatch3::checks
