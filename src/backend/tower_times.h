// The fortune tower's days, as the server's `GetFortuneTowerTime` tells them: when the last video
// entry and the last video play-on were, and the server's time now. A video is offered once a
// server day: the calendar dates compared are UTC dates, the server's as it writes them, and
// never the device's local ones, so that the entry and the lose screen agree on what today is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

struct TowerTimes {
  /// UTC milliseconds since 1970, 0 before the first.
  std::int64_t lastEntryWithAdsMs = 0;
  std::int64_t lastPlayOnWithAdsMs = 0;
  /// The server's now, in UTC milliseconds.
  std::int64_t serverTimeMs = 0;

  /// The server's calendar date is later than that of the last video entry, or play-on.
  bool IsEntryVideoDayOver() const;
  bool IsPlayOnVideoDayOver() const;
};

inline constexpr std::string_view kGetTowerTimes = "GetFortuneTowerTime";
inline constexpr int kGetTowerTimesRevision = 64;

/// The function's result. A last time that does not read counts as never, which allows the video;
/// a reply without a readable server time reads as nothing.
std::optional<TowerTimes> ReadTowerTimes(const std::string& resultJson);

}  // namespace mv
