// Commands that open the main menu's popups as the buttons that lead to them would, for popups
// whose button stands on a screen the tool cannot reach yet.

#include <map>

#include "playtest/script.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv::playtest {
namespace {

using Show = void (MainMenuPopupController::*)();

const std::map<std::string, Show, std::less<>> kShows{
    {"EditProfilePopup", &MainMenuPopupController::ShowEditProfilePopup},
    {"EnterYourNamePopup", &MainMenuPopupController::ShowEnterYourNamePopup},
};

void Open(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  const auto show = kShows.find(name);
  if (show == kShows.end()) throw std::invalid_argument("the menu has no popup " + name);
  session.Running();
  MainMenuSceneController* menu = MainMenuSceneController::Current();
  if (!menu || !menu->mmpcRef) throw std::runtime_error("the main menu is not running");
  (menu->mmpcRef.Get()->*show->second)();
  session.Tick();
}

}  // namespace

std::vector<Command> MenuCommands() { return {{"open POPUP", Open}}; }

}  // namespace mv::playtest
