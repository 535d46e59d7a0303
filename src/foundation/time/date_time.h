// Dates and times as a calendar and a clock on the wall show them, with no time zone attached.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::local_time<TimeSpan>;

constexpr DateTime MakeDateTime(int year, unsigned month, unsigned day, TimeSpan timeOfDay = {}) {
  return std::chrono::local_days(std::chrono::year(year) / month / day) + timeOfDay;
}

/// Stands for "never".
inline constexpr DateTime kMinDateTime = MakeDateTime(1, 1, 1);

constexpr DateTime StartOfDay(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
constexpr TimeSpan TimeOfDay(DateTime time) { return time - StartOfDay(time); }
constexpr double TotalMinutes(TimeSpan span) { return span / std::chrono::duration<double>(60); }

/// The device's clock.
DateTime LocalNow();
/// Whole seconds since the start of 1970, UTC.
std::int64_t UnixNow();

/// The form in which times are stored, whatever the language: "3/7/2026 9:05:00 PM".
std::string FormatDateTime(DateTime time);
/// Reads that form, also with a 24-hour time or without any.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace mv
