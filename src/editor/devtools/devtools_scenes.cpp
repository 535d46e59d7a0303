#include "editor/devtools/devtools_scenes.h"

#include "editor/devtools/level_cheats.h"

namespace mv::devtools {

// TODO(editor/devtools): the menu's panel of actions.
void AddMainMenuDevTools(Node&) {}

// TODO(editor/devtools): the test game's panel and the overlay.
void AddLevelDevTools(Node& root) { AddLevelCheats(root); }

}  // namespace mv::devtools
