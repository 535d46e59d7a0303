/*
 * Formats the time left, taking a negative one as zero, and measures the time to the next
 * midnight.
 */
#include "shell/main_menu/events/event_countdowns.h"

#include <fmt/format.h>

#include <algorithm>

namespace mv {

using namespace std::chrono;

std::string MonospaceCountdown(seconds left) {
  left = std::max(left, seconds{0});
  // Whole days are dropped here but kept as hours in PlainCountdown: 26 hours give 02 here and 26
  // there.
  return fmt::format(
      "<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>"
      "{:02}",
      left % days(1) / hours(1), left % hours(1) / minutes(1), left % minutes(1) / seconds(1));
}

std::string PlainCountdown(seconds left) {
  left = std::max(left, seconds{0});
  return fmt::format("{:02}:{:02}:{:02}", left / hours(1), left % hours(1) / minutes(1),
                     left % minutes(1) / seconds(1));
}

seconds UntilNextMidnight(DateTime now) {
  return duration_cast<seconds>(StartOfDay(now) + days(1) - now);
}

}  // namespace mv
