#include "editor/devtools/devtools_scenes.h"

#include "editor/devtools/cheats_controller.h"
#include "editor/devtools/level_cheats.h"

namespace mv::devtools {

// TODO(editor/devtools): the menu's panel of actions.
void AddMainMenuDevTools(Node&) {}

void AddLevelDevTools(Node& root) {
  AddLevelCheats(root);
  AddTestGameDevTools(root);
}

}  // namespace mv::devtools
