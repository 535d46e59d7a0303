#include "level_flow/summary/summary_event_panels.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/ui/builders.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_badge.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/acorn_badge_match3_prefab.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "platform/platform.h"

namespace mv::BasicMatch3 {
namespace {

// TODO(level_flow): the badges of the fest and of the hidden treasure.
void ShowFest(Node& /*stage*/, Match3SceneGameEventController& events) {
  if (events.isFestEnabled) events.HandleVictoryFeastAfterWinLevel();
}

void ShowHiddenTreasure(Node& /*stage*/, Match3SceneGameEventController& events) {
  if (events.isHiddenTreasureEnabled) events.HandleHiddenTreasureWinLevel();
}

void ShowAcornStreak(Node& stage, Match3SceneGameEventController& events) {
  if (!PlayerDataManager::Instance().IsGameEventActive(MVEventType::Streak)) return;
  AcornBadgeMatch3Prefab::Create(stage, {-380, -150}).Init(events.previousAcornStreak);
}

/// Between the level's number and its stars.
constexpr Vec2 kRescueBadgeAt{0, 735};
constexpr float kRescueBadgeScale = 0.55f;

// The badge counts the win; a checkpoint's chest opens with the level's other event chest, and a
// level that earns two opens one.
void ShowRescueMission(Node& stage, Match3SceneGameEventController& events) {
  if (!PlayerDataManager::Instance().IsGameEventActive(RescueMissionEvent::kType)) {
    Prefs().SetInt(RescueMissionEvent::kRescueCountKey, 1);
    return;
  }
  RescueMissionBadge& badge = RescueMissionBadge::Create(stage, {.position = kRescueBadgeAt});
  badge.GetNode().SetLocalScale(kRescueBadgeScale);
  const RescueMissionEvent::WinStep step = badge.BadgeSummaryInit();
  if (step.chestLevel > 0 && !std::exchange(events.canGiveChestReward, true)) {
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
