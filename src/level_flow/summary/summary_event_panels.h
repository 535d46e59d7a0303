// The summary's part for the timed events: each running event that a won level advanced commits
// its progress and shows its bar or badge on the stage. One row for each kind of event.
#pragma once

#include <span>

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

/// Whether the fest's or the treasure's badge will stand in the row under the hero, which then
/// stands smaller and higher to make room for it.
bool ShowsBadgeRow(const Match3SceneGameEventController& events);

void ShowEventPanels(Node& stage, Match3SceneGameEventController& events,
                     std::span<const SummaryEventPanel> panels = SummaryEventPanels());

}  // namespace mv::BasicMatch3
