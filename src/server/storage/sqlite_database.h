// The embedded storage: one SQLite file in WAL mode with full syncing, so that a commit is on the
// disk before the server answers. Writes that wait for one another are committed together: each
// runs in a savepoint of its own, in the order they came, and one sync makes them all durable.
#pragma once

#include <memory>
#include <string>

#include "server/storage/commit_queue.h"
#include "server/storage/connection_pool.h"
#include "server/storage/database.h"

namespace mv::server {

class SqliteConnection;

class SqliteDatabase : public Database {
 public:
  explicit SqliteDatabase(std::string path);
  ~SqliteDatabase() override;

  void Write(const std::function<void(Transaction&)>& work) override;
  void Read(const std::function<void(Transaction&)>& work) override;
  std::string_view Kind() const override { return "sqlite"; }

 private:
  void CommitTogether(const CommitQueue::Batch& batch);

  std::string path_;
  ConnectionPool<SqliteConnection> pool_;
  // SQLite takes one writer at a time: a writer that finds none at work commits for all that
  // are waiting, which is cheaper than SQLite's busy loop of sleeps and syncs once for them.
  CommitQueue queue_;
};

}  // namespace mv::server
