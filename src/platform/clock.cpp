/*
 * Reads the time from the system, or for the manual clock from a set moment plus the ticks counted
 * since.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/time.h"

namespace mv {

std::int64_t SystemClock::UnixMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

std::int64_t ManualClock::UnixMilliseconds() const {
  // Multiplied before dividing, so that parts of a second survive: at 60 ticks a second, 90 ticks
  // would add 1500 ms, not 1000.
  return setTo_ * 1000 + ticks_ * 1000 / kTicksPerSecond;
}

void ManualClock::Set(std::int64_t unixSeconds) {
  setTo_ = unixSeconds;
  ticks_ = 0;
}

}  // namespace mv
