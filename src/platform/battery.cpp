/*
 * Looks through the power supplies that Linux lists under /sys and returns the charge of the first
 * battery with a usable reading.
 */
#include "platform/battery.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace mv {

float BatteryLevel() {
  namespace fs = std::filesystem;
  std::error_code error;
  // With the error code, a missing folder gives an empty loop and the result -1 instead of an
  // exception.
  for (const fs::directory_entry& supply :
       fs::directory_iterator("/sys/class/power_supply", error)) {
    std::string type;
    std::ifstream(supply.path() / "type") >> type;
    int percent = -1;
    // A capacity of 85 gives 0.85. An unreadable or out-of-range one moves on to the next supply.
    if (type == "Battery" && std::ifstream(supply.path() / "capacity") >> percent && percent >= 0 &&
        percent <= 100) {
      return static_cast<float>(percent) / 100;
    }
  }
  return -1;
}

}  // namespace mv
