// Commands that open the main menu's popups as the buttons that lead to them would, for popups
// whose button stands on a screen the tool cannot reach yet.

#include <functional>
#include <map>

#include "playtest/script.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv::playtest {
namespace {

using Show = std::function<void(MainMenuSceneController&)>;

const std::map<std::string, Show, std::less<>> kShows{
    {"EditProfilePopup",
     [](MainMenuSceneController& menu) { menu.mmpcRef->ShowEditProfilePopup(); }},
    {"EnterYourNamePopup",
     [](MainMenuSceneController& menu) { menu.mmpcRef->ShowEnterYourNamePopup(); }},
    // As a purchase of half an hour of unlimited lives would bring it.
    {"InfLifeGiftPopup",
     [](MainMenuSceneController& menu) {
       menu.mmpcRef->purchaseGiftInfLives = 30;
       menu.mmpcRef->purchaseGiftInfLivesMinutes = 30;
       menu.mmpcRef->ShowInfLivePopup();
     }},
    // Nothing in the menu opens it yet: a video not watched to its end, for a life or a booster.
    {"VideoTryLifePopup",
     [](MainMenuSceneController& menu) {
       menu._videoRewardType = 1;
       menu.mmpcRef->ShowVideoTryPopup();
     }},
    {"VideoTryBoosterPopup",
     [](MainMenuSceneController& menu) {
       menu._videoRewardType = 3;
       menu.mmpcRef->ShowVideoTryPopup();
     }},
};

void Open(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  const auto show = kShows.find(name);
  if (show == kShows.end()) throw std::invalid_argument("the menu has no popup " + name);
  session.Running();
  MainMenuSceneController* menu = MainMenuSceneController::Current();
  if (!menu || !menu->mmpcRef) throw std::runtime_error("the main menu is not running");
  show->second(*menu);
  session.Tick();
}

}  // namespace

std::vector<Command> MenuCommands() { return {{"open POPUP", Open}}; }

}  // namespace mv::playtest
