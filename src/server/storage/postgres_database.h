// The shared storage: a PostgreSQL database that several server processes use at once. Writes
// lock the rows they change, and a transaction that meets another one is run again. Writes that
// wait for one another are committed together, each in a savepoint of its own, so that one
// flush of the log makes them all durable and one that fails is undone alone.
#pragma once

#include <string>

#include "server/storage/commit_queue.h"
#include "server/storage/connection_pool.h"
#include "server/storage/database.h"

namespace mv::server {

class PostgresConnection;

class PostgresDatabase : public Database {
 public:
  explicit PostgresDatabase(std::string address);
  ~PostgresDatabase() override;

  void Write(const std::function<void(Transaction&)>& work) override;
  void Read(const std::function<void(Transaction&)>& work) override;
  std::string_view Kind() const override { return "postgresql"; }

 private:
  void CommitTogether(const CommitQueue::Batch& batch);

  std::string address_;
  ConnectionPool<PostgresConnection> pool_;
  CommitQueue queue_;
};

}  // namespace mv::server
