#include <gmock/gmock.h>

#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/summary/summary_event_panels.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
MVGameEventLocalDatas Stored() { return MVGameEventLocalDatas::Load(); }

class SummaryFestChest : public LevelTest {
 protected:
  Match3SceneGameEventController& Events() const { return *Level().gameEventController; }
  void Run(std::vector<MVGameEvent> events) {
    Player().currentEvent = std::move(events);
    Events().InitVictoryFeastOrFirework();
    Events().InitHiddenTreasure();
  }
  static MVGameEvent Fest(int progress) {
    return {.eventType = MVEventType::VictoryOrFireworkFest,
            .currentProgress = progress,
            .progressCaps = {50, 150, 300}};
  }
  static MVGameEvent Treasure(int progress) {
    return {.eventType = MVEventType::HiddenTreasure,
            .currentProgress = progress,
            .progressCaps = {50, 150, 250}};
  }
};

// A level that wins a stage of two events opens one event chest, of the level written last, and
// each event's stage still moves on; a stage that was not won keeps its progress.
TEST_F(SummaryFestChest, TwoEventsWonInOneLevelGiveOneChestAndBothStagesMoveOn) {
  Play(BoardPicture({"..1.."}));
  Run({Fest(0), Treasure(249)});
  Events().tempFestEvent.currentProgress = 50;
  Events().HiddenTreasureTrimExtraProggress();
  Events().VictoryFeastTrimExtraProggress();
  ShowEventPanels(*Level().canvas, Events());
  EXPECT_TRUE(Events().canGiveChestReward);
  EXPECT_EQ(Events().chestLevel, 1);
  EXPECT_EQ(Stored().victoryFeastLevel, 1);
  EXPECT_EQ(Stored().victoryFeastProgress, 0);
  EXPECT_EQ(Stored().hiddenTreasureLevel, 1);
  EXPECT_EQ(Stored().hiddenTreasureProgress, 0);
}

TEST_F(SummaryFestChest, TheTreasuresChestLeavesTheFestsProgressAlone) {
  Play(BoardPicture({"..1.."}));
  Run({Fest(20), Treasure(249)});
  Events().tempFestEvent.currentProgress = 30;
  Events().HiddenTreasureTrimExtraProggress();
  ShowEventPanels(*Level().canvas, Events());
  EXPECT_TRUE(Events().canGiveChestReward);
  EXPECT_EQ(Stored().victoryFeastLevel, 0);
  EXPECT_EQ(Stored().victoryFeastProgress, 30);
  EXPECT_EQ(Stored().hiddenTreasureLevel, 1);
}

}  // namespace
}  // namespace mv::BasicMatch3
