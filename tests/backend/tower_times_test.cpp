/*
 * Feeds hand-made server replies to ReadTowerTimes and asks the result whether each of the two
 * daily videos may be offered again. The server's time comes from the reply itself, so no clock is
 * read and the dates can be fixed.
 */
#include "backend/tower_times.h"

#include <gtest/gtest.h>

#include <string>

namespace mv {
namespace {

/// 2 March 2026, 00:00 UTC.
constexpr std::int64_t kMarch2 = 1'772'409'600'000;
constexpr std::int64_t kMinute = 60'000;

// The arguments go in as raw JSON, so a case can pass a number or a quoted text; the server's time
// must bring its own quotes.
std::string Reply(const std::string& lastEntry, const std::string& lastPlayOn,
                  const std::string& serverTime) {
  return R"({"lastFortuneTowerEntryWithAds":)" + lastEntry +
         R"(,"lastFortuneTowerPlayOnWithAds":)" + lastPlayOn + R"(,"serverTime":)" + serverTime +
         "}";
}

// Calendar dates of the server's clock, in UTC whatever the device's zone: a video once a day.
TEST(TowerTimes, AVideoComesBackOnTheServersNextCalendarDay) {
  // The day counts, not 24 hours: one minute from 23:59 to 00:00 is enough, while 00:01 to 23:59
  // is not. 9.3e18 lies just above the largest 64-bit integer, about 9.22e18.
  const struct {
    const char* name;
    std::string last;
    const char* serverTime;
    bool offered;
  } cases[] = {
      {"never", "0", "2026-03-02T10:00:00Z", true},
      {"yesterday", std::to_string(kMarch2 - 10 * kMinute), "2026-03-02T10:00:00Z", true},
      {"23:59, then 00:00 of the next day", std::to_string(kMarch2 - kMinute),
       "2026-03-02T00:00:00Z", true},
      {"earlier today", std::to_string(kMarch2 + kMinute), "2026-03-02T23:59:00Z", false},
      {"as text, with a fraction", '"' + std::to_string(kMarch2 + 5) + ".5\"",
       "2026-03-02T08:00:00.250Z", false},
      {"a last time that does not read counts as never", "\"soon\"", "2026-03-02T10:00:00Z", true},
      {"and one beyond any date", "1e300", "2026-03-02T10:00:00Z", true},
      {"as text too", "\"9.3e18\"", "2026-03-02T10:00:00Z", true},
  };
  // Each case runs twice, with the last time in one field and then in the other.
  for (const auto& c : cases) {
    const std::optional<TowerTimes> entry =
        ReadTowerTimes(Reply(c.last, "0", std::string("\"") + c.serverTime + '"'));
    ASSERT_TRUE(entry) << c.name;
    EXPECT_EQ(entry->IsEntryVideoDayOver(), c.offered) << c.name;
    EXPECT_TRUE(entry->IsPlayOnVideoDayOver()) << c.name << ": the play-on's day is its own";
    const std::optional<TowerTimes> playOn =
        ReadTowerTimes(Reply("0", c.last, std::string("\"") + c.serverTime + '"'));
    EXPECT_EQ(playOn->IsPlayOnVideoDayOver(), c.offered) << c.name;
  }
}

// No time, an unreadable time, no JSON, and JSON that is no object.
TEST(TowerTimes, AReplyWithoutAServerTimeReadsAsNothing) {
  for (const char* reply : {R"({"lastFortuneTowerEntryWithAds":0})", R"({"serverTime":"tomorrow"})",
                            "not json", "[]"}) {
    EXPECT_FALSE(ReadTowerTimes(reply)) << reply;
  }
}

}  // namespace
}  // namespace mv
