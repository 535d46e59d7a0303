/*
 * Covers date text in both directions, the server clock and the countdown label. The countdown
 * works with two texts, one for whole days and one for hours, minutes and seconds, and switches
 * between them by the time left.
 */
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/time/mv_timer.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using TimeTest = GameTest;

TEST(DateTimeText, IsWrittenAndReadBack) {
  const std::pair<DateTime, const char*> cases[] = {
      {MakeDateTime(2026, 3, 7, 21h + 5min), "3/7/2026 9:05:00 PM"},
      {MakeDateTime(2024, 2, 29, 1min), "2/29/2024 12:01:00 AM"},
      {MakeDateTime(2025, 12, 31, 12h + 59s), "12/31/2025 12:00:59 PM"},
      {kMinDateTime, "1/1/0001 12:00:00 AM"},
  };
  // The cases include midnight and noon, both written as 12, a leap day and the earliest date.
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(FormatDateTime(time), text);
    EXPECT_TRUE(ParseDateTime(text) == time) << text;
  }
  // Reading takes more than writing produces: leading zeros, and 24-hour time without AM or PM.
  EXPECT_TRUE(ParseDateTime("03/07/2026 21:05:00") == cases[0].first);
  // Refused are an empty text, a leap day in 2025, month 13, hour 13 beside PM, minute 60, an
  // unknown marker and a year too large for an int.
  for (const char* text : {"", "2/29/2025", "13/1/2026", "1/1/2026 13:00:00 PM", "1/1/2026 1:60:00",
                           "1/1/2026 1:00:00 XM", "1/1/99999999999"}) {
    EXPECT_FALSE(ParseDateTime(text).has_value()) << text;
  }
}

TEST_F(TimeTest, TheServerClockRunsOnFromTheBackendsAnswer) {
  Clock().utcOffsetSeconds = -3 * 3600;
  MVTimeManager& time = MVTimeManager::Instance();
  EXPECT_EQ(FormatDateTime(time.GetServerTime()), "1/5/2026 9:00:00 AM");
  time.SetBackendTime(MakeDateTime(2026, 1, 5, 12h));
  Clock().Advance(90 * 60);
  EXPECT_EQ(FormatDateTime(time.GetServerTime()), "1/5/2026 9:30:00 AM");
}

TEST_F(TimeTest, ACountdownShowsDaysAndThenTicks) {
  Text& ticking = Scene().AddChild("Time").Add<Text>();
  Text& days = Scene().AddChild("Days").Add<Text>();
  MVTimer& timer = Scene().Add<MVTimer>(ticking, days);
  const auto shown = [&] {
    // Exactly one of the two texts may be running, and that is the one read.
    EXPECT_NE(ticking.IsRunning(), days.IsRunning());
    return (ticking.IsRunning() ? ticking : days).PlainText();
  };

  // Days are cut off, not rounded: 51 hours are 2 days and 29 hours are 1, which takes the
  // singular text.
  timer.SetRemainingTime(LocalNow() + 51h);
  EXPECT_EQ(shown(), Localized("amountDays", 2));
  timer.SetRemainingTime(LocalNow() + 29h);
  EXPECT_EQ(shown(), Localized("amountDay", 1));
  timer.SetRemainingTime(LocalNow() + 5h);
  EXPECT_EQ(shown(), "05:00:00");
  RunFor(1.5f);
  // After 1.5 seconds 4:59:58.5 are left, and the half second is dropped.
  EXPECT_EQ(shown(), "04:59:58");

  // Past its end it stands at nothing left.
  timer.SetRemainingTime(LocalNow() + 1s);
  RunFor(3);
  EXPECT_EQ(shown(), "00:00:00");
}

}  // namespace
}  // namespace mv
