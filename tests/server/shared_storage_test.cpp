// Two server processes on one database and one storage folder serve the same accounts at once:
// a session, a request id, a content link and the test clock mean the same on both.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "server/api/routes.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

constexpr int kWritesPerSender = 60;

class SharedStorage : public ServerTest {};

TEST_P(SharedStorage, TwoServersServeTheSameAccountsAtOnce) {
  StartServer();
  const Player player = NewPlayer();
  const std::string inventory(api::kInventory.path);
  Connect(1).Call(inventory, Json::object(), player.ticket);

  // Each id goes to both servers at the same moment; each server also sends ids of its own.
  std::vector<std::thread> senders;
  for (int server = 0; server < 2; ++server) {
    for (int shared = 0; shared < 2; ++shared) {
      senders.emplace_back([&, server, shared] {
        HttpClient client("127.0.0.1", server == 0 ? Server().Port() : ServerAt(1).Port());
        for (int n = 0; n < kWritesPerSender; ++n) {
          const std::string id = shared ? "both-" + std::to_string(n)
                                        : "own-" + std::to_string(server) + "-" + std::to_string(n);
          const Json body = {
              {"revision", 69}, {"parameters", {{"cachedGem", 1}}}, {"requestId", id}};
          EXPECT_EQ(
              client.Post(api::FunctionPath("CachedGemSync"), body.dump(), player.ticket).status,
              200);
        }
      });
    }
  }
  for (std::thread& sender : senders) sender.join();
  const Json one = Connect(0).Call(inventory, Json::object(), player.ticket);
  const Json other = Connect(1).Call(inventory, Json::object(), player.ticket);
  EXPECT_EQ(one["currencies"]["GM"], 300 + 3 * kWritesPerSender);
  EXPECT_EQ(other["currencies"], one["currencies"]);

  std::ofstream(storage_ / "catalog.json") << "{\"catalog\":1}";
  const Json link = Connect(0).Call(std::string(api::kContentLink.path), {{"key", "catalog.json"}},
                                    player.ticket);
  const std::string url = link["url"];
  KeepSecret(url.substr(url.rfind('/') + 1));
  const std::string file = url.substr(url.find("/v1/"));
  EXPECT_EQ(Connect(1).Raw("GET", file, "").body, "{\"catalog\":1}");

  Connect(0).Call(std::string(api::kSetClock.path), {{"time", "2030-05-05T05:05:05Z"}});
  const Player later = NewPlayer();
  const std::string time =
      Connect(1).Call(std::string(api::kTime.path), Json::object(), later.ticket)["time"];
  EXPECT_TRUE(time.starts_with("2030-05-05T05:05:0")) << time;
}

MISTVALE_ON_BOTH_STORAGES(SharedStorage);

}  // namespace
}  // namespace mv::server::testing
