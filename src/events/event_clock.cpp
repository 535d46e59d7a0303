/*
 * Turns the time until an event's end into whole seconds, then into clock or day text. A negative
 * span is raised to zero before the clock divides it.
 */
#include "events/event_clock.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/localization/localization_manager.h"

namespace mv {

using namespace std::chrono;

seconds EventTimeLeft(DateTime end, DateTime now) {
  return std::max(floor<seconds>(end - now), seconds{0});
}

std::string EventClockText(seconds left) {
  left = std::max(left, seconds{0});
  // Each remainder drops the larger unit first: 86400 + 7384 seconds reads 02:03:04.
  return fmt::format(
      "<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}",
      left % days(1) / hours(1), left % hours(1) / minutes(1), left % minutes(1) / seconds(1));
}

std::string EventDaysText(seconds left) {
  const int whole = static_cast<int>(left / days(1));
  return Localized(whole > 1 ? "amountDays" : "amountDay", whole);
}

}  // namespace mv
