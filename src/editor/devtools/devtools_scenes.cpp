#include "editor/devtools/devtools_scenes.h"

namespace mv::devtools {

// TODO(editor/devtools): the menu's panel of actions.
void AddMainMenuDevTools(Node&) {}

// TODO(editor/devtools): the level's cheat panel, the test game's panel and the overlay.
void AddLevelDevTools(Node&) {}

}  // namespace mv::devtools
