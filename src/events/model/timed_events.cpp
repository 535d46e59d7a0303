/*
 * Holds the fixed table that pairs each kind of timed event with its popup question, and checks
 * such lists for gaps and doubles. The questions read the TimedEvents singleton when they are
 * called, so a constant table still gives the run's current answers.
 */
#include "events/model/timed_events.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace mv {
namespace {

/// Each kind's popup question, asked of the run's state.
template <auto kEvent>
bool IsPopupDue() {
  return (TimedEvents::Instance().*kEvent).IsPopupDue();
}

constexpr std::array kTimedEvents{
    TimedEventEntry{AcornStreakEvent::kType, &IsPopupDue<&TimedEvents::acornStreak>},
    TimedEventEntry{VictoryFeastEvent::kType, &IsPopupDue<&TimedEvents::victoryFeast>},
    TimedEventEntry{KittyBankEvent::kType, &IsPopupDue<&TimedEvents::kittyBank>},
    TimedEventEntry{RescueMissionEvent::kType, &IsPopupDue<&TimedEvents::rescueMission>},
    TimedEventEntry{HiddenTreasureEvent::kType, &IsPopupDue<&TimedEvents::hiddenTreasure>},
};

}  // namespace

std::span<const TimedEventEntry> TimedEventList() { return kTimedEvents; }

void CheckTimedEventList(std::span<const TimedEventEntry> list) {
  std::vector<MVEventType> kinds;
  for (const TimedEventEntry& entry : list) {
    if (!entry.isPopupDue) {
      throw std::logic_error(
          fmt::format("The timed event {} does not say when its popup is due", NameOf(entry.type)));
    }
    kinds.push_back(entry.type);
  }
  CheckEveryEventKindOnce("timed events", kinds);
}

void CheckEveryEventKindOnce(std::string_view list, std::span<const MVEventType> kinds) {
  // Unknown kinds are looked for first, since the count below goes through the known kinds only
  // and would miss them.
  for (const MVEventType kind : kinds) {
    if (std::ranges::find(kTimedEventTypes, kind) != kTimedEventTypes.end()) continue;
    throw std::logic_error(fmt::format("The list of {} has a kind {} that the game does not have",
                                       list, static_cast<int>(kind)));
  }
  // A missing kind counts 0 and a doubled one 2; both throw.
  for (const MVEventType kind : kTimedEventTypes) {
    const auto rows = std::ranges::count(kinds, kind);
    if (rows == 1) continue;
    throw std::logic_error(
        fmt::format("The list of {} has {} rows for {}", list, rows, NameOf(kind)));
  }
}

// Stops at the first popup due. The rows' functions are called without a test for null, so a list
// must have them all set, as CheckTimedEventList demands.
bool IsAnyEventPopupDue(std::span<const TimedEventEntry> list) {
  return std::ranges::any_of(list, [](const TimedEventEntry& entry) { return entry.isPopupDue(); });
}

}  // namespace mv
