// The thirty looks of a block of ice, and the effect that goes with each. Thin ice, of level 1 or
// 2, shows what it holds.
#pragma once

#include <optional>
#include <string_view>

#include "board/records/board_types.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {

/// The look's number, which is also that of its effect in the pool. None for a level that ice does
/// not have, and for thin ice round a drop that has no frozen look.
std::optional<int> FindIceLook(int level, bool containsButterfly, DropType held);

/// Gives `block` the sprites of that look, in place of those it has.
void ShowIceLook(Node& block, int look);

/// The template of "ice/break". It stands in for the block, which hides while it is hit.
void BuildIceBreak(Node& effect, std::string_view name);

}  // namespace mv::BasicMatch3
