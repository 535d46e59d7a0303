// The offers' switches and end dates, as the administrator sets them in the server's title data
// and the game reads them after its login.

#include "backend/online_game.h"
#include "foundation/time/date_time.h"

namespace mv {
namespace {

class LimitedOffers : public OnlineGame {
 protected:
  LimitedOffers() { PlayerDataManager::Instance().SetPlayerLevel(30, false); }

  static PlayfabProfile& Profile() { return PlayfabProfile::Instance(); }
};

TEST_F(LimitedOffers, TheTitleDataSwitchesEachOfferOnOrOff) {
  ASSERT_EQ(server.Admin({"set-title-data", "limitedOffers",
                          R"({"catDay":1,"halloween":0,"blackFriday":1})"}),
            0);
  // Raised by hand before the login, so that the 0 read below must come from the title data and
  // not from a flag that was off already.
  Profile().isHalloweenOfferActive = 1;
  StartUp();
  EXPECT_EQ(Profile().isCatOfferActive, 1);
  EXPECT_EQ(Profile().isHalloweenOfferActive, 0);
  EXPECT_EQ(Profile().isBlackFridayOfferActive, 1);
}

TEST_F(LimitedOffers, TheTitleDataMovesTheirEndsAndAnUnreadableTimeKeepsTheDefault) {
  const DateTime catDefault = MakeDateTime(2020, 8, 10);
  const DateTime seasonalDefault = MakeDateTime(2020, 12, 1);
  // Times are written month first on a 12-hour clock: 6:30:00 PM on 3/1/2026 is the midnight of 1
  // March plus 18 hours 30 minutes. A key left out, a word, a month 13 or a bare number leaves
  // that offer's default in place, and a missing catDay does not hold back the seasonal end.
  const struct {
    const char* ends;
    DateTime catDay;
    DateTime seasonal;
  } cases[] = {
      {R"({"catDay":"2/14/2026 0:00:00","seasonal":"3/1/2026 6:30:00 PM"})",
       MakeDateTime(2026, 2, 14),
       MakeDateTime(2026, 3, 1, std::chrono::hours(18) + std::chrono::minutes(30))},
      {R"({"seasonal":"1/20/2026 0:00:00"})", catDefault, MakeDateTime(2026, 1, 20)},
      {R"({"catDay":"someday","seasonal":"13/45/2026 0:00:00"})", catDefault, seasonalDefault},
      {R"({"seasonal":7})", catDefault, seasonalDefault},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(server.Admin({"set-title-data", "limitedOfferEnds", c.ends}), 0);
    Restart();
    // Set after the restart and before the login, so that each row starts from known ends,
    // whatever the row before moved them to.
    Profile().catDayOfferEnd = catDefault;
    Profile().seasonalOfferEnd = seasonalDefault;
    StartUp();
    EXPECT_EQ(Profile().catDayOfferEnd, c.catDay) << c.ends;
    EXPECT_EQ(Profile().seasonalOfferEnd, c.seasonal) << c.ends;
  }
}

}  // namespace
}  // namespace mv
