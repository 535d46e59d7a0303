/*
 * Reads the platform's clock as local or UTC time, and converts date-times to and from their
 * stored text. Parsing gives nothing for a malformed date or time of day.
 */
#include "foundation/time/date_time.h"

#include <cstdio>

#include "platform/platform.h"

namespace mv {

using namespace std::chrono;

namespace {

/// "9:05:00 PM", "21:05:00" or nothing.
std::optional<TimeSpan> ParseTimeOfDay(const char* text) {
  // A date alone means midnight.
  if (*text == '\0') return TimeSpan{};
  unsigned hour = 0, minute = 0, second = 0;
  int length = 0;
  // `%n` doesn't count towards the 3. The blank before it skips spaces, so `length` ends up where
  // "AM" or "PM" would start.
  if (std::sscanf(text, "%2u:%2u:%2u %n", &hour, &minute, &second, &length) != 3) return {};
  const std::string_view half = text + length;
  if (half == "AM" || half == "PM") {
    if (hour > 12) return {};
    // 12 AM becomes 0, 12 PM stays 12 and 9 PM becomes 21.
    hour = hour % 12 + (half == "PM" ? 12 : 0);
  } else if (!half.empty()) {
    return {};
  }
  if (hour > 23 || minute > 59 || second > 59) return {};
  return hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace

DateTime LocalNow() {
  const WallClock& clock = *ThePlatform().clock;
  return DateTime(TimeSpan(clock.UnixMilliseconds()) + seconds(clock.UtcOffsetSeconds()));
}

std::int64_t UnixNow() { return ThePlatform().clock->UnixMilliseconds() / 1000; }

std::string FormatDateTime(DateTime time) {
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(TimeOfDay(time));
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", unsigned{date.month()}, unsigned{date.day()},
                     int{date.year()}, make12(clock.hours()).count(), clock.minutes().count(),
                     clock.seconds().count(), is_pm(clock.hours()) ? "PM" : "AM");
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  // `sscanf` needs a terminating null, which a view doesn't promise.
  const std::string terminated(text);
  int m = 0, d = 0, y = 0, length = 0;
  if (std::sscanf(terminated.c_str(), "%2d/%2d/%4d %n", &m, &d, &y, &length) != 3) return {};
  const year_month_day date = year(y) / m / d;
  const std::optional<TimeSpan> timeOfDay = ParseTimeOfDay(terminated.c_str() + length);
  // `ok` refuses days the month lacks, such as 2/30; years below 1 would fall before
  // `kMinDateTime`.
  if (y < 1 || !date.ok() || !timeOfDay) return {};
  return local_days(date) + *timeOfDay;
}

}  // namespace mv
