// Tests of mistvale-server run it for real, on a loopback port, over a throw-away database: an
// SQLite file, or a schema of its own in the PostgreSQL that MISTVALE_TEST_POSTGRES names
// (scripts/with-postgres.sh starts one). Without that variable the PostgreSQL cases are skipped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/api/record_json.h"
#include "server/child_server.h"
#include "server/http/http_client.h"
#include "support/build_paths.h"
#include "support/temp_folder.h"

namespace mv::server::testing {

using api::Json;

enum class Storage { kSqlite, kPostgres };

std::string StorageName(const ::testing::TestParamInfo<Storage>& info);

/// An empty database for one test; a PostgreSQL schema is dropped again afterwards.
class ScratchDatabase {
 public:
  ScratchDatabase(Storage storage, const std::filesystem::path& folder);
  ~ScratchDatabase();
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  const std::string& Address() const { return address_; }
  /// Every row of every table, sorted: two snapshots are equal when nothing changed.
  std::vector<std::string> Snapshot() const;

  static std::optional<std::string> PostgresServer();

 private:
  std::string address_;
  std::string schema_;
};

/// The server's binary, as the build made it.
inline std::string ServerBinary() { return ServerBinaryPath(); }

/// Runs the server's binary with `arguments`, such as an admin command, to its end.
inline int RunServerCommand(std::vector<std::string> arguments, std::string* output = nullptr) {
  arguments.insert(arguments.begin(), ServerBinary());
  return RunCommand(std::move(arguments), output);
}

struct Player {
  std::string id;
  std::string ticket;
};

/// A client that speaks JSON to one server.
class Client {
 public:
  explicit Client(int port) : http_("127.0.0.1", port) {}

  /// The reply's JSON; the test fails if the status is not `expected`.
  Json Call(const std::string& path, const Json& body, const std::string& ticket = "",
            int expected = 200);
  /// A server-side function's result.
  Json Function(const Player& player, std::string_view name, const Json& parameters = Json(),
                const std::optional<std::string>& requestId = std::nullopt, int expected = 200);
  HttpAnswer Raw(const std::string& method, const std::string& path, const std::string& body,
                 const std::string& ticket = "") {
    return http_.Send(method, path, body, ticket);
  }

 private:
  HttpClient http_;
};

/// Sends `count` requests at one moment, each on a connection of its own opened beforehand, and
/// gives their answers by the index that `send` was called with.
std::vector<HttpAnswer> SendTogether(int port, int count,
                                     const std::function<HttpAnswer(HttpClient&, int)>& send);

/// What became of wrong passwords for one identity sent together: how many were checked (each
/// answered `WrongPassword`, the rest `TryAgainSoon` or, finding no turn to hash in,
/// `TooManyRequests`), and how many waits after a wrong password
/// could have begun while they were answered.
struct Guesses {
  int checked = 0;
  int waits = 0;
};
/// Sends `count` wrong passwords at once to the login `path`, each with `body` besides.
Guesses GuessTogether(int port, std::string_view path, const Json& body, int count);

class ServerTest : public ::testing::TestWithParam<Storage> {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// One more server on this test's database and storage folder.
  ServerProcess& StartServer(std::vector<std::string> extra = {"--test-operations"});
  ServerProcess& Server() { return *servers_.front(); }
  ServerProcess& ServerAt(std::size_t index) { return *servers_.at(index); }
  /// A server with `extra` in place of the one that the test began with.
  ServerProcess& RestartServer(std::vector<std::string> extra) {
    StartServer(std::move(extra));
    KeepOnlyTheLatestServer();
    return Server();
  }
  /// Forgets the servers that were killed, so that `Server()` and `Connect()` reach the latest.
  void KeepOnlyTheLatestServer();
  Client& Connect(std::size_t server = 0);
  /// A new account, signed in by custom id.
  Player NewPlayer(const std::string& customId = "");
  /// Remembers a secret that no log may show.
  void KeepSecret(std::string secret) { secrets_.push_back(std::move(secret)); }
  std::string Log() const;

  std::unique_ptr<TempFolder> folder_;
  std::filesystem::path storage_;
  std::unique_ptr<ScratchDatabase> database_;

 private:
  std::vector<std::unique_ptr<ServerProcess>> servers_;
  std::vector<std::unique_ptr<Client>> clients_;
  std::vector<std::string> secrets_;
  int players_ = 0;
};

#define MISTVALE_ON_BOTH_STORAGES(Suite)                                                 \
  INSTANTIATE_TEST_SUITE_P(, Suite,                                                      \
                           ::testing::Values(::mv::server::testing::Storage::kSqlite,    \
                                             ::mv::server::testing::Storage::kPostgres), \
                           ::mv::server::testing::StorageName)

}  // namespace mv::server::testing
