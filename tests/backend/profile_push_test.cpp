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

TEST_F(ProfilePush, TheCheatWordStaysOnTheDeviceWhileTheRestOfTheProfileGoesUp) {
  platform.settings.cheatWord = "QUIBBLEWAND";
  Player().SetProfileName("Mia");
  PushStars(5);
  ASSERT_EQ(ServerData("ProfileName"), "Mia");

  Player().SetProfileName("QUIBBLEWAND");
  PushStars(6);
  EXPECT_EQ(ServerData("Stars"), "6");
  EXPECT_EQ(ServerData("ProfileName"), "Mia") << "the server keeps the name it had";

  platform.settings.cheatWord.clear();
  PushStars(7);
  EXPECT_EQ(ServerData("ProfileName"), "QUIBBLEWAND") << "with no word set, it is a name";
}

}  // namespace
}  // namespace mv
