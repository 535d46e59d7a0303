// How the event screens write the time left until an event ends. An event whose end has passed
// while its screen is open reads 00:00:00 rather than counting on below nothing.
#pragma once

#include <chrono>
#include <string>

#include "foundation/time/date_time.h"

namespace mv {

/// Whole seconds from `now` until `end`, and none once it has passed.
std::chrono::seconds EventTimeLeft(DateTime end, DateTime now);
/// Hours, minutes and seconds of the day in digits of one width, as
/// "<mspace=.5em>07<mspace=.2em>:<mspace=.5em>05<mspace=.2em>:<mspace=.5em>09"; whole days are
/// left to the days form.
std::string EventClockText(std::chrono::seconds left);
/// The days form: "amountDay" for one whole day, "amountDays" for more, with the number in it.
std::string EventDaysText(std::chrono::seconds left);

}  // namespace mv
