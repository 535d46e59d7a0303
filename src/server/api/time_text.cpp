/*
 * Turns UTC milliseconds since 1970 into ISO 8601 text and back, and into a day number, with the
 * calendar arithmetic left to `std::chrono`. The parser reads its fields at fixed offsets and
 * answers nullopt for text or dates that it does not accept. No state is kept between calls, so
 * they need no order.
 */
#include "server/api/time_text.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace mv::api {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::sys_days;

/// The digits of `text` from `at`, exactly `count` of them.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string IsoUtc(std::int64_t ms) {
  const milliseconds since{ms};
  // The floor goes to the earlier day before 1970 too, so `within` is never negative: -1 gives day
  // -1 and 86399999, written 1969-12-31T23:59:59.999Z.
  const sys_days day = std::chrono::floor<days>(std::chrono::sys_time<milliseconds>(since));
  const std::chrono::year_month_day date{day};
  const std::int64_t within = (since - day.time_since_epoch()).count();
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long long>(within / 3'600'000),
                static_cast<long long>(within / 60'000 % 60),
                static_cast<long long>(within / 1000 % 60), static_cast<long long>(within % 1000));
  return text;
}

std::optional<std::int64_t> ParseIsoUtc(std::string_view text) {
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The seconds were read by now, so the text has at least 19 characters and these indexes lie
  // within it.
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  std::size_t at = 19;
  std::int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    // The first digit counts hundreds of milliseconds, so .5 gives 500; from the fourth digit on
    // the scale is 0, and .1239 gives 123.
    int scale = 100;
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      fraction += (text[at] - '0') * scale;
      scale /= 10;
    }
  }
  if (at < text.size() && text[at] == 'Z') ++at;
  if (at != text.size()) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // Second 60 passes, as in a leap second, and runs into the next minute: 23:59:60 gives the next
  // day's midnight.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  const std::int64_t dayMs = sys_days(date).time_since_epoch() / milliseconds(1);
  return dayMs + ((*hour * 60 + *minute) * 60 + *second) * 1000LL + fraction;
}

std::int64_t UtcDay(std::int64_t ms) {
  return std::chrono::floor<days>(std::chrono::sys_time<milliseconds>(milliseconds(ms)))
      .time_since_epoch()
      .count();
}

}  // namespace mv::api
