#include "backend/online_game.h"

namespace mv {
namespace {

class ProfilePush : public OnlineGame {
 protected:
  ProfilePush() {
    Player().SetPlayerLevel(5, false);
    StartUp();
  }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  void PushStars(int stars) {
    Player().SetStarCount(stars);
    PlayfabProfile::Instance().SyncRemoteToLocal();
    Settle();
  }
};

TEST_F(ProfilePush, AnOlderPushResentAfterANewerOneChangesNothing) {
  ASSERT_TRUE(PlayfabProfile::Instance().firstSyncCompleted);
  platform.settings.serverUrl = "http://127.0.0.1:1";  // lost on its way: it waits to go again
  PushStars(10);
  ASSERT_EQ(BackendClient::Instance().Waiting().size(), 1u);

  platform.settings.serverUrl = server.Url();
  PushStars(20);
  ASSERT_EQ(ServerData("Stars"), "20");

  Restart();  // the older push outlives a restart, and the next login sends it again
  StartUp();
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty()) << "answered";
  EXPECT_EQ(ServerData("Stars"), "20");
  EXPECT_EQ(Player().GetStarCount(), 20);

  PushStars(30);
  EXPECT_EQ(ServerData("Stars"), "30") << "the pushes after a restart count on";
}

}  // namespace
}  // namespace mv
