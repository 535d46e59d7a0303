// The settings' social button against a real server: the link's banner comes as the server takes
// the link, and the button turns green once the platform's update has answered.

#include "backend/online_game.h"
#include "backend/social/social_network_sdk.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/button_setup.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/popups/social_link_result.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"

namespace mv {
namespace {

using menu_taps::Shown;
using menu_taps::Tap;

// Plays a social link through the main menu's settings popup while the test decides when one of
// the server's replies arrives. The fixture registers the menu and an empty level scene and sets
// the player to level 40 before start-up. The test logs in, opens the settings, taps the button
// and looks at the state between the banner and the platform's update, then lets the reply
// through.
class SettingsSocialLink : public OnlineGame {
 protected:
  SettingsSocialLink() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    PlayerDataManager::Instance().SetPlayerLevel(40, false);
  }
  static const Node& Button() { return *Shown("SettingsPopup/SocialConnect"); }
};

TEST_F(SettingsSocialLink, TheBannerComesWithTheLinkAndTheButtonTurnsGreenWithThePlatformsUpdate) {
  StartUp();
  ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  // Answers the identity dialog at once with a new name, so that the later tap needs no typing. It
  // has to be in place before that tap.
  SocialNetworkSdk::Instance().identityDialog = [](auto choose) {
    choose(IdentityChoice{.newName = "Rowan", .password = "whiskers-at-noon"},
           [](std::string_view) {});
  };
  NoTimedEvents();
  TheWorld().LoadScene(scenes::kMainMenu);
  RunFor(3);
  Tap("SettingsButton");
  RunFor(1);
  ASSERT_EQ(Button().Require<MvButtonSetup>().buttonColor, ButtonColor::Blue);

  // Holding this reply back opens a gap in which the link is made but isFBLinked is still false,
  // so a button that turned green too early would show.
  network->withheldPath = "/v1/functions/UpdateLinkedDevice";
  Tap("SettingsPopup/SocialConnect");
  PopupHost& host = PopupHost::Of(*Shown("Popups"));
  TickUntil([&] { return SocialLinkResult::IsOpen(host); }, "the link's banner");
  EXPECT_FALSE(PlayerDataManager::Instance().isFBLinked);
  EXPECT_EQ(Button().Require<MvButtonSetup>().buttonColor, ButtonColor::Blue)
      << "green before the platform's update";

  network->withheldPath.clear();
  network->SendWithheld();
  TickUntil([] { return PlayerDataManager::Instance().isFBLinked; }, "the platform's update");
  RunFor(0.2f);
  EXPECT_EQ(Button().Require<MvButtonSetup>().buttonColor, ButtonColor::Green);
  EXPECT_EQ(Button().GetInChildren<Text>()->PlainText(), Localized("Button_Connected"));
}

}  // namespace
}  // namespace mv
