// Commands that open the main menu's popups as the buttons that lead to them would, for popups
// whose button stands on a screen the tool cannot reach yet, and that run the developer's cheats.

#include <functional>
#include <map>

#include "backend/playfab_profile.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "playtest/script.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/popups/account_select_popup.h"
#include "shell/popups/social_link_result.h"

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
    // The friends not asked for a life today, as its show call opens it.
    {"FacebookFriendsPopup",
     [](MainMenuSceneController& menu) { menu.mmpcRef->ShowFacebookFriendsPopup(); }},
    {"AcornTreeStartPopup",
     [](MainMenuSceneController& menu) { menu.mmpcRef->ShowAcornTreeStartPopup(); }},
    // The developer's five-minute adventurer pack, opened from its button.
    {"AdventurerPackPopup",
     [](MainMenuSceneController& menu) {
       MainMenuEventController& events = *menu.mmecRef;
       events.EnableSOAPForCheat();
       events.CheckSOAPButtonShow();
       events.ShowSpecialOfferAdventurerPackPopup(true);
     }},
    // As the server's switch would start cat day, with a day and four hours left.
    {"CatDayPopup",
     [](MainMenuSceneController& menu) {
       PlayfabProfile& profile = PlayfabProfile::Instance();
       profile.isCatOfferActive = 1;
       profile.catDayOfferEnd = MVTimeManager::Instance().GetServerTime() + std::chrono::hours(28);
       menu.mmecRef->CanShowCatDayPopup();
       menu.mmecRef->ShowCatDayPopup(true);
     }},
    // As the server's switch would start the seasonal offer, with a day and four hours left.
    {"HalloweenPopup",
     [](MainMenuSceneController& menu) {
       PlayfabProfile& profile = PlayfabProfile::Instance();
       profile.isBlackFridayOfferActive = 1;
       profile.seasonalOfferEnd =
           MVTimeManager::Instance().GetServerTime() + std::chrono::hours(28);
       menu.mmpcRef->CanShowHalloweenPopup();
       menu.mmpcRef->ShowHalloweenPopup();
     }},
    // As Play finds the content of the player's level missing, with and without a connection.
    {"BundleRequiredPopup",
     [](MainMenuSceneController& menu) { menu.mmpcRef->ShowBundleRequiredPopup(false); }},
    {"BundleErrorPopup",
     [](MainMenuSceneController& menu) { menu.mmpcRef->ShowBundleErrorPopup(); }},
    // A link from the settings that finds another account on the server, and a link's outcome.
    {"AccountSelectPopup",
     [](MainMenuSceneController& menu) {
       AccountSelectPopup::Show(*menu.mmpcRef->host, *menu.mmpcRef, 120, 40, 950, 85, {});
     }},
    {"SocialLinkResultPopup",
     [](MainMenuSceneController& menu) { SocialLinkResult::Open(*menu.mmpcRef->host, true); }},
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

// The developer's cheats of the menu's event controller, by their names.
const std::map<std::string, std::function<void(MainMenuEventController&)>, std::less<>> kCheats{
    {"DailyGiftCheatOpen", [](MainMenuEventController& events) { events.DailyGiftCheatOpen(); }},
    {"CheatEnableDailyGiftButton",
     [](MainMenuEventController& events) { events.CheatEnableDailyGiftButton(); }},
};

void Cheat(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  const auto cheat = kCheats.find(name);
  if (cheat == kCheats.end()) throw std::invalid_argument("the menu has no cheat " + name);
  session.Running();
  MainMenuSceneController* menu = MainMenuSceneController::Current();
  if (!menu || !menu->mmecRef) throw std::runtime_error("the main menu is not running");
  cheat->second(*menu->mmecRef);
  session.Tick();
}

/// As the week's check would start it: a rescue mission at that progress, with a day and six
/// hours left on the server's clock. The menu's next build shows it.
void RunRescueMission(Session& session, Arguments& arguments) {
  const int progress = arguments.Next<int>();
  session.Running();
  PlayerDataManager& player = PlayerDataManager::Instance();
  std::erase_if(player.currentEvent, [](const MVGameEvent& event) {
    return event.eventType == RescueMissionEvent::kType;
  });
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  player.currentEvent.push_back({.eventType = RescueMissionEvent::kType,
                                 .startTime = now,
                                 .endTime = now + std::chrono::hours(30),
                                 .currentProgress = progress,
                                 .progressCaps = {2, 5, 9}});
  player.SaveRescueMissionEvent();
  TimedEvents::Instance().rescueMission.EventStarted = true;
}

}  // namespace

std::vector<Command> MenuCommands() {
  return {{"open POPUP", Open}, {"cheat NAME", Cheat}, {"rescue PROGRESS", RunRescueMission}};
}

}  // namespace mv::playtest
