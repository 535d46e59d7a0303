#include "level_flow/summary/summary_event_panels.h"

#include <array>
#include <vector>

#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "events/hidden_treasure/hidden_treasure_badge.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_badge.h"
#include "events/victory_feast/event_progress_badge.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/acorn_badge_match3_prefab.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "platform/platform.h"

namespace mv::BasicMatch3 {
namespace {

// The fest and the treasure stand in a row between the hero's feet and the quests' title, the hero
// made smaller to give them room. Their rows never open on the same day, but a fest begun before
// the treasure's row opens keeps running within the run, and then the two badges stand side by
// side.
constexpr Vec2 kBadgeAt{0, -160};
constexpr float kSideBySide = 240;
/// Over the rescue mission's badge, while that runs too.
constexpr float kTreasureRaise = 2 * kPixelsPerUnit;
/// The treasure's place in the row while a rescue mission runs: to the right, so that its raise
/// lifts it beside the hero rather than onto it.
constexpr float kTreasureBesideHeroX = 265;
/// On the left of the hero's chest, clear of the badge row below and the banner above.
constexpr Vec2 kAcornBadgeAt{-400, 78};
constexpr float kAcornBadgeScale = 0.85f;

bool AnyEventRuns() { return !PlayerDataManager::Instance().currentEvent.empty(); }

bool RescueRuns() {
  return PlayerDataManager::Instance().IsGameEventActive(MVEventType::RescueMission);
}

bool BothBadgesShow(const Match3SceneGameEventController& events) {
  return events.isFestEnabled && events.isHiddenTreasureEnabled;
}

Vec2 FestBadgeAt(const Match3SceneGameEventController& events) {
  return BothBadgesShow(events) ? kBadgeAt - Vec2{kSideBySide, 0} : kBadgeAt;
}

Vec2 TreasureBadgeAt(const Match3SceneGameEventController& events) {
  if (RescueRuns()) return {kTreasureBesideHeroX, kBadgeAt.y};
  return BothBadgesShow(events) ? kBadgeAt + Vec2{kSideBySide, 0} : kBadgeAt;
}

// The badge compares the level's start with its end before the level's progress is stored, and
// the excess is cut only after that, so the bar runs to the cap and the chest levels up.
void ShowFest(Node& stage, Match3SceneGameEventController& events) {
  if (!AnyEventRuns() || !events.isFestEnabled) return;
  FestBadge& badge =
      events.festKind != Match3SceneGameEventController::kVictoryFeast
          ? static_cast<FestBadge&>(FireworkFestBadgePrefab::Create(stage, FestBadgeAt(events)))
          : VictoryFeastBadgePrefab::Create(stage, FestBadgeAt(events));
  badge.InitVictoryFeastBadge(events.initFestEvent, events.tempFestEvent, /*_forPopup=*/false);
  events.HandleVictoryFeastAfterWinLevel();
  badge.SlideIn();
  events.VictoryFeastTrimExtraProggress();
}

void ShowHiddenTreasure(Node& stage, Match3SceneGameEventController& events) {
  if (!AnyEventRuns() || !events.isHiddenTreasureEnabled) return;
  HiddenTreasureBadge& badge = HiddenTreasureBadge::Create(stage, TreasureBadgeAt(events));
  badge.InitBadgeForSummary(events.initHiddenTreasureEvent, events.tempHiddenTreasureEvent);
  events.HandleHiddenTreasureWinLevel();
  if (RescueRuns()) {
    Node& node = badge.GetNode();
    node.SetLocalPosition(node.LocalPosition() + Vec2{0, kTreasureRaise});
  }
  badge.SlideIn();
  events.HiddenTreasureTrimExtraProggress();
}

void ShowAcornStreak(Node& stage, Match3SceneGameEventController& events) {
  if (!PlayerDataManager::Instance().IsGameEventActive(MVEventType::Streak)) return;
  AcornBadgeMatch3Prefab& badge = AcornBadgeMatch3Prefab::Create(stage, kAcornBadgeAt);
  badge.GetNode().SetLocalScale(kAcornBadgeScale);
  badge.Init(events.previousAcornStreak);
}

/// Between the level's number and its stars.
constexpr Vec2 kRescueBadgeAt{0, 787};
constexpr float kRescueBadgeScale = 0.5f;

// The badge counts the win. A level opens one event chest, of the level written last, and this
// step comes after the fest's and the treasure's.
void ShowRescueMission(Node& stage, Match3SceneGameEventController& events) {
  if (!PlayerDataManager::Instance().IsGameEventActive(RescueMissionEvent::kType)) {
    Prefs().SetInt(RescueMissionEvent::kRescueCountKey, 1);
    return;
  }
  RescueMissionBadge& badge = RescueMissionBadge::Create(stage, {.position = kRescueBadgeAt});
  badge.GetNode().SetLocalScale(kRescueBadgeScale);
  const RescueMissionEvent::WinStep step = badge.BadgeSummaryInit();
  if (step.chestLevel > 0) {
    events.canGiveChestReward = true;
    events.chestLevel = step.chestLevel;
  }
}

constexpr std::array kPanels{
    SummaryEventPanel{MVEventType::VictoryOrFireworkFest, &ShowFest},
    SummaryEventPanel{MVEventType::HiddenTreasure, &ShowHiddenTreasure},
    SummaryEventPanel{MVEventType::Streak, &ShowAcornStreak},
    SummaryEventPanel{MVEventType::KittyBank, nullptr},
    SummaryEventPanel{MVEventType::RescueMission, &ShowRescueMission},
};

}  // namespace

std::span<const SummaryEventPanel> SummaryEventPanels() { return kPanels; }

bool ShowsBadgeRow(const Match3SceneGameEventController& events) {
  return AnyEventRuns() && (events.isFestEnabled || events.isHiddenTreasureEnabled);
}

void CheckSummaryEventPanels(std::span<const SummaryEventPanel> panels) {
  std::vector<MVEventType> kinds;
  for (const SummaryEventPanel& panel : panels) kinds.push_back(panel.type);
  CheckEveryEventKindOnce("the summary's event panels", kinds);
}

void ShowEventPanels(Node& stage, Match3SceneGameEventController& events,
                     std::span<const SummaryEventPanel> panels) {
  for (const SummaryEventPanel& panel : panels) {
    if (panel.show) panel.show(stage, events);
  }
}

}  // namespace mv::BasicMatch3
