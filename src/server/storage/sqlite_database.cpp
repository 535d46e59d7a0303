#include "server/storage/sqlite_database.h"

#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <utility>

namespace mv::server {

class SqliteConnection : public Transaction {
 public:
  explicit SqliteConnection(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw StorageError("cannot open the database " + path + ": " + message);
    }
    // Another process may hold the file for a moment; one in this process waits on the mutex.
    sqlite3_busy_timeout(db_, 10'000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
  }
  ~SqliteConnection() override {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  void Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw StorageError(std::string(sql) + ": " + message);
    }
  }

  std::vector<Row> Query(std::string_view sql, std::span<const Value> parameters) override {
    sqlite3_stmt* statement = Prepared(sql);
    for (std::size_t i = 0; i < parameters.size(); ++i) Bind(statement, int(i) + 1, parameters[i]);
    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
      Row& row = rows.emplace_back();
      const int columns = sqlite3_column_count(statement);
      for (int c = 0; c < columns; ++c) row.values.push_back(Column(statement, c));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (status != SQLITE_DONE) throw StorageError(std::string(sql) + ": " + sqlite3_errmsg(db_));
    return rows;
  }

  std::string_view RowLock() const override { return ""; }
  std::string RowLockOf(std::string_view) const override { return {}; }

 private:
  sqlite3_stmt* Prepared(std::string_view sql) {
    auto [found, added] = statements_.try_emplace(std::string(sql), nullptr);
    if (added) {
      if (sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                             &found->second, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db_);
        statements_.erase(found);
        throw StorageError(std::string(sql) + ": " + message);
      }
    }
    return found->second;
  }

  static void Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_null(statement, index);
    }
  }

  static Value Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
      case SQLITE_NULL:
        return std::monostate{};
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, std::size_t(sqlite3_column_bytes(statement, column)));
      }
    }
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

SqliteDatabase::SqliteDatabase(std::string path)
    : path_(std::move(path)), pool_([this] { return std::make_unique<SqliteConnection>(path_); }) {
  pool_.Acquire();  // says at once if the file cannot be opened
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::Write(const std::function<void(Transaction&)>& work) {
  queue_.Write(work, [this](const CommitQueue::Batch& batch) { CommitTogether(batch); });
}

void SqliteDatabase::CommitTogether(const CommitQueue::Batch& batch) {
  auto connection = pool_.Acquire();
  // The statements that frame the parts are kept prepared, as the parts' own are: parsing them
  // anew for each write costs a commit's worth of processor time in a busy minute.
  try {
    connection->Run("BEGIN IMMEDIATE");
    if (batch.size() == 1) {
      // A write alone is undone with its transaction, and needs no savepoint.
      try {
        (*batch.front()->work)(*connection);
      } catch (...) {
        batch.front()->failure = std::current_exception();
        connection->Run("ROLLBACK");
        return;
      }
    } else {
      for (CommitQueue::Waiting* waiting : batch) {
        // None is released: the next part puts its own above it, and a part that fails goes
        // back to the latest.
        connection->Run("SAVEPOINT part");
        try {
          (*waiting->work)(*connection);
        } catch (...) {
          waiting->failure = std::current_exception();
          connection->Run("ROLLBACK TO part");
        }
      }
    }
    connection->Run("COMMIT");
  } catch (...) {
    // Nothing of the batch is kept: each of its writers hears of the failure.
    for (CommitQueue::Waiting* waiting : batch) waiting->failure = std::current_exception();
    try {
      connection->Execute("ROLLBACK");
    } catch (const StorageError&) {
      connection.Drop();
    }
  }
}

// A read refuses to write: a write there would take the lock only as it came, and fail at once
// whenever another connection had written since the read began.
void SqliteDatabase::Read(const std::function<void(Transaction&)>& work) {
  auto connection = pool_.Acquire();
  connection->Execute("PRAGMA query_only = ON");
  connection->Execute("BEGIN");
  try {
    work(*connection);
    connection->Execute("COMMIT");
    connection->Execute("PRAGMA query_only = OFF");
  } catch (...) {
    try {
      connection->Execute("ROLLBACK");
      connection->Execute("PRAGMA query_only = OFF");
    } catch (const StorageError&) {
      connection.Drop();
    }
    throw;
  }
}

}  // namespace mv::server
