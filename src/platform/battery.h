// The device's battery.
#pragma once

namespace mv {

/// How full it is, from 0 to 1, or -1 on a machine that reports none.
float BatteryLevel();

}  // namespace mv
