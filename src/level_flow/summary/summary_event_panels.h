// The summary's part for the timed events: each running event that a won level advanced commits
// its progress and shows its bar or badge on the stage. One row for each kind of event.
#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "foundation/records/game_event.h"

namespace mv {
class Node;
}

namespace mv::BasicMatch3 {

class Match3SceneGameEventController;

struct SummaryEventPanel {
  MVEventType type = MVEventType::None;
  /// Runs as the stars come in. A kind with nothing to show yet is null.
  void (*show)(Node& stage, Match3SceneGameEventController& events) = nullptr;
};

/// In the order in which the summary shows them.
std::span<const SummaryEventPanel> SummaryEventPanels();
/// Throws `std::logic_error` unless each kind of event has exactly one row. The game checks its own
/// list as it starts.
void CheckSummaryEventPanels(std::span<const SummaryEventPanel> panels);

/// Where the hero stands while the event badges stand in a row beside it, smaller to make room.
struct HeroPlace {
  Vec2 at;
  float scale = 1;
};
/// Unset while the hero keeps its own place: no fest or treasure badge shows.
std::optional<HeroPlace> HeroPlaceBesideBadges(const Match3SceneGameEventController& events);

void ShowEventPanels(Node& stage, Match3SceneGameEventController& events,
                     std::span<const SummaryEventPanel> panels = SummaryEventPanels());

}  // namespace mv::BasicMatch3
