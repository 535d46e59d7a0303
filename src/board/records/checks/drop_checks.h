// The checks of the drops that a level places and draws, and of what feeds its spawners.
#pragma once

#include "board/records/checks/level_field.h"

namespace mv::BasicMatch3::checks {

/// For a drop that is put on the board as the level says.
void CheckPlacedDrop(const Field& at, const DropData& drop, const LevelData& level);

/// The chance tables, the limits and the spawners' patterns.
void CheckDropTables(const LevelData& level);

}  // namespace mv::BasicMatch3::checks
