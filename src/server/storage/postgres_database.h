// The shared storage: a PostgreSQL database that several server processes use at once. Writes
// lock the rows they change, and a transaction that meets another one is run again.
#pragma once

#include <string>

#include "server/storage/connection_pool.h"
#include "server/storage/database.h"

namespace mv::server {

class PostgresConnection;

class PostgresDatabase : public Database {
 public:
  explicit PostgresDatabase(std::string address);
  ~PostgresDatabase() override;

  void Write(const std::function<void(Transaction&)>& work) override;
  void Read(const std::function<void(Transaction&)>& work) override { Write(work); }
  std::string_view Kind() const override { return "postgresql"; }

 private:
  std::string address_;
  ConnectionPool<PostgresConnection> pool_;
};

}  // namespace mv::server
