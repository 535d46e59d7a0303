// The acorn streak in the menu: its start popup from the start-up queue.

#include "engine/scene/world.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"

namespace mv {
namespace {

using menu_taps::Shown;
using menu_taps::Tap;

class MenuAcornStreak : public GameTest {
 protected:
  MenuAcornStreak() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    NoTimedEvents();
    const DateTime now = MVTimeManager::Instance().GetServerTime();
    // Set after NoTimedEvents() and before a test loads the menu, so this one streak is the event
    // list the menu starts with.
    PlayerDataManager::Instance().currentEvent = {{.eventType = MVEventType::Streak,
                                                   .startTime = now,
                                                   .endTime = now + std::chrono::days{2},
                                                   .progressCaps = {0}}};
    // As the week raises it when it starts a new streak.
    TimedEvents::Instance().acornStreak.canShowAcornEvent = true;
  }

  // Looks the host up anew on each call, because every Enter() loads another menu. Call it only
  // after Enter(): before that there is no current controller to dereference.
  static PopupHost& Host() { return PopupHost::Of(MainMenuSceneController::Current()->GetNode()); }

  // The last game counts as lost because the rate-us question follows a win and would otherwise
  // join the queue. The three seconds let the queue reach its first popup.
  static void Enter() {
    PlayerDataManager::Instance().SetPlayerLevel(40, false);
    PlayerDataManager::Instance().hasWonLastGame = false;
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(3);
  }
};

TEST_F(MenuAcornStreak, TheStartPopupComesOnceAndItsCloseHandsTheQueueOnAsItShrinks) {
  MainMenuAnimationController::GemGiftAmount() = 25;
  Enter();
  ASSERT_NE(Shown("AcornTreeStartPopup"), nullptr);
  EXPECT_EQ(Shown("AdminGiftPopup"), nullptr) << "the queue waits for the streak's popup";
  // Showing the popup uses up the flag, which is why the second Enter() below announces nothing.
  EXPECT_FALSE(TimedEvents::Instance().acornStreak.canShowAcornEvent);

  Tap("AcornTreeStartPopup/LetsGo");
  // The tap is 0.3 seconds old here and the popup is still on its way out; by 1.8 seconds the gift
  // must have followed it.
  RunFor(0.3f);
  EXPECT_NE(Host().Backdrop(), nullptr) << "the backdrop stays for the next entry";
  RunFor(1.5f);
  EXPECT_EQ(Shown("AcornTreeStartPopup"), nullptr);
  EXPECT_NE(Shown("AdminGiftPopup"), nullptr) << "the queue stalled";

  Enter();
  EXPECT_EQ(Shown("AcornTreeStartPopup"), nullptr) << "one streak, one announcement";
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// With no gem gift set, nothing follows the streak's popup, so the backdrop that stayed in the
// test above must go here.
TEST_F(MenuAcornStreak, TheLastPopupOfTheQueueLetsTheBackdropGo) {
  Enter();
  ASSERT_NE(Shown("AcornTreeStartPopup"), nullptr);
  Tap("AcornTreeStartPopup/LetsGo");
  RunFor(1.5f);
  EXPECT_EQ(Shown("AcornTreeStartPopup"), nullptr);
  EXPECT_EQ(Host().Backdrop(), nullptr);
  EXPECT_FALSE(Host().HasOpenPopups());
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv
