#include "editor/devtools/devtools_scenes.h"

#include "editor/devtools/menu_cheats_panel.h"
#include "shell/main_menu/cheats_main_menu.h"

namespace mv::devtools {

void AddMainMenuDevTools(Node& root) {
  CheatsMainMenu& menu = CheatsMainMenu::Of(root);
  menu.Build(root);
  MenuCheatsPanel::Build(root, menu);
}

// TODO(editor/devtools): the level's cheat panel, the test game's panel and the overlay.
void AddLevelDevTools(Node&) {}

}  // namespace mv::devtools
