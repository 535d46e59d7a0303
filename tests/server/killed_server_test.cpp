// The server killed at a hundred random moments under load loses no write that it answered, and
// a client that sends its unanswered requests again, with the same ids, has each applied once.

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <random>
#include <thread>

#include "server/api/routes.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

constexpr int kKills = 100;
constexpr int kSenders = 4;
constexpr int kWritesBetweenKills = 4;
constexpr int kGroupedAccounts = 8;
constexpr int kSendersEachGrouped = 3;
constexpr int kGroupedKills = 40;

struct Write {
  std::string path;
  std::string body;
  bool gems = false;
};

Write NthWrite(int n) {
  const std::string id = "kill-" + std::to_string(n);
  if (n % 3 == 0) {
    return {std::string(api::kAddCurrency.path),
            Json{{"currency", "SC"}, {"amount", 1}, {"requestId", id}}.dump()};
  }
  return {api::FunctionPath("CachedGemSync"),
          Json{{"revision", 69}, {"parameters", {{"cachedGem", 1}}}, {"requestId", id}}.dump(),
          true};
}

class KilledServer : public ServerTest {
 protected:
  /// Kills the server `kills` times while `sendersEach` clients of each of `players` accounts
  /// send writes, and checks every account's balances against the writes it made.
  void KillUnderLoad(int players, int sendersEach, int kills,
                     const std::vector<std::string>& options = {"--test-operations"}) {
    if (options.size() > 1) {
      Server().Stop();
      StartServer(options);
      KeepOnlyTheLatestServer();
    }
    std::vector<Player> accounts;
    for (int i = 0; i < players; ++i) accounts.push_back(NewPlayer());
    std::atomic<int> port = Server().Port();
    std::vector<std::atomic<int>> next(static_cast<std::size_t>(players));
    std::atomic<bool> stopNew = false;
    std::atomic<int> answered = 0, resent = 0, unexpected = 0;

    // Each sender sends its unanswered writes again, oldest first, before it makes a new one.
    const auto send = [&](int account) {
      const Player& player = accounts[std::size_t(account)];
      std::deque<Write> unanswered;
      int connectedTo = port;
      HttpClient client("127.0.0.1", connectedTo);
      while (!stopNew || !unanswered.empty()) {
        if (connectedTo != port) client = HttpClient("127.0.0.1", connectedTo = port);
        const bool again = !unanswered.empty();
        const Write write = again ? unanswered.front() : NthWrite(next[std::size_t(account)]++);
        const HttpAnswer answer = client.Post(write.path, write.body, player.ticket);
        if (answer.status == 200) {
          ++answered;
          if (again) {
            unanswered.pop_front();
            ++resent;
          }
        } else if (answer.status == 0) {
          if (!again) unanswered.push_back(write);
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } else {
          ++unexpected;
          if (again) unanswered.pop_front();
        }
      }
    };
    std::vector<std::thread> senders;
    for (int i = 0; i < players * sendersEach; ++i) senders.emplace_back(send, i % players);

    std::mt19937 random(7);
    const int writesBetweenKills = kWritesBetweenKills * sendersEach * players / kSenders;
    for (int kill = 0; kill < kills; ++kill) {
      // Under load: a few writes answered by this server, then a moment at random.
      const int before = answered;
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (answered < before + writesBetweenKills && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
      Server().Kill();
      port = StartServer(options).Port();
      // The first server in the list is the one running now.
      KeepOnlyTheLatestServer();
    }
    stopNew = true;
    for (std::thread& sender : senders) sender.join();

    EXPECT_EQ(unexpected, 0);
    EXPECT_GT(resent, 0) << "no kill caught a write on its way";
    int allWrites = 0;
    for (int account = 0; account < players; ++account) {
      const int writes = next[std::size_t(account)];
      allWrites += writes;
      int gems = 0;
      for (int n = 0; n < writes; ++n) gems += NthWrite(n).gems ? 1 : 0;
      const Json inventory = Connect().Call(std::string(api::kInventory.path), Json::object(),
                                            accounts[std::size_t(account)].ticket);
      EXPECT_EQ(inventory["currencies"]["GM"], 300 + gems) << "account " << account;
      EXPECT_EQ(inventory["currencies"]["SC"], writes - gems) << "account " << account;
    }
    EXPECT_GE(allWrites, kills * writesBetweenKills) << "too little load to mean much";
  }
};

TEST_P(KilledServer, LosesNoAnsweredWriteAndAppliesNoneTwice) {
  KillUnderLoad(1, kSenders, kKills);
}

// Many accounts at once, so that each kill likely falls while one commit holds many of them.
TEST_P(KilledServer, LosesNoneOfTheWritesThatWereCommittedTogether) {
  // Threads for every sender, so that all may wait on one commit.
  KillUnderLoad(kGroupedAccounts, kSendersEachGrouped, kGroupedKills,
                {"--test-operations", "--threads", "32"});
}

MISTVALE_ON_BOTH_STORAGES(KilledServer);

}  // namespace
}  // namespace mv::server::testing
