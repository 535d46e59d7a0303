/*
 * Tests how LivesManager spends, refills and stores lives, and how unlimited time and damaged
 * records are handled. Clock().Advance moves time while the game runs, and Restart takes the
 * seconds for which it was closed. Most results are read through State, whose minutes are -1 when
 * the set is full and whose count is -999999 during unlimited time.
 */
#include "foundation/player/lives_manager.h"
#include "foundation/stored_record.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

constexpr int kMinute = 60;

class LivesTest : public GameTest {
 protected:
  static LivesManager& Lives() { return LivesManager::Instance(); }
  static void Use(int lives) {
    for (int i = 0; i < lives; ++i) Lives().UseLife();
  }
  /// The lives, once the timer is settled, and the minutes that it shows.
  static std::pair<int, double> State() {
    // Read before the count, since a braced list is evaluated from left to right and would take
    // the count before the timer is settled.
    const double minutes = Lives().RemaningTimeToNextLife();
    return {Lives().GetLifeCount(), minutes};
  }
};

using testing::Pair;

TEST_F(LivesTest, ANewPlayerHasFiveAndTheyAreStored) {
  EXPECT_THAT(State(), Pair(5, -1));
  EXPECT_THAT(
      Prefs().GetString("lifeData"),
      testing::StartsWith(
          R"({"maxLifeAmount":5,"lifeAmount":5,"minutesForNewHeart":30,)"
          R"("lastTimeCounterTicked":"1/5/2026 12:00:00 PM","unlimitedMinutes":0,"firstTime":)"));
  EXPECT_EQ(ToJson(Lives().GetInfiniteLifeObject()),
            R"({"lastTick":"1/5/2026 12:00:00 PM","unlimitedMinutes":0})");
}

TEST_F(LivesTest, TheyRefillWhileTheGameIsClosed) {
  Lives();
  // Time spent with a full set earns nothing: the wait begins with the first life used, so ten
  // minutes later 20 remain.
  Clock().Advance(500 * kMinute);
  Use(1);
  Clock().Advance(10 * kMinute);
  Use(5);
  EXPECT_THAT(State(), Pair(0, 20));
  EXPECT_EQ(Prefs().GetInt("PlayCount"), 7);
  // The first life comes after 20 minutes and the second after 50; the last 5 count towards the
  // third, leaving 25.
  Restart(55 * kMinute);
  EXPECT_EQ(Lives().GetLifeCount(), 2);
  EXPECT_THAT(State(), Pair(2, testing::DoubleNear(25, 0.01)));
  Restart(400 * 24 * 60 * kMinute);
  EXPECT_THAT(State(), Pair(5, -1));
}

TEST_F(LivesTest, TheTimerStartsWhenAFullSetIsBrokenWhateverItsSize) {
  Lives().SetMaxLives(8);
  // The nine lives are cut off at the maximum of eight, so one use leaves seven.
  Lives().GiveLife(9, false);
  Clock().Advance(100 * kMinute);
  Use(1);
  EXPECT_THAT(State(), Pair(7, 30));
  // The recharge is given in seconds, while State shows minutes: 600 becomes 10.
  Lives().SetLifeRecharge(600);
  EXPECT_THAT(State(), Pair(7, 10));
}

TEST_F(LivesTest, UnlimitedLivesAddUpAndRunOut) {
  Use(3);
  // A gift of 20 minutes does not start unlimited time, whereas the 30 in the next test do.
  Lives().InfiteLives(20);
  EXPECT_FALSE(Lives().IsUnlimitedTimesActive());
  Lives().InfiteLives(60);
  Clock().Advance(10 * kMinute);
  // 50 minutes remain of the first hour, and the second hour makes 110.
  Lives().InfiteLives(60);
  Use(2);
  EXPECT_THAT(State(), Pair(-999999, 110));
  Restart(109 * kMinute);
  EXPECT_TRUE(Lives().IsUnlimitedTimesActive());
  Restart(kMinute);
  EXPECT_FALSE(Lives().IsUnlimitedTimesActive());
  EXPECT_EQ(Lives().GetLifeCount(), 5);
}

TEST_F(LivesTest, AGiftAfterAnUnnoticedEndIsWhole) {
  Lives().InfiteLives(30);
  Clock().Advance(50 * kMinute);
  // The first gift ended 20 minutes ago; carrying that over would leave only 10 of the new 30.
  Lives().InfiteLives(30);
  EXPECT_THAT(State(), Pair(-999999, 30));
}

TEST_F(LivesTest, TurningTheClockBackRestartsTheWait) {
  Use(1);
  Clock().Advance(-600 * kMinute);
  // The wait first shows 30 plus the 600 minutes turned back. Asking also restarts it, so the
  // second call shows 30.
  EXPECT_THAT(State(), Pair(4, 630));
  EXPECT_THAT(State(), Pair(4, 30));
}

TEST_F(LivesTest, ADamagedRecordDoesNotStopTheGame) {
  Prefs().SetString("lifeData",
                    R"({"lifeAmount":2,"minutesForNewHeart":0,"lastTimeCounterTicked":"x"})");
  EXPECT_THAT(State(), Pair(2, 30));
  // Without a sound maximum the lives would count as full, and never come back.
  for (const int maximum : {0, -3}) {
    Prefs().SetString(
        "lifeData",
        fmt::format(R"({{"maxLifeAmount":{},"lifeAmount":1,"lastTimeCounterTicked":"x"}})",
                    maximum));
    Lives().Initialize();
    Clock().Advance(30 * kMinute);
    EXPECT_THAT(State(), Pair(2, 30)) << maximum;
    EXPECT_EQ(Lives().GetMaxLife(), 5);
  }
  Prefs().SetString("lifeData", "{oops");
  Lives().Initialize();
  EXPECT_THAT(State(), Pair(5, -1));
  // Text that cannot be parsed is kept under the backup key before the new record replaces it.
  EXPECT_EQ(Prefs().GetString(BackupKey("lifeData")), "{oops");
}

}  // namespace
}  // namespace mv
