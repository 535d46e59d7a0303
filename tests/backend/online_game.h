// The real game, headless, against a real mistvale-server of its own. Its network can hold the
// server's replies back, to show what the game does while a call is on its way or after a kill.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/social_network_sdk.h"
#include "engine/content/json.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "server/api/economy.h"
#include "server/api/record_json.h"
#include "server/api/social.h"
#include "support/game_fixture.h"
#include "support/game_server.h"

namespace mv {

/// The device's network, whose replies can be held back and let through later, or dropped.
class HeldNetwork : public Network {
 public:
  bool holding = false;
  /// Requests to this path do not reach the server until `SendWithheld`, as if the game had been
  /// killed before they left.
  std::string withheldPath;
  /// The next `busyAnswers` requests to this path are answered as a server without room for them
  /// answers, having applied nothing.
  std::string busyPath;
  int busyAnswers = 0;
  /// 429 answers as a server past what one address may ask for in a minute, with this
  /// Retry-After.
  std::optional<int> tooManyRetryAfter;
  /// Every request, as it was sent.
  std::vector<HttpRequest> sent;

  NetworkReachability Reachability() const override { return NetworkReachability::LocalArea; }
  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    sent.push_back(request);
    if (busyAnswers > 0 && !busyPath.empty() && request.url.ends_with(busyPath)) {
      --busyAnswers;
      auto call = std::make_shared<HttpCall>();
      if (tooManyRetryAfter) {
        call->Finish({.status = 429,
                      .body = R"({"code":"TooManyRequests","message":"try again later"})",
                      .retryAfterSeconds = *tooManyRetryAfter});
        return call;
      }
      call->Finish(
          {.status = 503, .body = R"({"code":"ServerBusy","message":"no room for the request"})"});
      return call;
    }
    if (!withheldPath.empty() && request.url.ends_with(withheldPath)) {
      auto call = std::make_shared<HttpCall>();
      withheld_.push_back({std::move(request), call});
      return call;
    }
    std::shared_ptr<HttpCall> call = inner_->Send(std::move(request));
    passed_.push_back(call);
    if (!holding) return call;
    auto held = std::make_shared<HttpCall>();
    held_.push_back({call, held});
    return held;
  }
  /// Waits for the server to have answered every held call, then hands the answers on.
  void Release() {
    for (const auto& [real, held] : std::exchange(held_, {})) {
      while (!real->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      held->Finish(real->Response());
    }
  }
  /// Lets the withheld requests reach the server, and hands on its answers once it has answered.
  void SendWithheld() {
    for (auto& [request, withheld] : std::exchange(withheld_, {})) {
      held_.push_back({inner_->Send(std::move(request)), withheld});
    }
    Release();
  }
  /// Ends the withheld requests without an answer, as a network that lost them would.
  void FailWithheld() {
    for (auto& [request, withheld] : std::exchange(withheld_, {})) {
      withheld->Finish({.error = "lost on the way"});
    }
  }
  /// Ends the withheld requests with this answer, none of them having reached the server.
  void AnswerWithheld(const HttpResponse& answer) {
    for (auto& [request, withheld] : std::exchange(withheld_, {})) withheld->Finish(answer);
  }
  /// Ends the withheld requests as the server ends a request it refuses, having applied nothing.
  void RefuseWithheld() {
    AnswerWithheld(
        {.status = 400, .body = R"({"code":"InvalidArgument","message":"refused by the server"})"});
  }
  /// Lets the withheld requests reach the server, and loses its answers on their way back.
  void DropWithheldAnswers() {
    for (auto& [request, withheld] : std::exchange(withheld_, {})) {
      const std::shared_ptr<HttpCall> real = inner_->Send(std::move(request));
      while (!real->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      withheld->Finish({.error = "the answer was lost on the way"});
    }
  }
  /// The server has answered every request that was not withheld.
  bool AllAnswered() const {
    return std::ranges::all_of(passed_, [](const auto& call) { return call->IsDone(); });
  }
  /// The requests withheld from a game that has been killed since.
  void ForgetWithheld() { withheld_.clear(); }
  /// Waits for the server to have answered, and loses the answers.
  void Drop() {
    for (const auto& [real, held] : std::exchange(held_, {})) {
      while (!real->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  std::unique_ptr<Network> inner_ = MakeDeviceNetwork();
  std::vector<std::pair<std::shared_ptr<HttpCall>, std::shared_ptr<HttpCall>>> held_;
  std::vector<std::pair<HttpRequest, std::shared_ptr<HttpCall>>> withheld_;
  std::vector<std::shared_ptr<HttpCall>> passed_;
};

class OnlineGame : public GameTest {
 protected:
  /// `serverOptions` go to the server, such as a limit that the test means to pass.
  explicit OnlineGame(std::vector<std::string> serverOptions = {})
      : server(std::move(serverOptions)) {
    auto held = std::make_unique<HeldNetwork>();
    network = held.get();
    platform.network = std::move(held);
    platform.settings.serverUrl = server.Url();
    Listen();
  }

  void Restart(const std::function<void()>& whileClosed = {}) {
    GameTest::Restart(0, whileClosed);
    Listen();
  }

  /// Ticks until `done`, giving the server real time to answer. The game's clock runs at most
  /// four times as fast as the real one meanwhile, so that on a busy machine the game's own waits
  /// for an answer (the login's 11 s) do not run out before a server that is slow, but there.
  void TickUntil(const std::function<bool()>& done, const char* what = "the game to get there") {
    constexpr double kMostAhead = 4;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(20);
    for (int ticks = 0; !done(); ++ticks) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "timed out waiting for " << what;
      Tick();
      do {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      } while (ticks / 60.0 >
               kMostAhead *
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  /// Runs the game for `seconds` of its time, never ahead of the real clock, so that the
  /// network's own limits fire when they would in the game.
  void RunInRealTime(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    const int ticks = static_cast<int>(seconds * 60);
    for (int tick = 1; tick <= ticks; ++tick) {
      while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
             tick / 60.0) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
      }
      Tick();
    }
  }
  /// Until every reply has come and been handled.
  void Settle() {
    TickUntil([] {
      return BackendClient::Instance().IsIdle() && !PlayfabProfile::Instance().IsFlushing();
    });
    RunFor(PlayfabProfile::kReadAfterBoosterSync + 0.1f);  // a re-read that is due
    TickUntil([] {
      return BackendClient::Instance().IsIdle() && !PlayfabProfile::Instance().IsFlushing();
    });
  }

  /// What the lead's start-up step does: the timed login, then the profile and the flush.
  void StartUp() {
    posted.clear();
    MVPlayfabAPI::Instance().StartLogin(true);
    TickUntil([&] {
      return Has(NotificationType::PlayfabLoginSuccess) || Has(NotificationType::PlayfabLoginError);
    });
    PlayfabProfile& profile = PlayfabProfile::Instance();
    profile.Init();
    if (!Has(NotificationType::PlayfabLoginSuccess)) return;
    profile.GetPlayerLevelAndCards(true);
    profile.GetUserInventory(true);
    TickUntil([&] { return Count(NotificationType::PlayfabInventorySuccess) == 2; });
    PlayerDataManager::Instance().SyncBoostersWithPlayfab(profile.boosterItems, profile.gemCount);
    profile.CheckCacheAndSync(true);
    Settle();
  }

  /// The social login, with `choice` answered in its dialog as the player would.
  void SocialLogIn(const IdentityChoice& choice) {
    SocialNetworkSdk::Instance().identityDialog = [choice](auto choose) {
      choose(choice, [](std::string_view) {});
    };
    FacebookManager::Instance().LogInClicked();
    TickUntil([] { return FacebookManager::Instance().loginBool; }, "the social login");
  }
  /// Links the social login to the game's account by the backend's route alone.
  void LinkSocialLogin() {
    bool linked = false;
    BackendClient::Instance().Send(api::kLinkSocialAccount,
                                   api::SocialToken{SocialNetworkSdk::Instance().AccessToken()},
                                   Scene(), [&](const api::Empty&) { linked = true; });
    TickUntil([&] { return linked; }, "the link");
  }

  bool Has(NotificationType type) const { return Count(type) > 0; }
  int Count(NotificationType type) const {
    return static_cast<int>(std::ranges::count(posted, type, &Posted::type));
  }
  /// The data of the first notification of that type.
  int DataOf(NotificationType type) const {
    const auto found = std::ranges::find(posted, type, &Posted::type);
    return found == posted.end() ? -1 : found->data;
  }

  /// The server's side, read through a session of the test's own. Its login is the device's, so
  /// a move of the device to another account ends it: it is made anew for each read. A login sent
  /// here carries no session, which would say that this device moves to that login's account.
  api::Json ServerCall(std::string_view path, const api::Json& body = api::Json::object()) {
    testTicket_.clear();
    // The clock is open to all, also before the account exists.
    if (!path.starts_with("/v1/login/") && path != "/v1/test/clock") {
      const api::Json login =
          Post("/v1/login/custom-id", {{"customId", platform.deviceId}, {"createAccount", false}});
      testTicket_ = login.at("sessionTicket").get<std::string>();
    }
    return Post(path, body);
  }
  int ServerBooster(std::string_view id) {
    const api::Json inventory = ServerCall("/v1/inventory");
    for (const auto& item : inventory.at("items")) {
      if (item.at("itemId").get<std::string>() == id) return item.at("remainingUses").get<int>();
    }
    return 0;
  }
  int ServerGems() { return ServerCall("/v1/inventory").at("currencies").at("GM").get<int>(); }
  int ServerLives() { return ServerCall("/v1/inventory").at("currencies").at("LF").get<int>(); }
  std::string ServerData(std::string_view key) {
    const api::Json data = ServerCall("/v1/user-data/read-only", {{"keys", {key}}}).at("data");
    return data.contains(key) ? data.at(std::string(key)).get<std::string>() : "";
  }

  testing::GameServer server;
  HeldNetwork* network = nullptr;
  struct Posted {
    NotificationType type;
    int data;
  };
  std::vector<Posted> posted;

 private:
  void Listen() {
    posted.clear();
    for (const NotificationType type :
         {NotificationType::PlayfabLoginSuccess, NotificationType::PlayfabLoginError,
          NotificationType::PlayfabInventorySuccess, NotificationType::PlayfabJustLoginSuccess,
          NotificationType::PlayfabJustLoginError}) {
      NotificationCenter::Instance().AddObserver(Scene(), type, [this](const Notification& n) {
        const int* data = std::any_cast<int>(&n.data);
        posted.push_back({n.type, data ? *data : 0});
      });
    }
  }

  api::Json Post(std::string_view path, const api::Json& body) {
    HttpRequest request{
        .method = "POST", .url = server.Url() + std::string(path), .body = body.dump()};
    if (!testTicket_.empty()) request.headers = {{"Authorization", "Bearer " + testTicket_}};
    const std::shared_ptr<HttpCall> call = testNetwork_->Send(std::move(request));
    while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(call->Response().IsSuccess()) << path << ": " << call->Response().body;
    return api::Json::parse(call->Response().body, nullptr, false);
  }

  std::unique_ptr<Network> testNetwork_ = MakeDeviceNetwork();
  std::string testTicket_;
};

}  // namespace mv
