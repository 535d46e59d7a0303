// For tests of what the week's events would stand in the way of: the start-up queue's offers,
// a run of levels without taps between them.
#pragma once

#include "events/model/timed_events.h"

namespace mv {

/// No timed event starts for the rest of the run, whatever the day, so that none of their popups
/// or chests comes between the screens that a test watches.
inline void NoTimedEvents() { TimedEvents::Instance().isGameEventCheatEnabled = true; }

}  // namespace mv
