// The fest's popup on the main menu: its symbol while it runs, its start and end windows from the
// start-up queue, once each, and its hand-back to the level-enter popup.

#include "events/model/timed_events.h"
#include "events/victory_feast/victory_feast_popup.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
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

}  // namespace
}  // namespace mv
