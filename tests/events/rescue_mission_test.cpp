#include <gmock/gmock.h>

#include "engine/ui/builders.h"
#include "events/model/rescue_mission_event.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_badge.h"
#include "events/rescue_mission/rescue_mission_fail_badge.h"
#include "events/rescue_mission/rescue_mission_panel.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/time/mv_time_manager.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using Key = RescueMissionEvent;

/// As the week's check would start it, with its stored progress.
void RunMission(int progress) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  player.currentEvent = {{.eventType = MVEventType::RescueMission,
                          .startTime = now,
                          .endTime = now + std::chrono::hours(30),
                          .currentProgress = progress,
                          .progressCaps = {2, 5, 9}}};
  player.SaveRescueMissionEvent();
}

int Progress() {
  return PlayerDataManager::Instance()
      .GetGameEventByType(MVEventType::RescueMission)
      .currentProgress;
}

class RescueMission : public GameTest {};

// The summary's step: a win counts, a checkpoint gives its chest and the last one the result at the
// next visit; the first win after a loss, whose count has not come back to 1, does not count.
TEST_F(RescueMission, TheSummaryCountsAWinUnlessItFollowsALoss) {
  const struct {
    const char* name;
    int progress, rescueCount;
    int after, chestLevel;
    bool over, advanced, resultDue;
  } cases[] = {
      {"a step", 3, 1, 4, 0, false, true, false},
      {"the first checkpoint", 1, 1, 2, 1, false, true, false},
      {"the second", 4, 1, 5, 2, false, true, false},
      {"the last", 8, 1, 9, 3, false, true, true},
      {"the first win after a loss", 4, 0, 4, 0, false, false, false},
      {"a mission already over", 9, 1, 9, 0, true, false, false},
  };
  for (const auto& c : cases) {
    RunMission(c.progress);
    TimedEvents::Instance().rescueMission.canShowRescueMission = false;
    Prefs().SetInt(Key::kRescueCountKey, c.rescueCount);
    const Key::WinStep step = Key::CountWin();
    EXPECT_EQ(step.wasOver, c.over) << c.name;
    EXPECT_EQ(step.advanced, c.advanced) << c.name;
    EXPECT_EQ(step.chestLevel, c.chestLevel) << c.name;
    EXPECT_EQ(Progress(), c.after) << c.name;
    EXPECT_EQ(MVGameEventLocalDatas::Load().rescueMissionProgress, c.after) << c.name;
    EXPECT_EQ(TimedEvents::Instance().rescueMission.canShowRescueMission, c.resultDue) << c.name;
    if (!c.over) {
      EXPECT_EQ(Prefs().GetInt(Key::kRescueCountKey), 1) << c.name << ": counts again";
    }
  }
}

// A level that was started and never won, lost or killed alike, leaves the count below 1: the
// badge that shows next falls back to the last checkpoint before it draws.
TEST_F(RescueMission, TheLevelEnterBadgeAppliesTheLossOfALevelNeverWon) {
  const struct {
    int progress, rescueCount, after;
  } cases[] = {{4, 0, 2}, {4, -1, 2}, {1, 0, 0}, {7, 1, 7}, {9, 0, 9}};
  for (const auto& c : cases) {
    RunMission(c.progress);
    Prefs().SetInt(Key::kRescueCountKey, c.rescueCount);
    RescueMissionBadge& badge = RescueMissionBadge::Create(Scene(), {});
    EXPECT_EQ(Progress(), c.after) << c.progress << " with " << c.rescueCount;
    EXPECT_EQ(MVGameEventLocalDatas::Load().rescueMissionProgress, c.after) << c.progress;
    // Steps 0 to the progress are lit, and the next one to play glows.
    for (int step = 0; step < std::ssize(badge.levels); ++step) {
      EXPECT_EQ(badge.levels[step]->IsActiveSelf(), step <= c.after) << c.progress << " " << step;
    }
    badge.GetNode().Destroy();
    RunFor(0.1f);
  }
}

TEST_F(RescueMission, TheFailBadgeDrawsTheStepsAtStakeAndTheirStage) {
  const struct { int progress, stage; } cases[] = {{0, 0}, {3, 1}, {6, 2}, {9, 2}};
  for (const auto& c : cases) {
    RunMission(c.progress);
    Node& holder = AddRect(Scene(), "Holder", {.size = {190, 190}}).GetNode();
    RescueMissionFailBadge& badge = RescueMissionFailBadge::Create(holder, {.size = {190, 190}});
    for (int step = 0; step < std::ssize(badge.levels); ++step) {
      EXPECT_EQ(badge.activeLevels[step]->IsActiveSelf(), step <= c.progress) << c.progress;
      EXPECT_EQ(badge.levels[step]->IsActiveSelf(), step <= c.progress) << c.progress;
    }
    for (int stage = 0; stage < std::ssize(badge.overlays); ++stage) {
      EXPECT_EQ(badge.overlays[stage]->IsActiveSelf(), stage == c.stage) << c.progress;
    }
    holder.Destroy();
    RunFor(0.1f);
  }
}

class RescuePanel : public GameTest {
 protected:
  RescuePanel() {
    Node& layer = AddStretch(Scene(), "Popups").GetNode();
    PopupHost::Of(layer).SetLayer(layer);
    layer_ = layer;
  }
  RescueMissionPanel& Open(RescueMissionPanel::Opening opening) {
    return RescueMissionPanel::Create(*layer_, opening);
  }
  static Vec2 Location(const RescueMissionPanel& panel, int progress) {
    return panel.markerLocationParent->Child(progress).LocalPosition();
  }

  Ref<Node> layer_;
};

// Once a panel has placed the marker in this run, a win moves it with one jump at the next opening
// from the level-enter popup; an opening with no win in between leaves it standing.
TEST_F(RescuePanel, AWinMovesTheMarkerWithOneJumpAtTheNextOpeningOnly) {
  RunMission(1);
  RescueMissionPanel& first = Open(RescueMissionPanel::Opening::LevelEnter);
  RunFor(2.5f);
  EXPECT_EQ(first.marker->LocalPosition(), Location(first, 1));
  first.ClosePopup();
  RunFor(1);
  first.GetNode().Destroy();

  RunMission(2);
  RescueMissionPanel& second = Open(RescueMissionPanel::Opening::LevelEnter);
  RunFor(0.5f);
  EXPECT_EQ(second.marker->LocalPosition(), Location(second, 1)) << "from the step it stood on";
  RunFor(1.2f);
  const Vec2 midway = second.marker->LocalPosition();
  EXPECT_GT(midway.y, std::max(Location(second, 1).y, Location(second, 2).y)) << "in the air";
  RunFor(1.5f);
  EXPECT_EQ(second.marker->LocalPosition(), Location(second, 2));
  second.ClosePopup();
  RunFor(1);

  second.Reopen();
  RunFor(0.5f);
  EXPECT_EQ(second.marker->LocalPosition(), Location(second, 2)) << "stands still";
  RunFor(2);
  EXPECT_EQ(second.marker->LocalPosition(), Location(second, 2));
}

// The menu's button shows the map where the mission stands, and leaves the win's jump to the next
// opening from the level-enter popup.
TEST_F(RescuePanel, TheMenusButtonLeavesTheJumpToTheLevelEnterPopup) {
  RunMission(1);
  RescueMissionPanel& first = Open(RescueMissionPanel::Opening::LevelEnter);
  RunFor(2.5f);
  first.ClosePopup();
  RunFor(1);
  first.GetNode().Destroy();

  RunMission(2);
  RescueMissionPanel& fromMenu = Open(RescueMissionPanel::Opening::MenuButton);
  RunFor(0.5f);
  EXPECT_EQ(fromMenu.marker->LocalPosition(), Location(fromMenu, 2));
  RunFor(2);
  EXPECT_EQ(fromMenu.marker->LocalPosition(), Location(fromMenu, 2));
  fromMenu.ClosePopup();
  RunFor(1);
  fromMenu.GetNode().Destroy();

  RescueMissionPanel& fromLevel = Open(RescueMissionPanel::Opening::LevelEnter);
  RunFor(0.5f);
  EXPECT_EQ(fromLevel.marker->LocalPosition(), Location(fromLevel, 1))
      << "from the step it stood on";
  RunFor(2.5f);
  EXPECT_EQ(fromLevel.marker->LocalPosition(), Location(fromLevel, 2));
}

// The queue opens the map of a new mission's week, and the result otherwise; the fail window is
// only for a mission that ended short of its last checkpoint.
TEST_F(RescuePanel, TheQueueShowsTheMapOfANewWeekAndElseTheResult) {
  const struct {
    const char* name;
    int progress;
    bool started;
    const char* window;
  } cases[] = {
      {"a new week", 0, true, "NormalPopup"},
      {"rescued", 9, true, "SuccessPopup"},
      {"rescued, the week going on", 9, false, "SuccessPopup"},
      {"short of the kitten", 6, false, "FailPopup"},
  };
  for (const auto& c : cases) {
    RunMission(c.progress);
    TimedEvents::Instance().rescueMission.EventStarted = c.started;
    RescueMissionPanel& panel = Open(RescueMissionPanel::Opening::StartQueue);
    RunFor(1);
    for (const Ref<Node>& window : {panel.normalPopup, panel.successPopup, panel.failPopup}) {
      EXPECT_EQ(window->IsActiveSelf(), window->name == c.window) << c.name << " " << window->name;
    }
    EXPECT_EQ(panel.marker->IsActiveSelf(), c.progress < 9) << c.name;
    panel.GetNode().Destroy();
    RunFor(0.1f);
  }
}

}  // namespace
}  // namespace mv
