// Looks into the running game.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace mv::playtest {

using Json = nlohmann::ordered_json;

/// The scene, the level, the preferences (stored records as JSON, not as text) and the visible
/// texts by the names of their nodes.
Json GameState();

/// The fortune tower's run: its floor, what the player may do, the cards on the table, the earned
/// strip and the floor counter. Null while the tower is closed.
Json TowerState();

/// One line for each visible node, with its text and its rectangle on the screen.
std::string VisibleTree();

/// One line for each visible text that does not fit its box at its smallest size, or had a word
/// cut: its path, its text and its box on the screen. Empty when every text fits.
std::string UnfitTexts();

/// The last visible node of that name, or whose path ends that way ("Popup/Close"); null if
/// there is none.
Node* FindVisibleNode(std::string_view name);
/// The same; throws if there is none.
Node& VisibleNode(std::string_view name);

/// In pixels of the virtual screen. A node that has no size gives a point.
Rect ScreenRectOf(const Node& node);

}  // namespace mv::playtest
