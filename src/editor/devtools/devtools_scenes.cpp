/*
 * Hangs developer panels on the root of a built scene; for the main menu, the menu object is built
 * before the panel that is given it.
 */
#include "editor/devtools/devtools_scenes.h"

#include "editor/devtools/cheats_controller.h"
#include "editor/devtools/level_cheats.h"
#include "editor/devtools/menu_cheats_panel.h"
#include "shell/main_menu/cheats_main_menu.h"

namespace mv::devtools {

void AddMainMenuDevTools(Node& root) {
  CheatsMainMenu& menu = CheatsMainMenu::Of(root);
  menu.Build(root);
  MenuCheatsPanel::Build(root, menu);
}

void AddLevelDevTools(Node& root) {
  AddLevelCheats(root);
  AddTestGameDevTools(root);
}

}  // namespace mv::devtools
