// Which pair of drop limits a drop tool edits: the palette shows the pair when the tool is
// chosen, and the level settings store what was typed into it.
#pragma once

#include <array>

#include "editor/le_controller.h"

namespace mv::editor {

// Ties one tool to two int fields of the controller. The fields are held as pointers to members,
// not values, so the table can be built at compile time without a controller. A caller applies
// them to a live one, as in controller.*pair.board, to read or write the current number.
struct DropLimitPair {
  // The search key. It should occur once in the table, since the lookup stops at the first match
  // and a second row for the same tool would never be reached.
  ToolType tool;
  int LE_Controller::*board;
  int LE_Controller::*level;
};

// The array's length is deduced from the rows, so adding a tool needs no count to change. Levelled
// tools have one row for all their levels: fireflySingle, for example, shares one pair across
// levels 1 to 3.
inline constexpr std::array kDropLimitPairs{
    DropLimitPair{ToolType::dropPlaceRed, &LE_Controller::redBoardLimit,
                  &LE_Controller::redLevelLimit},
    DropLimitPair{ToolType::dropPlaceYellow, &LE_Controller::yellowBoardLimit,
                  &LE_Controller::yellowLevelLimit},
    DropLimitPair{ToolType::dropPlacePurple, &LE_Controller::purpleBoardLimit,
                  &LE_Controller::purpleLevelLimit},
    DropLimitPair{ToolType::dropPlaceBlue, &LE_Controller::blueBoardLimit,
                  &LE_Controller::blueLevelLimit},
    DropLimitPair{ToolType::dropPlaceTurquoise, &LE_Controller::turqouiseBoardLimit,
                  &LE_Controller::turqouiseLevelLimit},
    DropLimitPair{ToolType::dropPlaceGreen, &LE_Controller::greenBoardLimit,
                  &LE_Controller::greenLevelLimit},
    DropLimitPair{ToolType::dropPlaceSingleFirework, &LE_Controller::singleFWBoardLimit,
                  &LE_Controller::singleFWLevelLimit},
    DropLimitPair{ToolType::dropPlaceDoubleFireworkHorizontal,
                  &LE_Controller::doubleHorizontalFWBoardLimit,
                  &LE_Controller::doubleHorizontalFWLevelLimit},
    DropLimitPair{ToolType::dropPlaceDoubleFireworkVertical,
                  &LE_Controller::doubleVerticalFWBoardLimit,
                  &LE_Controller::doubleVerticalFWLevelLimit},
    DropLimitPair{ToolType::dropPlaceTripleFirework, &LE_Controller::tripleFWBoardLimit,
                  &LE_Controller::tripleFWLevelLimit},
    DropLimitPair{ToolType::dropPlaceDiscoBall, &LE_Controller::discoBallBoardLimit,
                  &LE_Controller::discoBallLevelLimit},
    DropLimitPair{ToolType::dropPlaceOwlEgg, &LE_Controller::owlEggBoardLimit,
                  &LE_Controller::ownEggLevelLimit},
    DropLimitPair{ToolType::emptyFlower, &LE_Controller::emptyFlowerBoardLimit,
                  &LE_Controller::emptyFlowerLevelLimit},
    DropLimitPair{ToolType::flower, &LE_Controller::flowerBoardLimit,
                  &LE_Controller::flowerLevelLimit},
    DropLimitPair{ToolType::fireflySingle, &LE_Controller::fireflySingleBoardLimit,
                  &LE_Controller::fireflySingleLevelLimit},
    DropLimitPair{ToolType::fireflyFour, &LE_Controller::fireflyFourBoardLimit,
                  &LE_Controller::fireflyFourLevelLimit},
    DropLimitPair{ToolType::cheese, &LE_Controller::cheeseBoardLimit,
                  &LE_Controller::cheeseLevelLimit},
};

/// The pair of a drop tool, or null for any other tool.
constexpr const DropLimitPair* DropLimitPairOf(ToolType tool) {
  // Iterates by reference because the address of the element is returned; a copy would be gone
  // once the function ends. The table has static storage, so the pointer stays valid.
  for (const DropLimitPair& pair : kDropLimitPairs) {
    if (pair.tool == tool) return &pair;
  }
  // Reached by tools without a row, such as tilePlace or dropPlaceRandom, so callers must test the
  // result before using it.
  return nullptr;
}

}  // namespace mv::editor
