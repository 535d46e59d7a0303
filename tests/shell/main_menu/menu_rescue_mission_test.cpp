// The rescue mission in the main menu: its panel from the start-up queue and from its button.

#include "engine/scene/world.h"
#include "events/model/timed_events.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "shell/main_menu/events/rescue_mission_symbol.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using menu_taps::PressBack;
using menu_taps::Shown;
using menu_taps::Tap;

class MenuRescueMission : public GameTest {
 protected:
  MenuRescueMission() {
    NoTimedEvents();
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    // Clear of the levels that bring a free booster, whose popup would come first.
    PlayerDataManager::Instance().SetPlayerLevel(31, false);
  }

  /// As the week's check would start it.
  static void RunMission(int progress) {
    const DateTime now = MVTimeManager::Instance().GetServerTime();
    PlayerDataManager::Instance().currentEvent = {{.eventType = MVEventType::RescueMission,
                                                   .startTime = now,
                                                   .endTime = now + 30h,
                                                   .currentProgress = progress,
                                                   .progressCaps = {2, 5, 9}}};
  }
  static void Enter() {
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(0.2f);
    if (!MainMenuSceneController::Current()) throw std::runtime_error("the menu did not load");
  }
  static bool AnyPopupOpen() { return PopupHost::Of(*Shown("Popups")).HasOpenPopups(); }

  /// A new mission's week at the menu's visit, with the hidden treasure waiting behind it in the
  /// start-up queue: the queue opens the mission's map first.
  TimedEvents& OpenTheQueuesMap() {
    RunMission(0);
    TimedEvents& events = TimedEvents::Instance();
    events.rescueMission.canShowRescueMission = true;
    events.rescueMission.EventStarted = true;
    events.hiddenTreasure.canShowHiddenTreasure = true;
    Enter();
    RunFor(2.5f);
    return events;
  }
};

// A new mission's week opens its map at the menu's visit; its close brings the menu back and lets
// the queue run on to what waits after it.
TEST_F(MenuRescueMission, TheQueueOpensANewMissionsMapAndItsCloseLetsTheQueueOn) {
  TimedEvents& events = OpenTheQueuesMap();
  ASSERT_NE(Shown("NormalPopup"), nullptr);
  EXPECT_FALSE(events.rescueMission.canShowRescueMission) << "shown once";
  EXPECT_TRUE(events.hiddenTreasure.canShowHiddenTreasure) << "the queue waits for the panel";
  Tap("PanelButton");
  RunFor(1.5f);
  EXPECT_EQ(Shown("RescueMissionPanel"), nullptr);
  EXPECT_FALSE(events.hiddenTreasure.canShowHiddenTreasure) << "the queue ran on";
  EXPECT_FALSE(AnyPopupOpen());
  EXPECT_FALSE(Shown("DisableClickObject3"));
}

// The back key closes the queue's map as its button does, and the queue goes on.
TEST_F(MenuRescueMission, TheBackKeyClosesTheQueuesMapAndTheQueueGoesOn) {
  TimedEvents& events = OpenTheQueuesMap();
  ASSERT_NE(Shown("NormalPopup"), nullptr);
  PressBack();
  RunFor(1.5f);
  EXPECT_EQ(Shown("RescueMissionPanel"), nullptr);
  EXPECT_FALSE(events.hiddenTreasure.canShowHiddenTreasure) << "the queue ran on";
}

// The button stands on the menu while the mission has steps to go, and opens the map over the
// menu's bars; the back key closes it and the bars come back.
TEST_F(MenuRescueMission, ItsButtonOpensTheMapWhileStepsAreLeft) {
  for (const int progress : {3, 9}) {
    RunMission(progress);
    Enter();
    RunFor(3);
    if (progress == 9) {
      EXPECT_EQ(Shown("RescueMissionButton"), nullptr) << "no button for a mission done";
      continue;
    }
    Tap("RescueMissionButton");
    RunFor(1.5f);
    ASSERT_NE(Shown("NormalPopup"), nullptr);
    EXPECT_TRUE(AnyPopupOpen());
    PressBack();
    RunFor(1.5f);
    EXPECT_EQ(Shown("RescueMissionPanel"), nullptr);
    EXPECT_FALSE(AnyPopupOpen());
    EXPECT_NE(Shown("RescueMissionButton"), nullptr);
  }
}

TEST(RescueMissionSymbol, TheButtonsClockStopsAtNothingLeft) {
  const std::pair<std::chrono::seconds, std::string> cases[] = {
      {5h + 3min + 9s, "05:03:09"},
      {23h + 59min + 59s, "23:59:59"},
      {0s, "00:00:00"},
      {-1s, "00:00:00"},
      {-26h, "00:00:00"},
  };
  for (const auto& [left, text] : cases) {
    EXPECT_EQ(RescueMissionSymbol::Caption(left), text) << left.count();
  }
}

}  // namespace
}  // namespace mv
