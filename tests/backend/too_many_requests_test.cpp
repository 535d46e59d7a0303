// A call that the server refuses for coming too often waits for the server's Retry-After and is
// tried once more; a second refusal, or one without Retry-After, fails as any refusal does.

#include "backend/client/backend_client.h"
#include "backend/game_services/achievement_manager.h"
#include "backend/game_services/game_services_sdk.h"
#include "backend/online_game.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/social_network_sdk.h"
#include "server/api/game_services.h"
#include "server/api/social.h"

namespace mv {
namespace {

class TooManyRequests : public OnlineGame {
 protected:
  struct Outcome {
    bool answered = false;
    std::optional<BackendError> error;
    bool Done() const { return answered || error.has_value(); }
  };

  /// Asks for the inventory while the network answers the first `refusals` with 429.
  Outcome& Ask(int refusals, std::optional<int> retryAfter) {
    network->busyPath = std::string(api::kInventory.path);
    network->busyAnswers = refusals;
    network->tooManyRetryAfter = retryAfter;
    BackendClient::Instance().Send(
        api::kInventory, api::Empty{}, Scene(),
        [this](const api::Inventory&) { outcome.answered = true; },
        [this](const BackendError& error) { outcome.error = error; });
    return outcome;
  }
  int SentToInventory() const {
    return static_cast<int>(std::ranges::count_if(network->sent, [](const HttpRequest& request) {
      return request.url.ends_with(api::kInventory.path);
    }));
  }

  void SignedInStartUp() {
    PlayerDataManager::Instance().SetPlayerLevel(3, false);  // an account is made from level 3
    StartUp();
    ASSERT_TRUE(BackendClient::Instance().IsSignedIn());
  }

  Outcome outcome;
};

TEST_F(TooManyRequests, TheCallWaitsForRetryAfterAndIsTriedOnceMore) {
  SignedInStartUp();
  const int before = SentToInventory();
  Ask(1, 3);
  RunFor(2.5f);
  EXPECT_FALSE(outcome.Done()) << "the call ended before its Retry-After";
  EXPECT_EQ(SentToInventory() - before, 1);
  EXPECT_FALSE(BackendClient::Instance().IsIdle()) << "a call waiting to be tried is on its way";
  TickUntil([&] { return outcome.Done(); }, "the second try");
  EXPECT_TRUE(outcome.answered) << (outcome.error ? outcome.error->Report() : "");
  EXPECT_EQ(SentToInventory() - before, 2);
}

TEST_F(TooManyRequests, ASecondRefusalOrOneWithoutRetryAfterFailsAsBefore) {
  const struct Case {
    const char* name;
    int refusals;
    std::optional<int> retryAfter;
    int sent;
  } cases[] = {
      {"refused twice", 2, 1, 2},
      {"no Retry-After", 1, 0, 1},
      {"a wait longer than any player's patience", 1, 3600, 1},
  };
  SignedInStartUp();
  for (const Case& c : cases) {
    outcome = {};
    const int before = SentToInventory();
    Ask(c.refusals, c.retryAfter);
    TickUntil([&] { return outcome.Done(); }, c.name);
    ASSERT_TRUE(outcome.error) << c.name;
    EXPECT_EQ(outcome.error->httpStatus, 429) << c.name;
    EXPECT_EQ(SentToInventory() - before, c.sent) << c.name;
  }
}

// The server's password checks answer 429 with a Retry-After of a second while as many as it can
// take are being checked; the sign-ins of the social network and of the game services, which
// send a password, wait for it and get in on their second try.
TEST_F(TooManyRequests, ThePasswordSignInsWaitForRetryAfterAndGetInOnTheSecondTry) {
  SignedInStartUp();
  const auto sentTo = [&](std::string_view path) {
    return static_cast<int>(std::ranges::count_if(
        network->sent, [path](const HttpRequest& request) { return request.url.ends_with(path); }));
  };
  network->busyAnswers = 1;
  network->tooManyRetryAfter = 1;

  network->busyPath = std::string(api::kSocialLogin.path);
  SocialNetworkSdk::Instance().identityDialog = [](auto choose) {
    choose({.newName = "Mira Vale", .password = "whiskers-at-noon"}, [](std::string_view) {});
  };
  FacebookManager::Instance().LogInClicked();
  TickUntil([] { return !SocialNetworkSdk::Instance().AccessToken().empty(); }, "the social login");
  EXPECT_EQ(sentTo(api::kSocialLogin.path), 2);

  network->busyAnswers = 1;
  network->busyPath = std::string(api::kGameServicesSignIn.path);
  GameServicesSdk::Instance().identityDialog = [](auto choose) {
    choose({.newName = "Mira", .password = "whiskers-at-noon"}, [](std::string_view) {});
  };
  AchievementManager::Authenticate();
  TickUntil([] { return AchievementManager::IsAuthenticated(); }, "the game services' sign-in");
  EXPECT_EQ(sentTo(api::kGameServicesSignIn.path), 2);
}

}  // namespace
}  // namespace mv
