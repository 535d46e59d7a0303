#include "level_flow/summary/summary_event_panels.h"

#include <array>
#include <vector>

#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/acorn_badge_match3_prefab.h"
#include "level_flow/match3_scene_game_event_controller.h"

namespace mv::BasicMatch3 {
namespace {

// TODO(level_flow): the badges of the fest and of the hidden treasure, and the rescue mission.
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

constexpr std::array kPanels{
    SummaryEventPanel{MVEventType::VictoryOrFireworkFest, &ShowFest},
    SummaryEventPanel{MVEventType::HiddenTreasure, &ShowHiddenTreasure},
    SummaryEventPanel{MVEventType::Streak, &ShowAcornStreak},
    SummaryEventPanel{MVEventType::KittyBank, nullptr},
    SummaryEventPanel{MVEventType::RescueMission, nullptr},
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
