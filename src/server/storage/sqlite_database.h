// The embedded storage: one SQLite file in WAL mode with full syncing, so that a commit is on the
// disk before the server answers.
#pragma once

#include <memory>
#include <mutex>
#include <string>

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
  void Run(const std::function<void(Transaction&)>& work, const char* begin);

  std::string path_;
  ConnectionPool<SqliteConnection> pool_;
  // SQLite takes one writer at a time; waiting here is cheaper than its busy loop of sleeps.
  std::mutex writer_;
};

}  // namespace mv::server
