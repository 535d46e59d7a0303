// The game services of the game server's own, as the game signs in, links the account from the
// settings' button, unlinks it and unlocks achievements, against a real server.

#include "server/api/game_services.h"

#include "backend/game_services/achievement_manager.h"
#include "backend/game_services/game_services_sdk.h"
#include "backend/online_game.h"
#include "shell/game_services/google_play_auth.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

class GameServices : public OnlineGame {
 protected:
  void SetUp() override {
    platform.dataFolder = data.path.string();
    AchievementManager::MyAchievements().clear();
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
    ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
    AnswerDialogWith({.newName = "Mira"});
  }
  void TearDown() override { AchievementManager::MyAchievements().clear(); }

  /// The identity dialog, answered as the player would; counted.
  void AnswerDialogWith(IdentityChoice choice) {
    GameServicesSdk::Instance().identityDialog = [this, choice](auto choose) {
      ++dialogs;
      IdentityChoice typed = choice;
      if (typed.password.empty()) typed.password = "whiskers-at-noon";
      choose(typed, [](std::string_view) {});
    };
  }
  void SignIn() {
    AchievementManager::Authenticate();
    TickUntil([] { return AchievementManager::IsAuthenticated(); }, "the sign-in");
    Settle();
  }
  GooglePlayAuth& Auth() { return Scene().GetOrAdd<GooglePlayAuth>(); }
  void TapTheButton() {
    Auth().ButtonClicked();
    RunInRealTime(SocialAuth::kLinkDelay + 0.2f);
    Settle();
  }
  int Sent(std::string_view path) {
    return static_cast<int>(std::ranges::count_if(
        network->sent, [path](const HttpRequest& r) { return r.url.ends_with(path); }));
  }
  bool ServerSaysLinked() { return ServerCall("/v1/account-info").at("androidGameServicesLinked"); }
  std::vector<std::string> Unlocked() {
    std::vector<std::string> ids;
    GameServicesSdk::Instance().LoadAchievements([&](auto states) {
      for (const auto& [id, done] : states.value()) {
        if (done) ids.push_back(id);
      }
    });
    Settle();
    return ids;
  }

  TempFolder data;
  int dialogs = 0;
};

TEST_F(GameServices, TheFirstSignInAsksAndEveryLaterOneIsSilent) {
  SignIn();
  EXPECT_EQ(dialogs, 1);
  Restart();
  EXPECT_FALSE(AchievementManager::IsAuthenticated());
  SignIn();
  EXPECT_EQ(dialogs, 1) << "the choice is remembered";
  std::optional<std::string> first, second;
  GameServicesSdk::Instance().RequestServerAuthCode([&](auto code) { first = code; });
  GameServicesSdk::Instance().RequestServerAuthCode([&](auto code) { second = code; });
  Settle();
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second) << "each use has a fresh code";
}

TEST_F(GameServices, ALinkSetsBothFlagsAndUnlocksTheWelcomeOnceAndARestartKeepsIt) {
  PlayerDataManager::Instance().isGcLinked = false;
  TapTheButton();
  EXPECT_TRUE(PlayerDataManager::Instance().isGpLinked);
  EXPECT_TRUE(PlayerDataManager::Instance().isGcLinked);
  EXPECT_TRUE(ServerSaysLinked());
  EXPECT_EQ(Unlocked(), std::vector<std::string>{"achievement_welcome_to_mist_vale"});
  const int reports = Sent(api::kGameServicesUnlock.path);
  EXPECT_EQ(reports, 1);
  AchievementManager::UnlockAchievement(GPGSCount::achievement_welcome_to_mist_vale);
  Settle();
  EXPECT_EQ(Sent(api::kGameServicesUnlock.path), reports) << "once per run";

  Restart();
  PlayerDataManager::Instance().isGpLinked = false;
  StartUp();
  EXPECT_TRUE(PlayerDataManager::Instance().isGpLinked) << "the login reads the link";
  EXPECT_TRUE(AchievementManager::IsAuthenticated()) << "and signs in to the services, silently";
  EXPECT_EQ(dialogs, 1);
}

TEST_F(GameServices, ATapWhileLinkedUnlinksAndClearsTheAndroidFlag) {
  TapTheButton();
  ASSERT_TRUE(PlayerDataManager::Instance().isGpLinked);
  TapTheButton();
  EXPECT_FALSE(PlayerDataManager::Instance().isGpLinked);
  EXPECT_FALSE(ServerSaysLinked());
  TapTheButton();
  EXPECT_TRUE(PlayerDataManager::Instance().isGpLinked) << "a tap links again";
}

TEST_F(GameServices, AnIdentityThatAnotherAccountHoldsLinksNothingHere) {
  // Another copy of the game, on another account, links the identity first.
  SignIn();
  std::optional<std::string> code;
  GameServicesSdk::Instance().RequestServerAuthCode([&](auto c) { code = c; });
  Settle();
  ASSERT_TRUE(code);
  const api::Json other =
      ServerCall("/v1/login/custom-id", {{"customId", "another-copy"}, {"createAccount", true}});
  HttpRequest link{
      .method = "POST",
      .url = server.Url() + std::string(api::kLinkGameServices.path),
      .body = api::Json{{"serverAuthCode", *code}}.dump(),
      .headers = {{"Authorization", "Bearer " + other.at("sessionTicket").get<std::string>()}}};
  const std::unique_ptr<Network> elsewhere = MakeDeviceNetwork();
  const std::shared_ptr<HttpCall> call = elsewhere->Send(link);
  while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(call->Response().IsSuccess()) << call->Response().body;

  TapTheButton();
  EXPECT_FALSE(PlayerDataManager::Instance().isGpLinked);
  EXPECT_FALSE(ServerSaysLinked());
  EXPECT_EQ(Sent(api::kLoginWithGameServices.path), 0)
      << "the game's own session stays on this device's account";
}

TEST_F(GameServices, NothingIsReportedOrRecordedBeforeTheSignIn) {
  AchievementManager::UnlockAchievement(GPGSCount::achievement_youre_new);
  Settle();
  EXPECT_EQ(Sent(api::kGameServicesUnlock.path), 0);
  EXPECT_TRUE(AchievementManager::MyAchievements().empty());
  SignIn();
  EXPECT_FALSE(AchievementManager::MyAchievements().at("achievement_youre_new"))
      << "loaded as not yet unlocked";
  AchievementManager::UnlockAchievement(GPGSCount::achievement_youre_new);
  Settle();
  EXPECT_EQ(Unlocked(), std::vector<std::string>{"achievement_youre_new"});
}

}  // namespace
}  // namespace mv
