// The checks of a level's tutorial steps: each must be something that the player can do.
#pragma once

#include "board/records/checks/level_field.h"

namespace mv::BasicMatch3::checks {

void CheckTutorialSteps(const LevelData& level);

}  // namespace mv::BasicMatch3::checks
