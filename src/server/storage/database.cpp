/*
 * Turns an address into an opened database with its schema made, and gives both databases their
 * common row reading and statement building. The helpers of a transaction end in its virtual
 * `Query`, and `InsertOfRows` serves single rows here and PostgreSQL's gathered ones.
 */
#include "server/storage/database.h"

#include "server/storage/postgres_database.h"
#include "server/storage/schema.h"
#include "server/storage/sqlite_database.h"

namespace mv::server {

std::int64_t Row::Int(std::size_t column) const {
  if (const auto* number = std::get_if<std::int64_t>(&values.at(column))) return *number;
  // PostgreSQL's NUMERIC, such as a SUM over BIGINT, arrives as text; text that starts with no
  // number throws.
  if (const auto* text = std::get_if<std::string>(&values.at(column))) return std::stoll(*text);
  return 0;
}

const std::string& Row::Text(std::size_t column) const {
  // Static, so that the reference returned for a null or a number outlives the call.
  static const std::string kNone;
  const auto* text = std::get_if<std::string>(&values.at(column));
  return text ? *text : kNone;
}

bool Row::IsNull(std::size_t column) const {
  return std::holds_alternative<std::monostate>(values.at(column));
}

std::optional<Row> Transaction::One(std::string_view sql, std::initializer_list<Value> parameters) {
  std::vector<Row> rows = Query(sql, {parameters.begin(), parameters.size()});
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Transaction::InsertLater(std::string_view head, std::initializer_list<Value> values) {
  Query(InsertOfRows(head, values.size(), 1), {values.begin(), values.size()});
}

std::string InsertOfRows(std::string_view head, std::size_t columns, std::size_t rows) {
  std::string sql(head);
  sql += " VALUES ";
  for (std::size_t row = 0; row < rows; ++row) {
    sql += row ? ", (" : "(";
    for (std::size_t column = 0; column < columns; ++column) {
      if (column) sql += ", ";
      // Numbers run on across rows, matching values laid end to end: with 3 columns, the second
      // row starts at 1 * 3 + 0 + 1, "?4".
      sql += "?" + std::to_string(row * columns + column + 1);
    }
    sql += ")";
  }
  return sql;
}

bool IsPostgresAddress(std::string_view address) {
  return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::unique_ptr<Database> Database::Open(const std::string& address) {
  std::unique_ptr<Database> database;
  if (IsPostgresAddress(address)) {
    database = std::make_unique<PostgresDatabase>(address);
  } else {
    database = std::make_unique<SqliteDatabase>(address);
  }
  // If this throws, `database` closes what was opened.
  MakeSchema(*database);
  return database;
}

}  // namespace mv::server
