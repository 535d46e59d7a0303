#include "events/model/timed_events.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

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

constexpr std::array kEventTypes{MVEventType::Streak, MVEventType::VictoryOrFireworkFest,
                                 MVEventType::KittyBank, MVEventType::RescueMission,
                                 MVEventType::HiddenTreasure};

}  // namespace

std::span<const TimedEventEntry> TimedEventList() { return kTimedEvents; }

void CheckTimedEventList(std::span<const TimedEventEntry> list) {
  for (const TimedEventEntry& entry : list) {
    if (std::ranges::find(kEventTypes, entry.type) == kEventTypes.end()) {
      throw std::logic_error(
          fmt::format("The timed events list a kind {} that the game does not have",
                      static_cast<int>(entry.type)));
    }
    if (!entry.isPopupDue) {
      throw std::logic_error(
          fmt::format("The timed event {} does not say when its popup is due", NameOf(entry.type)));
    }
  }
  for (const MVEventType type : kEventTypes) {
    const auto rows = std::ranges::count(list, type, &TimedEventEntry::type);
    if (rows == 1) continue;
    throw std::logic_error(
        fmt::format("The timed event {} has {} rows in the list of events", NameOf(type), rows));
  }
}

bool IsAnyEventPopupDue(std::span<const TimedEventEntry> list) {
  return std::ranges::any_of(list, [](const TimedEventEntry& entry) { return entry.isPopupDue(); });
}

}  // namespace mv
