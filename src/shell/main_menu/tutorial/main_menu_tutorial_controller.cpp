#include "shell/main_menu/tutorial/main_menu_tutorial_controller.h"

namespace mv {

MainMenuTutorialController& MainMenuTutorialController::Create(Node& canvas) {
  return canvas.AddChild("MainMenuTutorial").Add<MainMenuTutorialController>();
}

}  // namespace mv
