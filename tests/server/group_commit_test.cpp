// Writes that arrive together are committed as one, yet each stands alone: one that fails, in the
// middle of the others, leaves nothing behind and spoils none of them, whether it failed before
// the commit or in the rows that the commit inserts for all of them together.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "server/accounts/sessions.h"
#include "server/api/routes.h"
#include "server/storage/database.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

constexpr int kWriters = 24;
constexpr int kRounds = 20;

class GroupCommit : public ServerTest {};

/// Runs `write(writer, round)` on `kWriters` threads at once for `kRounds` rounds; the writer
/// that begins each batch holds it a moment, so that the others arrive while it is being made.
template <class Write>
void WriteTogether(Write write) {
  std::vector<std::thread> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.emplace_back([&, writer] {
      for (int round = 0; round < kRounds; ++round) write(writer, round);
    });
  }
  for (std::thread& writer : writers) writer.join();
}

std::string IdOf(int writer, int round) {
  return std::to_string(writer) + "-" + std::to_string(round);
}

std::map<std::string, std::string> Kept(Database& database) {
  std::map<std::string, std::string> kept;
  database.Read([&](Transaction& tx) {
    for (const Row& row : tx.Rows("SELECT id, body FROM commit_probe")) {
      kept[row.Text(0)] = row.Text(1);
    }
  });
  return kept;
}

TEST_P(GroupCommit, AFailedWriteIsUndoneAloneAndTheOthersAreKept) {
  const std::unique_ptr<Database> database = Database::Open(database_->Address());
  // Each writer's own outcome, by round: one in four refuses after it wrote, one refuses having
  // only read, and one breaks a statement. Each also inserts a row for later.
  enum class Fails { kNot, kByRefusal, kByRefusalHavingRead, kInTheDatabase };
  const auto fails = [](int writer, int round) { return Fails((writer + round) % 4); };
  std::atomic<int> wrongOutcomes = 0;
  WriteTogether([&](int writer, int round) {
    const std::string id = IdOf(writer, round);
    const Fails how = fails(writer, round);
    bool threw = false;
    try {
      database->Write([&](Transaction& tx) {
        if (how == Fails::kByRefusalHavingRead) {
          tx.Rows("SELECT id FROM commit_probe WHERE id = ?1", {id});
          throw std::runtime_error("refused");
        }
        tx.Run("INSERT INTO commit_probe (id, body) VALUES (?1, 'first')", {id});
        tx.InsertLater("INSERT INTO commit_probe (id, body)", {id + "-later", "later"});
        if (writer == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (how == Fails::kByRefusal) throw std::runtime_error("refused");
        if (how == Fails::kInTheDatabase) tx.Run("INSERT INTO no_such_table VALUES (1)");
        tx.Run("UPDATE commit_probe SET body = 'second' WHERE id = ?1", {id});
      });
    } catch (const std::runtime_error& error) {
      threw = true;
      const bool storage = dynamic_cast<const StorageError*>(&error) != nullptr;
      if (how == Fails::kNot || storage != (how == Fails::kInTheDatabase)) ++wrongOutcomes;
    }
    if (!threw && how != Fails::kNot) ++wrongOutcomes;
  });
  EXPECT_EQ(wrongOutcomes, 0);

  std::map<std::string, std::string> expected;
  for (int writer = 0; writer < kWriters; ++writer) {
    for (int round = 0; round < kRounds; ++round) {
      if (fails(writer, round) != Fails::kNot) continue;
      expected[IdOf(writer, round)] = "second";
      expected[IdOf(writer, round) + "-later"] = "later";
    }
  }
  EXPECT_EQ(Kept(*database), expected);
}

// Rows inserted for later go together in one statement: one that meets a key already kept fails
// its own write, and only its own.
TEST_P(GroupCommit, ARowForLaterThatMeetsAKeptKeyFailsItsWriteAlone) {
  const std::unique_ptr<Database> database = Database::Open(database_->Address());
  // Two writers of a pair insert the same key for later each round: one of them is kept.
  const auto shared = [](int writer, int round) {
    return "pair-" + std::to_string(writer / 2) + "-" + std::to_string(round);
  };
  std::mutex mutex;
  std::map<std::string, int> keptOfKey;
  std::set<std::string> expectedOwn;
  std::atomic<int> otherFailures = 0;
  WriteTogether([&](int writer, int round) {
    const std::string id = IdOf(writer, round);
    try {
      database->Write([&](Transaction& tx) {
        tx.Run("INSERT INTO commit_probe (id, body) VALUES (?1, 'own')", {id});
        if (writer == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tx.InsertLater("INSERT INTO commit_probe (id, body)", {shared(writer, round), id});
      });
      const std::lock_guard lock(mutex);
      ++keptOfKey[shared(writer, round)];
      expectedOwn.insert(id);
    } catch (const StorageError&) {
      const std::lock_guard lock(mutex);
      keptOfKey[shared(writer, round)] += 0;
    } catch (...) {
      ++otherFailures;
    }
  });
  EXPECT_EQ(otherFailures, 0);
  for (const auto& [key, kept] : keptOfKey) EXPECT_EQ(kept, 1) << key;
  EXPECT_EQ(keptOfKey.size(), std::size_t(kWriters / 2 * kRounds));

  std::set<std::string> own;
  for (const auto& [id, body] : Kept(*database)) {
    if (body == "own") {
      own.insert(id);
    } else {
      EXPECT_EQ(keptOfKey.count(id), 1u) << id;
      EXPECT_EQ(expectedOwn.count(body), 1u) << "the row of " << body << " outlived its write";
    }
  }
  EXPECT_EQ(own, expectedOwn);
}

// Copies of one request sent at once, as a game that resends a call it thinks lost, meet in one
// batch or in several at once: one is applied, and every copy gets its answer.
TEST_P(GroupCommit, CopiesOfARequestSentAtOnceAreAppliedOnce) {
  RestartServer({"--threads", "32"});
  constexpr int kCopies = 24;
  constexpr int kIds = 20;
  const Player player = NewPlayer();
  // Beside them, a player of its own in each batch, whose writes are kept alike.
  const Player other = NewPlayer();
  for (int n = 0; n < kIds; ++n) {
    const Json body = {{"revision", 69},
                       {"parameters", {{"cachedGem", 1}}},
                       {"requestId", "copied-" + std::to_string(n)}};
    const Json beside = {{"revision", 69},
                         {"parameters", {{"cachedGem", 1}}},
                         {"requestId", "beside-" + std::to_string(n)}};
    const std::vector<HttpAnswer> answers =
        SendTogether(Server().Port(), kCopies + 1, [&](HttpClient& client, int copy) {
          if (copy == kCopies) {
            return client.Post(api::FunctionPath("CachedGemSync"), beside.dump(), other.ticket);
          }
          return client.Post(api::FunctionPath("CachedGemSync"), body.dump(), player.ticket);
        });
    for (int copy = 0; copy < kCopies; ++copy) {
      ASSERT_EQ(answers[std::size_t(copy)].status, 200) << answers[std::size_t(copy)].body;
      EXPECT_EQ(Json::parse(answers[std::size_t(copy)].body)["result"]["balance"], 301 + n)
          << "copy " << copy << " of id " << n;
    }
    EXPECT_EQ(Json::parse(answers.back().body)["result"]["balance"], 301 + n);
  }
  const Json inventory =
      Connect().Call(std::string(api::kInventory.path), Json::object(), player.ticket);
  EXPECT_EQ(inventory["currencies"]["GM"], 300 + kIds);
}

// Logins of one account sent at once, in one batch or in several, leave it no more sessions than
// it may hold: each counts those that came before it.
TEST_P(GroupCommit, LoginsOfOneAccountSentAtOnceLeaveItNoMoreThanItsMostSessions) {
  RestartServer({"--threads", "32"});
  constexpr int kLogins = 16;
  const std::string login(api::kLoginWithCustomId.path);
  const Json body = {{"customId", "crowded"}, {"createAccount", true}};
  Client& client = Connect();
  std::string playerId;
  for (int i = 0; i < kMostSessions - 1; ++i) {
    const Json reply = client.Call(login, body);
    KeepSecret(reply.value("sessionTicket", ""));
    playerId = reply.value("playerId", "");
  }
  const std::unique_ptr<Database> database = Database::Open(database_->Address());
  for (int round = 0; round < 4; ++round) {
    const std::vector<HttpAnswer> answers =
        SendTogether(Server().Port(), kLogins,
                     [&](HttpClient& sender, int) { return sender.Post(login, body.dump()); });
    for (const HttpAnswer& answer : answers) {
      ASSERT_EQ(answer.status, 200) << answer.body;
      KeepSecret(Json::parse(answer.body).value("sessionTicket", ""));
    }
    std::int64_t sessions = 0;
    database->Read([&](Transaction& tx) {
      sessions = tx.One("SELECT COUNT(*) FROM sessions WHERE player_id = ?1", {playerId})->Int(0);
    });
    EXPECT_LE(sessions, kMostSessions) << "round " << round;
  }
}

MISTVALE_ON_BOTH_STORAGES(GroupCommit);

}  // namespace
}  // namespace mv::server::testing
