// The acorn streak of a week's row, won level by level with the game started anew between them:
// each level reads the streak that the menu's scheduler found stored, and each win adds one.

#include <gmock/gmock.h>

#include "events/model/mv_game_event_manager.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

// Monday 1 January 2029 at noon on the server, within the streak's first row.
constexpr std::int64_t kMondayNoon = 1'861'977'600;

class AcornStreakAcrossRestarts : public LevelTest {};

TEST_F(AcornStreakAcrossRestarts, EachWinCountsOnceWhateverRestartsComeBetween) {
  session.Clock().Set(kMondayNoon);
  for (int win = 1; win <= 4; ++win) {
    Play(BoardPicture({"..1.."}));
    PlayerDataManager::Instance().SetPlayerLevel(45, false);
    // The menu's visit before the level.
    Level().GetNode().AddChild("Scheduler").Add<MVGameEventManager>().Init();
    Match3SceneGameEventController& events = *Level().gameEventController;
    events.InitAcornEvent();
    EXPECT_EQ(events.startAcornStreak, std::min(win - 1, 3)) << "win " << win;
    events.HandleAfterAcornThrowed(0);
    events.ProggressAcornStreak();
    EXPECT_EQ(MVGameEventLocalDatas::Load().acornStreak, std::min(win, 3)) << "win " << win;
    session.Quit();
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
