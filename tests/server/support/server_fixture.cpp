/*
 * Runs real server processes for each test on a database and folder of its own, and speaks to them
 * over HTTP. SetUp makes the folder, then the database, then the first server, since each needs
 * the one before; TearDown stops the servers before it drops the database. Servers and clients are
 * kept in two lists that must stay in step, as the same index means the same server in both. The
 * servers of a test write to one log, which TearDown searches for the secrets the test registered.
 */
#include "server/support/server_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <latch>
#include <sstream>
#include <thread>

#include "server/accounts/passwords.h"
#include "server/api/routes.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server::testing {
namespace {

// Snapshot reads these tables and no others, so a table missing here escapes the tests that look
// for stored tokens and passwords.
constexpr std::string_view kTables[] = {
    "players",      "identities",   "sessions",     "currencies",    "items",
    "user_data",    "statistics",   "marks",        "requests",      "player_events",
    "title_data",   "links",        "server_clock", "account_users", "account_social_links",
    "account_logs", "social_tokens"};

std::string Render(const Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return '"' + *text + '"';
  return "null";
}

}  // namespace

std::string StorageName(const ::testing::TestParamInfo<Storage>& info) {
  return info.param == Storage::kSqlite ? "SQLite" : "PostgreSQL";
}

std::optional<std::string> ScratchDatabase::PostgresServer() {
  const char* address = std::getenv("MISTVALE_TEST_POSTGRES");
  if (!address || !*address) return std::nullopt;
  return address;
}

// For SQLite schema_ stays empty, which tells the destructor there is nothing to drop. For
// PostgreSQL the server address must be set; SetUp skips the test before this point otherwise.
ScratchDatabase::ScratchDatabase(Storage storage, const std::filesystem::path& folder) {
  if (storage == Storage::kSqlite) {
    address_ = (folder / "server.db").string();
    return;
  }
  const std::string server = *PostgresServer();
  schema_ = "test_" + RandomHex(8);
  Database::Open(server)->Write([&](Transaction& tx) { tx.Run("CREATE SCHEMA " + schema_); });
  // The %3D is an escaped equals sign: a connection opened with this address starts with the new
  // schema as its search path, so unqualified table names stay inside it. An address that already
  // has a query gets & instead of a second question mark.
  address_ = server + (server.find('?') == std::string::npos ? "?" : "&") +
             "options=-csearch_path%3D" + schema_;
}

ScratchDatabase::~ScratchDatabase() {
  if (schema_.empty()) return;
  try {
    Database::Open(*PostgresServer())->Write([&](Transaction& tx) {
      tx.Run("DROP SCHEMA " + schema_ + " CASCADE");
    });
  } catch (const std::exception&) {
    // The cluster goes with the test run anyway.
  }
}

std::vector<std::string> ScratchDatabase::Snapshot() const {
  std::vector<std::string> rows;
  Database::Open(address_)->Read([&](Transaction& tx) {
    // Starting empty keeps rows from doubling should the function be run again.
    rows.clear();
    for (std::string_view table : kTables) {
      for (const Row& row : tx.Rows("SELECT * FROM " + std::string(table))) {
        std::string line(table);
        for (const Value& value : row.values) line += " " + Render(value);
        rows.push_back(std::move(line));
      }
    }
  });
  // A SELECT without ORDER BY promises no order; sorting makes two snapshots comparable.
  std::ranges::sort(rows);
  return rows;
}

std::vector<HttpAnswer> SendTogether(int port, int count,
                                     const std::function<HttpAnswer(HttpClient&, int)>& send) {
  std::vector<HttpAnswer> answers(static_cast<std::size_t>(count));
  std::latch connected(count);
  std::vector<std::thread> senders;
  for (int n = 0; n < count; ++n) {
    senders.emplace_back([&, n] {
      HttpClient client("127.0.0.1", port);
      // The first request opens the connection, so that after the latch only the requests
      // themselves race.
      client.Send("HEAD", std::string(api::kProbe), "");
      connected.arrive_and_wait();
      // Each thread writes a slot of its own in a vector already at full size, so no lock is
      // needed.
      answers[static_cast<std::size_t>(n)] = send(client, n);
    });
  }
  for (std::thread& sender : senders) sender.join();
  return answers;
}

Guesses GuessTogether(int port, std::string_view path, const Json& body, int count) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<HttpAnswer> answers = SendTogether(port, count, [&](HttpClient& client, int n) {
    Json guess = body;
    guess["password"] = "wrong-guess-" + std::to_string(n);
    return client.Post(std::string(path), guess.dump());
  });
  const auto took = std::chrono::steady_clock::now() - start;
  // The division rounds down and the 1 stands for the check that needs no wait: answers that took
  // 2.5 waits give 3, for checks at 0, 1 and 2 waits. The time includes connecting, so this is an
  // upper bound.
  Guesses guesses{
      .waits = 1 + static_cast<int>(took / std::chrono::milliseconds(kWaitAfterWrongPasswordMs))};
  for (const HttpAnswer& answer : answers) {
    const std::string code = Json::parse(answer.body, nullptr, false).value("code", "");
    if (code == "WrongPassword") {
      ++guesses.checked;
    } else {
      // A guess that finds no turn to hash in is refused before it claims anything.
      EXPECT_TRUE(code == "TryAgainSoon" || code == "TooManyRequests")
          << answer.status << " " << answer.body;
    }
  }
  return guesses;
}

// A wrong status is recorded but does not stop the test. A body that is not JSON comes back as
// null.
Json Client::Call(const std::string& path, const Json& body, const std::string& ticket,
                  int expected) {
  const HttpAnswer answer = http_.Post(path, body.dump(), ticket);
  EXPECT_EQ(answer.status, expected) << path << " " << body.dump() << ": " << answer.body;
  const Json reply = Json::parse(answer.body, nullptr, false);
  return reply.is_discarded() ? Json() : reply;
}

Json Client::Function(const Player& player, std::string_view name, const Json& parameters,
                      const std::optional<std::string>& requestId, int expected) {
  const api::FunctionInfo* info = api::FunctionNamed(name);
  Json body = Json::object();
  // An unknown name gets no revision but is still sent, so a test can see how the server answers
  // it.
  if (info && info->revision) body["revision"] = *info->revision;
  if (!parameters.is_null()) body["parameters"] = parameters;
  if (requestId) body["requestId"] = *requestId;
  const Json reply = Call(api::FunctionPath(name), body, player.ticket, expected);
  return expected == 200 ? reply["result"] : reply;
}

void ServerTest::SetUp() {
  if (GetParam() == Storage::kPostgres && !ScratchDatabase::PostgresServer()) {
    GTEST_SKIP() << "no PostgreSQL: MISTVALE_TEST_POSTGRES is not set "
                    "(scripts/with-postgres.sh sets it)";
  }
  folder_ = std::make_unique<TempFolder>();
  storage_ = folder_->path / "storage";
  std::filesystem::create_directories(storage_);
  database_ = std::make_unique<ScratchDatabase>(GetParam(), folder_->path);
  StartServer();
}

void ServerTest::TearDown() {
  // After a skip in SetUp nothing was made, yet TearDown still runs.
  if (!folder_) return;
  clients_.clear();
  for (auto& server : servers_) {
    if (server->Running()) {
      EXPECT_TRUE(server->Stop()) << "a server did not stop cleanly";
    }
  }
  servers_.clear();
  // Read after the servers have stopped, so that their last lines are in it.
  const std::string log = Log();
  for (const std::string& secret : secrets_) {
    EXPECT_EQ(log.find(secret), std::string::npos) << "a secret reached the log";
  }
  EXPECT_EQ(log.find(" error: "), std::string::npos) << log;
  database_.reset();
}

ServerProcess& ServerTest::StartServer(std::vector<std::string> extra) {
  std::vector<std::string> arguments{
      "--log", "debug", "--database", database_->Address(), "--storage", storage_.string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  servers_.push_back(
      std::make_unique<ServerProcess>(ServerBinary(), arguments, folder_->path / "server.log"));
  clients_.push_back(std::make_unique<Client>(servers_.back()->Port()));
  return *servers_.back();
}

Client& ServerTest::Connect(std::size_t server) { return *clients_.at(server); }

// Needs at least one server. The latest moves to index 0 in both lists.
void ServerTest::KeepOnlyTheLatestServer() {
  servers_.erase(servers_.begin(), servers_.end() - 1);
  clients_.erase(clients_.begin(), clients_.end() - 1);
}

Player ServerTest::NewPlayer(const std::string& customId) {
  const std::string id = customId.empty() ? "player-" + std::to_string(++players_) : customId;
  const Json reply = Connect().Call(std::string(api::kLoginWithCustomId.path),
                                    {{"customId", id}, {"createAccount", true}});
  Player player{reply.value("playerId", ""), reply.value("sessionTicket", "")};
  KeepSecret(player.ticket);
  return player;
}

std::string ServerTest::Log() const {
  std::ifstream file(folder_->path / "server.log");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace mv::server::testing
