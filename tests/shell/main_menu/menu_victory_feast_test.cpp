// The fest's popup on the main menu: its symbol while it runs, its start and end windows from the
// start-up queue, once each, and its hand-back to the level-enter popup.

#include <gmock/gmock.h>

#include "events/model/timed_events.h"
#include "events/victory_feast/victory_feast_popup.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/buttons.h"
#include "level_entry/level_enter_popup.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using menu_taps::Shown;
using menu_taps::Tap;

class MenuVictoryFeast : public GameTest {
 protected:
  MenuVictoryFeast() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    PlayerDataManager::Instance().SetPlayerLevel(22, false);
  }

  /// The feast running at that stage; past its last chest at level 3.
  static void RunFeast(int level, int progress) {
    PlayerDataManager::Instance().currentEvent = {
        {.eventType = MVEventType::VictoryOrFireworkFest,
         .endTime = MVTimeManager::Instance().GetServerTime() + 30h,
         .currentProgress = progress,
         .progressCaps = {50, 150, 300},
         .currentLevel = level}};
  }

  MainMenuSceneController& Enter() {
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(4);
    if (Shown("Claim")) {
      Tap("Claim");
      RunFor(2);
    }
    MainMenuSceneController* menu = MainMenuSceneController::Current();
    if (!menu) throw std::runtime_error("the menu did not load");
    return *menu;
  }
};

TEST_F(MenuVictoryFeast, TheEndWindowShowsOnceAtTheNextVisit) {
  RunFeast(3, 0);
  TimedEvents::Instance().victoryFeast.canShowVictoryFeastEndPopup = true;
  Enter();
  ASSERT_TRUE(Shown("VictoryFeastPopup"));
  EXPECT_TRUE(Shown("VictoryFeastPopup/EndWindow"));
  EXPECT_FALSE(Shown("FestButton")) << "a fest past its last chest has no symbol";
  Tap("EndWindow/Okay");
  RunFor(2);
  EXPECT_FALSE(Shown("VictoryFeastPopup"));

  Enter();
  RunFor(2);
  EXPECT_FALSE(Shown("VictoryFeastPopup")) << "the end window came twice";
}

TEST_F(MenuVictoryFeast, TheStartPopupComesOnceAndTheSymbolOpensItAgain) {
  RunFeast(0, 0);
  TimedEvents::Instance().victoryFeast.canShowVictoryFeastEvent = true;
  Enter();
  ASSERT_TRUE(Shown("VictoryFeastPopup/NormalWindow"));
  Tap("VictoryFeastPopup/Frame/CloseButton");
  RunFor(2);
  EXPECT_FALSE(Shown("VictoryFeastPopup"));

  Enter();
  RunFor(2);
  EXPECT_FALSE(Shown("VictoryFeastPopup")) << "the start popup came twice";
  Tap("FestButton");
  RunFor(1);
  EXPECT_TRUE(Shown("VictoryFeastPopup/NormalWindow"));
}

// Opened from the level-enter popup's badge, the fest's popup closes back to it.
TEST_F(MenuVictoryFeast, FromTheLevelEnterBadgeItClosesBackToTheLevelEnterPopup) {
  RunFeast(1, 20);
  MainMenuSceneController& menu = Enter();
  Tap("Tabs/Play");
  RunFor(2);
  ASSERT_TRUE(menu.levelEnterPopup->IsShown());
  Tap("VictoryFeastBadge/LevelEnterButton");
  RunFor(1);
  ASSERT_TRUE(Shown("VictoryFeastPopup"));
  EXPECT_FALSE(menu.levelEnterPopup->IsShown());
  Tap("VictoryFeastPopup/Frame/CloseButton");
  RunFor(1);
  EXPECT_FALSE(Shown("VictoryFeastPopup"));
  EXPECT_TRUE(menu.levelEnterPopup->IsShown());
}

// A close that comes while the popup is still growing in is refused, yet it is reported as every
// close is, and the level-enter popup that opened it comes back 0.4 s later all the same.
TEST_F(MenuVictoryFeast, AFromTheLevelEnterBadgeCloseThatTheGuardRefusesIsReportedAndLeadsBack) {
  std::vector<std::string> reports;
  const LogListener listener{[&reports](LogLevel, std::string_view line) {
    if (line.find("feast_event_popup_closed") != std::string_view::npos) reports.emplace_back(line);
  }};
  RunFeast(1, 20);
  MainMenuSceneController& menu = Enter();
  Tap("Tabs/Play");
  RunFor(2);
  Tap("VictoryFeastBadge/LevelEnterButton");
  const auto shows = [] { return Shown("VictoryFeastPopup") != nullptr; };
  for (int tick = 0; tick < 60 && !shows(); ++tick) RunFor(1 / 60.f);
  ASSERT_TRUE(shows());
  VictoryFeastPopup& popup = *menu.mmpcRef->victoryFeastPopupGO;
  popup.closeButton->Click();
  EXPECT_THAT(reports, ::testing::SizeIs(1)) << "the refused close";
  RunFor(0.35f);
  EXPECT_TRUE(Shown("VictoryFeastPopup")) << "the close was refused";
  EXPECT_FALSE(menu.levelEnterPopup->IsShown());
  RunFor(0.1f);
  EXPECT_TRUE(menu.levelEnterPopup->IsShown()) << "0.4 s after the refused close";

  popup.closeButton->Click();
  RunFor(1);
  EXPECT_THAT(reports, ::testing::SizeIs(2));
  EXPECT_FALSE(Shown("VictoryFeastPopup"));
  EXPECT_TRUE(menu.levelEnterPopup->IsShown());
}

}  // namespace
}  // namespace mv
