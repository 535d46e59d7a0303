// How the menu's event buttons write the time that is left.
#pragma once

#include <chrono>
#include <string>

#include "foundation/time/date_time.h"

namespace mv {

/// Hours, minutes and seconds of the day, two digits each, in digits of one width:
/// "<mspace=.5em>00<mspace=.2em>:<mspace=.5em>00<mspace=.2em>:<mspace=.5em>30". Whole days are
/// left out, and so is anything below nothing.
std::string MonospaceCountdown(std::chrono::seconds left);
/// All the hours, then minutes and seconds, in plain digits: "05:03:09", "30:00:05". Nothing left
/// reads "00:00:00".
std::string PlainCountdown(std::chrono::seconds left);
/// From `now` to the next midnight on the same clock, in whole seconds.
std::chrono::seconds UntilNextMidnight(DateTime now);

}  // namespace mv
