#include <gmock/gmock.h>

#include <map>

#include "engine/ui/rect_transform.h"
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
  Events().CommitWin();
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
  Events().CommitWin();
  ShowEventPanels(*Level().canvas, Events());
  EXPECT_TRUE(Events().canGiveChestReward);
  EXPECT_EQ(Stored().victoryFeastLevel, 0);
  EXPECT_EQ(Stored().victoryFeastProgress, 30);
  EXPECT_EQ(Stored().hiddenTreasureLevel, 1);
}

// The badge of the running kind slides in from the right; the treasure's stands two units higher
// while a rescue mission runs beside it.
TEST_F(SummaryFestChest, TheRunningKindsBadgeSlidesInToItsPlace) {
  const MVGameEvent rescue{.eventType = MVEventType::RescueMission, .progressCaps = {2, 5, 9}};
  const struct {
    const char* name;
    int festKind;
    std::vector<MVGameEvent> running;
    const char* badge;
  } cases[] = {
      {"feast", 0, {Fest(10)}, "VictoryFeastBadge"},
      {"festival", 1, {Fest(10)}, "FireworkFestBadge"},
      {"treasure", 0, {Treasure(10)}, "HiddenTreasureBadge"},
      {"treasure and rescue", 0, {Treasure(10), rescue}, "HiddenTreasureBadge"},
  };
  std::map<std::string, float> restsAt;
  for (const auto& c : cases) {
    Play(BoardPicture({"..1.."}));
    TimedEvents::Instance().victoryFeast.feastOrFireworkKind = c.festKind;
    Run(c.running);
    Node& stage = Level().canvas->AddChild("Stage");
    ShowEventPanels(stage, Events());
    Node* badge = stage.Find(c.badge);
    ASSERT_TRUE(badge) << c.name;
    const int festAndTreasureBadges = (stage.Find("VictoryFeastBadge") != nullptr) +
                                      (stage.Find("FireworkFestBadge") != nullptr) +
                                      (stage.Find("HiddenTreasureBadge") != nullptr);
    EXPECT_EQ(festAndTreasureBadges, 1) << c.name << ": one badge only";
    const float start = badge->LocalPosition().x;
    session.Wait(1.2f);
    EXPECT_FLOAT_EQ(badge->LocalPosition().x, start - 800) << c.name << " slides in from the right";
    restsAt[c.name] = badge->LocalPosition().y;
  }
  EXPECT_FLOAT_EQ(restsAt["treasure and rescue"] - restsAt["treasure"], 200);
}

// A fest begun before the treasure's row opened still runs beside the treasure: both badges slide
// in side by side, each clear of the other, on one line, which a rescue mission lifts with the
// treasure's.
TEST_F(SummaryFestChest, AFestAndATreasureRunningTogetherStandSideBySide) {
  const MVGameEvent rescue{.eventType = MVEventType::RescueMission, .progressCaps = {2, 5, 9}};
  for (const bool withRescue : {false, true}) {
    Play(BoardPicture({"..1.."}));
    TimedEvents::Instance().victoryFeast.feastOrFireworkKind = 0;
    std::vector<MVGameEvent> running{Fest(10), Treasure(10)};
    if (withRescue) running.push_back(rescue);
    Run(running);
    Node& stage = Level().canvas->AddChild("Stage");
    ShowEventPanels(stage, Events());
    Node* fest = stage.Find("VictoryFeastBadge");
    Node* treasure = stage.Find("HiddenTreasureBadge");
    ASSERT_TRUE(fest && treasure) << withRescue;
    session.Wait(1.2f);
    const Rect festRect = fest->Require<RectTransform>().WorldRect();
    const Rect treasureRect = treasure->Require<RectTransform>().WorldRect();
    EXPECT_LE(festRect.max.x, treasureRect.min.x) << "with rescue " << withRescue;
    EXPECT_FLOAT_EQ(treasure->LocalPosition().y, fest->LocalPosition().y) << withRescue;
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
