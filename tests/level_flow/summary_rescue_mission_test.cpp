#include "battle/health_manager.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "events/model/rescue_mission_event.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_badge.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "level_flow/level_summary.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/summary/summary_event_panels.h"
#include "platform/platform.h"
#include "play/game_scene_controller.h"
#include "play/success_sequence.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "support/board_picture.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

/// As the week's check would start it, from the progress stored so far.
void RunMission(int progress) {
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  Player().currentEvent = {{.eventType = MVEventType::RescueMission,
                            .startTime = now,
                            .endTime = now + std::chrono::hours(30),
                            .currentProgress = progress,
                            .progressCaps = {2, 5, 9}}};
  Player().SaveRescueMissionEvent();
}

int Progress() { return Player().GetGameEventByType(MVEventType::RescueMission).currentProgress; }

class SummaryRescueMission : public LevelTest {
 protected:
  LevelSummary& Summary() const { return *Level().success.summary; }

  void StartLevel() {
    Player().SetPlayerLevel(30, false);
    LevelData board = BoardPicture({"..1.."});
    board.movesCount = 3;
    Play(std::move(board));
  }
  void WinLevel() {
    DoubleTap(2);
    for (int zone = 1; zone <= kRatCount; ++zone) {
      Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
    }
    WaitUntil([this] { return Summary().AwaitsTap(); }, 40);
  }
};

// Played for real: the level's start and win move the count, and the summary's badge counts the
// win, reaching a checkpoint opens its chest after the tap, and the first win after a loss does
// not count.
TEST_F(SummaryRescueMission, AWonLevelCountsOnTheSummaryAndAtACheckpointItsChestOpens) {
  const struct {
    const char* name;
    int progress, rescueCount;
    int after;
    bool chest;
  } cases[] = {
      {"a step", 3, 1, 4, false},
      {"the first checkpoint", 1, 1, 2, true},
      // The loss has taken it back to its checkpoint already.
      {"the first win after a loss", 2, 0, 2, false},
  };
  for (const auto& c : cases) {
    session.Running();
    Prefs().SetInt(RescueMissionEvent::kRescueCountKey, c.rescueCount);
    RunMission(c.progress);
    StartLevel();
    RunMission(c.progress);
    WinLevel();
    EXPECT_EQ(Progress(), c.after) << c.name;
    EXPECT_EQ(MVGameEventLocalDatas::Load().rescueMissionProgress, c.after) << c.name;
    EXPECT_EQ(Prefs().GetInt(RescueMissionEvent::kRescueCountKey), 1) << c.name;
    EXPECT_NE(Summary().GetNode().GetInChildren<RescueMissionBadge>(), nullptr) << c.name;
    const Match3SceneGameEventController& events = *Level().gameEventController;
    EXPECT_EQ(events.canGiveChestReward, c.chest) << c.name;
    if (c.chest) {
      EXPECT_EQ(events.chestLevel, 1) << c.name;
      session.Tap(TheScreen().Size() / 2.f);
      WaitUntil(
          [this] {
            for (auto* screen : Summary().GetNode().GetAllInChildren<NewChestAnimController>()) {
              if (screen->GetNode().IsActiveSelf()) return screen->chestType == ChestType::Chest1;
            }
            return false;
          },
          10);
    }
  }
}

// One event chest opens for a level, of the level written last: the rescue mission's step comes
// after the fest's and the treasure's, so its checkpoint's chest is the one that opens.
TEST_F(SummaryRescueMission, TheRescuesCheckpointChestIsWrittenAfterTheOtherEvents) {
  const struct {
    const char* name;
    int progress;
    bool earlierChest;
    int chestLevel;
  } cases[] = {
      {"the rescue's chest alone", 1, false, 1},
      {"over another event's chest", 4, true, 2},
      {"no checkpoint: the other event's chest stays", 3, true, 3},
  };
  for (const auto& c : cases) {
    Play(BoardPicture({"..1.."}));
    RunMission(c.progress);
    Prefs().SetInt(RescueMissionEvent::kRescueCountKey, 1);
    Match3SceneGameEventController& events = *Level().gameEventController;
    events.canGiveChestReward = c.earlierChest;
    events.chestLevel = c.earlierChest ? 3 : 0;
    events.CommitWin();
    ShowEventPanels(*Level().canvas, events);
    EXPECT_TRUE(events.canGiveChestReward) << c.name;
    EXPECT_EQ(events.chestLevel, c.chestLevel) << c.name;
  }
}

// A loss in a week without a mission is forgotten by the next win, so that a mission that starts
// later counts its first win.
TEST_F(SummaryRescueMission, WithoutAMissionAWinSetsTheCountBackToOne) {
  session.Running();
  Prefs().SetInt(RescueMissionEvent::kRescueCountKey, 0);
  Prefs().Commit();
  StartLevel();
  Player().currentEvent.clear();
  ASSERT_EQ(Prefs().GetInt(RescueMissionEvent::kRescueCountKey), -1);
  WinLevel();
  EXPECT_EQ(Prefs().GetInt(RescueMissionEvent::kRescueCountKey), 1);
}

// A level of a running mission that the game is killed in counts as lost: the count it left below 1
// makes the next level-enter badge fall back to the last checkpoint, as quitting it would.
TEST_F(SummaryRescueMission, AKillDuringALevelCountsAsALoss) {
  session.Running();
  Prefs().SetInt(RescueMissionEvent::kRescueCountKey, 1);
  RunMission(4);
  StartLevel();
  RunMission(4);
  EXPECT_EQ(Prefs().GetInt(RescueMissionEvent::kRescueCountKey), 0);
  session.Quit();

  ASSERT_TRUE(session.WaitUntil([] { return TheWorld().ActiveScene() != nullptr; }, 5));
  RunMission(MVGameEventLocalDatas::Load().rescueMissionProgress);
  ASSERT_EQ(Progress(), 4) << "nothing was lost yet";
  Node& strip = TheWorld().ActiveScene()->AddChild("Strip");
  RescueMissionBadge::Create(strip, {});
  EXPECT_EQ(Progress(), 2);
  EXPECT_EQ(MVGameEventLocalDatas::Load().rescueMissionProgress, 2);
}

}  // namespace
}  // namespace mv::BasicMatch3
