// The wait for a life, as the device and the server count it between them across restarts.

#include "backend/online_game.h"
#include "foundation/player/lives_manager.h"
#include "server/api/time_text.h"

namespace mv {
namespace {

/// A player past the first levels, with an account.
class LivesRecharge : public OnlineGame {
 protected:
  LivesRecharge() {
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    SameTimeOnTheServer();
  }

  static LivesManager& Lives() { return LivesManager::Instance(); }
  /// The server's clock set to the device's, which the test moves on.
  void SameTimeOnTheServer() {
    ServerCall("/v1/test/clock", {{"time", api::IsoUtc(platform.clock->UnixMilliseconds())}});
  }
  void Later(int seconds) {
    Clock().Advance(seconds);
    SameTimeOnTheServer();
  }
};

TEST_F(LivesRecharge, ALifeSpentFromFullComesBackHalfAnHourAfterTheSpendAcrossARestart) {
  StartUp();
  SameTimeOnTheServer();
  ASSERT_EQ(Lives().GetLifeCount(), 5);
  // The session goes on at full lives, and the profile goes up with the lives' mark of the while.
  PlayfabProfile::Instance().SyncRemoteToLocal();
  Settle();
  Later(450);
  Lives().UseLife();
  Settle();
  Later(150);  // a level lost
  EXPECT_NEAR(Lives().RemaningTimeToNextLife(), 27.5, 0.1);

  Restart();
  SameTimeOnTheServer();
  StartUp();
  EXPECT_EQ(Lives().GetLifeCount(), 4);
  EXPECT_NEAR(Lives().RemaningTimeToNextLife(), 27.5, 0.1);
}

TEST_F(LivesRecharge, ALifeSpentBeforeTheLoginRefillsFromTheSpendOnBothSides) {
  StartUp();
  SameTimeOnTheServer();
  ASSERT_EQ(Lives().GetLifeCount(), 5);
  Restart();
  Lives().UseLife();  // before the login has come through, so the server hears nothing of it
  Later(600);
  StartUp();  // the play count is ahead: the login pushes
  Later(900);
  EXPECT_NEAR(Lives().RemaningTimeToNextLife(), 5, 0.1);
  Later(360);
  Lives().RemaningTimeToNextLife();  // the menu's counter
  ASSERT_EQ(Lives().GetLifeCount(), 5);

  Restart();
  SameTimeOnTheServer();
  StartUp();  // a pull now
  Lives().RemaningTimeToNextLife();
  EXPECT_EQ(Lives().GetLifeCount(), 5) << "the life came back six minutes ago";
}

TEST_F(LivesRecharge, APeriodThatRanOutWhileClosedGivesNoLivesAtALaterRestart) {
  StartUp();
  SameTimeOnTheServer();
  Lives().InfiteLives(60);
  Settle();
  Restart([&] { Later(2 * 3600); });
  SameTimeOnTheServer();
  StartUp();
  Lives().RemaningTimeToNextLife();  // the menu's counter
  ASSERT_EQ(Lives().GetLifeCount(), 5);
  Lives().UseLife();
  Settle();
  Later(150);
  ASSERT_EQ(Lives().GetLifeCount(), 4);

  Restart();
  SameTimeOnTheServer();
  StartUp();
  Lives().RemaningTimeToNextLife();
  EXPECT_EQ(Lives().GetLifeCount(), 4) << "the period ended an hour ago";
  EXPECT_NEAR(Lives().RemaningTimeToNextLife(), 27.5, 0.1);
}

TEST_F(LivesRecharge, APeriodThatStillRunsIsTakenUpWhereTheDeviceKnowsNothingOfIt) {
  StartUp();
  SameTimeOnTheServer();
  Lives().InfiteLives(60);
  Settle();
  Restart([&] {
    Prefs().DeleteKey(LivesManager::kPreferenceKey);  // as on another device
    Later(600);
  });
  SameTimeOnTheServer();
  StartUp();
  EXPECT_LT(Lives().GetLifeCount(), 0);
  EXPECT_NEAR(Lives().RemaningTimeToNextLife(), 50, 0.1);
}

}  // namespace
}  // namespace mv
