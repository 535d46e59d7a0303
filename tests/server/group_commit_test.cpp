// Writes that arrive together are committed as one, yet each stands alone: one that fails, in the
// middle of the others, leaves nothing behind and spoils none of them.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/storage/database.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

constexpr int kWriters = 24;
constexpr int kRounds = 20;

class GroupCommit : public ServerTest {};

TEST_P(GroupCommit, AFailedWriteIsUndoneAloneAndTheOthersAreKept) {
  const std::unique_ptr<Database> database = Database::Open(database_->Address());
  enum class Fails { kNot, kByRefusal, kInTheDatabase };
  // Each writer's own outcome, by round: one in three refuses, one in three breaks a statement.
  const auto fails = [](int writer, int round) { return Fails((writer + round) % 3); };
  std::atomic<int> wrongOutcomes = 0;
  std::vector<std::thread> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.emplace_back([&, writer] {
      for (int round = 0; round < kRounds; ++round) {
        const std::string id = std::to_string(writer) + "-" + std::to_string(round);
        const Fails how = fails(writer, round);
        bool threw = false;
        try {
          database->Write([&](Transaction& tx) {
            tx.Run("INSERT INTO commit_probe (id, body) VALUES (?1, 'first')", {id});
            // Held a moment, so that the others arrive while this commit is being made.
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
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(wrongOutcomes, 0);

  std::map<std::string, std::string> kept;
  database->Read([&](Transaction& tx) {
    for (const Row& row : tx.Rows("SELECT id, body FROM commit_probe")) {
      kept[row.Text(0)] = row.Text(1);
    }
  });
  std::map<std::string, std::string> expected;
  for (int writer = 0; writer < kWriters; ++writer) {
    for (int round = 0; round < kRounds; ++round) {
      if (fails(writer, round) == Fails::kNot) {
        expected[std::to_string(writer) + "-" + std::to_string(round)] = "second";
      }
    }
  }
  EXPECT_EQ(kept, expected);
}

MISTVALE_ON_BOTH_STORAGES(GroupCommit);

}  // namespace
}  // namespace mv::server::testing
