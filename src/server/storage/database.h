// The server's storage: one interface over SQLite (a file, the default) and PostgreSQL (a
// "postgresql://" address). Both take the same SQL, with "?1", "?2" for parameters, and the same
// schema; everything the server keeps lives here, so several server processes can share one
// PostgreSQL database.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mv::server {

/// Null, a whole number or a text.
using Value = std::variant<std::monostate, std::int64_t, std::string>;

struct Row {
  std::vector<Value> values;

  std::int64_t Int(std::size_t column) const;
  const std::string& Text(std::size_t column) const;
  bool IsNull(std::size_t column) const;
};

/// The storage cannot be reached or refused a statement for a reason other than the request's.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Transaction {
 public:
  virtual ~Transaction() = default;

  virtual std::vector<Row> Query(std::string_view sql, std::span<const Value> parameters) = 0;
  /// What follows a SELECT to lock its rows until the transaction ends, where the database
  /// locks rows so; SQLite's write transactions hold the whole database already.
  virtual std::string_view RowLock() const = 0;
  /// The same for the rows of `table` (a name or an alias) alone, in a SELECT that joins others.
  virtual std::string RowLockOf(std::string_view table) const = 0;

  std::vector<Row> Rows(std::string_view sql, std::initializer_list<Value> parameters = {}) {
    return Query(sql, {parameters.begin(), parameters.size()});
  }
  std::optional<Row> One(std::string_view sql, std::initializer_list<Value> parameters = {});
  void Run(std::string_view sql, std::initializer_list<Value> parameters = {}) {
    Query(sql, {parameters.begin(), parameters.size()});
  }
  /// Inserts a row that nothing in the transaction reads afterwards: `head` is
  /// "INSERT INTO table (column, ...)" and `values` the row. A shared database may send it with
  /// the rows of the same head that other writes of the batch insert, as one statement just before
  /// the commit; if that statement fails, the batch runs again with every row inserted at once.
  virtual void InsertLater(std::string_view head, std::initializer_list<Value> values);
  /// Inserts every row kept for later at once if one of `head` has `value` in its `column`
  /// (counted from 0), so that the statements that follow see it.
  virtual void InsertLaterRowsOf(std::string_view /*head*/, std::size_t /*column*/,
                                 const Value& /*value*/) {}
};

/// Thrown by a part of a write that finds it read the database as it was before another
/// transaction's commit, which it had waited for: the storage undoes the part and runs it again.
/// Only a database that runs several transactions at once throws it.
struct RunPartAgain {};

/// "HEAD VALUES (?1, ?2), (?3, ?4)" for `rows` rows of `columns` values each.
std::string InsertOfRows(std::string_view head, std::size_t columns, std::size_t rows);

class Database {
 public:
  virtual ~Database() = default;

  /// Runs `work` in one transaction that is durable once this returns, and rolled back if
  /// `work` throws. `work` may run again when the transaction meets another one; it must start
  /// from scratch each time.
  virtual void Write(const std::function<void(Transaction&)>& work) = 0;
  virtual void Read(const std::function<void(Transaction&)>& work) = 0;
  /// "sqlite" or "postgresql".
  virtual std::string_view Kind() const = 0;

  /// A "postgresql://" address, or the path of an SQLite file, made if missing. The schema is
  /// made or brought up to date.
  static std::unique_ptr<Database> Open(const std::string& address);
};

bool IsPostgresAddress(std::string_view address);

}  // namespace mv::server
