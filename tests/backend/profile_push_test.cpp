#include "backend/online_game.h"
#include "foundation/localization/languages.h"
#include "foundation/player/lives_manager.h"
#include "server/api/routes.h"
#include "server/api/time_text.h"

namespace mv {
namespace {

class ProfilePush : public OnlineGame {
 protected:
  ProfilePush() {
    Player().SetPlayerLevel(5, false);
    // The device and the server count unlimited lives on clocks that agree.
    ServerCall("/v1/test/clock", {{"time", api::IsoUtc(platform.clock->UnixMilliseconds())}});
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

TEST_F(ProfilePush, AChangeHeldBackBeforeTheFirstSyncGoesUpAtATieButNotPastAServerAhead) {
  PushStars(10);
  const auto changeBeforeTheFirstSync = [&](int stars, int playCount) {
    Restart([&] { Prefs().SetInt(LivesManager::kPlayCountKey, playCount); });
    EXPECT_FALSE(PlayfabProfile::Instance().firstSyncCompleted);
    const std::string before = ServerData("Stars");
    PushStars(stars);  // held back: not logged in yet
    EXPECT_EQ(ServerData("Stars"), before);
    StartUp();
  };

  changeBeforeTheFirstSync(40, 0);  // the play counts tie
  EXPECT_EQ(ServerData("Stars"), "40") << "the change held back went up";
  EXPECT_EQ(Player().GetStarCount(), 40);
  EXPECT_FALSE(Prefs().HasKey(PlayfabProfile::kPushOwedKey)) << "answered";

  Restart([] { Prefs().SetInt(LivesManager::kPlayCountKey, 2); });
  StartUp();                        // ahead of the server: pushed, and the server counts 2 plays
  changeBeforeTheFirstSync(70, 1);  // another device played more
  EXPECT_EQ(ServerData("Stars"), "40") << "the server is ahead, and it wins";
  EXPECT_EQ(Player().GetStarCount(), 40);
  EXPECT_FALSE(Prefs().HasKey(PlayfabProfile::kPushOwedKey)) << "the pull settled it";

  Restart();
  Player().SetStarCount(90);  // nothing owed: a tie goes to the server as ever
  StartUp();
  EXPECT_EQ(Player().GetStarCount(), 40);
  EXPECT_EQ(ServerData("Stars"), "40");
}

TEST_F(ProfilePush, ServerCardsThatDoNotReadKeepTheRestOfAPullFromApplying) {
  // As a copy of the game that wrote its cards otherwise pushed its profile.
  ServerCall(api::FunctionPath("SyncLifeRemote"),
             {{"requestId", "another-copy-1"},
              {"parameters",
               {{"life", 5},
                {"starCount", 33},
                {"events", ServerData("Events")},
                {"ppId", 2},
                {"cards", "{\"cards\":\"a stack of them\"}"},
                {"lang", "fr"},
                {"unlimitedLife", R"({"lastTick":"","unlimitedMinutes":0})"}}}});
  Restart();
  StartUp();
  ASSERT_TRUE(PlayfabProfile::Instance().firstSyncCompleted) << "the play counts tie: a pull";
  EXPECT_EQ(Player().GetStarCount(), 33);
  EXPECT_EQ(Prefs().GetString(kLanguagePreference), "fr") << "read past the cards";
}

TEST_F(ProfilePush, UnlimitedLivesThatEndedLeaveAFullSetOnBothSides) {
  const auto setServerClock = [&] {
    ServerCall("/v1/test/clock", {{"time", api::IsoUtc(platform.clock->UnixMilliseconds())}});
  };
  setServerClock();
  LivesManager::Instance().InfiteLives(30);
  Settle();
  ASSERT_EQ(ServerLives(), -999999);

  Restart([&] { Clock().Advance(31 * 60); });
  setServerClock();
  EXPECT_EQ(ServerLives(), 5) << "the server's period is over";
  StartUp();  // the play counts tie: the profile comes down
  EXPECT_FALSE(LivesManager::Instance().IsUnlimitedTimesActive());
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 5) << "the device's period is over";
  EXPECT_EQ(ServerLives(), 5);
}

}  // namespace
}  // namespace mv
