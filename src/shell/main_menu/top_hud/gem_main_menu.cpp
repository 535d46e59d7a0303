#include "shell/main_menu/top_hud/gem_main_menu.h"

namespace mv {

GemMainMenu& GemMainMenu::Create(Node& bar) { return bar.AddChild("Gems").Add<GemMainMenu>(); }

}  // namespace mv
