// Instants as the server writes them: ISO 8601 in UTC with milliseconds, such as
// "2026-03-01T18:30:00.000Z", and as UTC milliseconds since 1970.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv::api {

std::string IsoUtc(std::int64_t milliseconds);

/// "YYYY-MM-DDTHH:MM:SS", with optional fractions of a second, and "Z" or no zone for UTC.
std::optional<std::int64_t> ParseIsoUtc(std::string_view text);

/// Whole days since 1970-01-01 of the UTC calendar date of an instant.
std::int64_t UtcDay(std::int64_t milliseconds);

}  // namespace mv::api
