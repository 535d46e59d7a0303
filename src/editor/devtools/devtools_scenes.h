// Developer mode's tools, hung on the scenes that the game builds without knowing of them: the
// menu's cheat panel, the level's cheat panel, the test game's panel and the board's overlay.
#pragma once

namespace mv {
class Node;
}

namespace mv::devtools {

/// The main menu's scene, built, gets the panel of actions that its cheat button opens.
void AddMainMenuDevTools(Node& root);
/// The level's scene, built, gets the developers' panel, the editor test game's panel when it
/// plays the editor's level, and the tile-value overlay when the settings ask for it.
void AddLevelDevTools(Node& root);

}  // namespace mv::devtools
