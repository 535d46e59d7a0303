/*
 * Keeps the save in an SQLite file, with the current values in one table and the ones they
 * replaced in another. Each value is written with a checksum, which reading compares to mark the
 * value sound or not. Opening checks the file's structure and throws if it is damaged, while
 * Salvage skips that check and collects what can still be read. Write puts a whole batch into one
 * transaction. SQLite results go through Check, which turns failures into exceptions, so the other
 * methods handle only success; the rollback alone bypasses it.
 */
#include "platform/save_database.h"

#include <sqlite3.h>

#include <cerrno>

#include "engine/core/fingerprint.h"
#include "engine/core/log.h"

namespace mv {
namespace {

using Values = std::map<std::string, StoredValue, std::less<>>;

SaveFailure CauseOf(int result, int systemError) {
  // An extended result code carries its primary code in the low byte: 1032 & 0xff is 8,
  // SQLITE_READONLY.
  if ((result & 0xff) == SQLITE_FULL) return SaveFailure::DiskFull;
  if ((result & 0xff) == SQLITE_READONLY) return SaveFailure::ReadOnly;
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveFailure::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return SaveFailure::ReadOnly;
    default:
      return SaveFailure::Other;
  }
}

std::string TextOf(int value) { return std::to_string(value); }
// The shortest text that reads back as the same float. A 0.1f stored as a double and narrowed
// again still gives "0.1", and so the same checksum.
std::string TextOf(float value) { return fmt::format("{}", value); }
const std::string& TextOf(const std::string& value) { return value; }

/// Covers the key and the kind of value too, so that a value that turns up under another key, or
/// as another kind, shows as well.
std::int64_t ChecksumOf(std::string_view key, const PreferenceValue& value) {
  // For the int 5 under "lives" this is "5:lives:0:", and the text "5" follows. The leading length
  // keeps a key with colons from passing for another. The order of the kinds in PreferenceValue is
  // part of the stored format, since its index goes in.
  const std::uint64_t start = Fingerprint(fmt::format("{}:{}:{}:", key.size(), key, value.index()));
  const std::uint64_t checksum =
      std::visit([&](const auto& held) { return Fingerprint(TextOf(held), start); }, value);
  return static_cast<std::int64_t>(checksum);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  // SQLite gives a null pointer for NULL and for a value of no length. The length is taken from
  // SQLite, so text with zero bytes inside stays whole.
  const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

}  // namespace

void SaveDatabase::Finalize::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

void SaveDatabase::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SaveDatabase::SaveDatabase(const std::filesystem::path& file) : SaveDatabase(file, Checks::Made) {}

SaveDatabase::SaveDatabase(const std::filesystem::path& file, Checks checks) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // A failed open usually leaves a handle as well, which holds the error message and has to be
  // closed, so it is owned before the result is checked.
  connection_.reset(opened);
  Check(result);
  // Closing would fold the log into a damaged file, which must stay as it was found.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Being the only user needs no shared-memory file, so a full disk can still be read.
  Execute("PRAGMA locking_mode=EXCLUSIVE");
  // Leaves the log unfolded on closing, so salvaging does not change the file that way.
  if (checks == Checks::Skipped) return;
  const Statement check = Prepare("PRAGMA quick_check(1)");
  if (!Step(check) || TextAt(check.get(), 0) != "ok") throw DamagedError(TextAt(check.get(), 0));
  // The file has passed, so closing may fold the log in again.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

SaveContents SaveDatabase::Read() {
  SaveContents contents;
  // A file that was never written to has no tables and gives empty contents, not an error.
  if (HasTable("preferences")) ReadTable("preferences", contents.latest);
  if (HasTable("earlier")) ReadTable("earlier", contents.earlier);
  return contents;
}

SaveContents SaveDatabase::Salvage(const std::filesystem::path& file) {
  SaveContents contents;
  try {
    SaveDatabase database(file, Checks::Skipped);
    for (auto [table, values] :
         {std::pair{"preferences", &contents.latest}, std::pair{"earlier", &contents.earlier}}) {
      // Each table has its own try, so damage in one does not keep the other from being read. Rows
      // read before the error stay in the contents.
      try {
        if (database.HasTable(table)) database.ReadTable(table, *values);
      } catch (const std::exception& error) {
        LogWarning("Not all of the damaged save's table {} could be read: {}", table, error.what());
      }
    }
  } catch (const std::exception& error) {
    LogWarning("Nothing could be read of the damaged save: {}", error.what());
  }
  return contents;
}

void SaveDatabase::ReadTable(std::string_view table, Values& values) {
  // A save from before the checksums has none, and its values are taken as they are.
  const bool hasChecksums = table != "preferences" || HasChecksums();
  // NULL stands in the checksum's place so that the columns keep their numbers, and ValueAt takes
  // it as sound. A table name cannot be bound as a parameter, so only fixed names may be passed
  // in.
  const std::string sql =
      fmt::format("SELECT key, value, {} FROM {}", hasChecksums ? "checksum" : "NULL", table);
  for (const Statement rows = Prepare(sql.c_str()); Step(rows);) {
    std::string key = TextAt(rows.get(), 0);
    StoredValue value = ValueAt(rows, 1, key);
    values.insert_or_assign(std::move(key), std::move(value));
  }
}

void SaveDatabase::Write(const PreferenceChanges& changes) {
  if (!isWritable_) {
    // SQLite does not switch to WAL inside a transaction, so this comes before BEGIN. Waiting for
    // the first write means that a save which is only read keeps its journal mode.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    isWritable_ = true;
  }
  try {
    Execute("BEGIN IMMEDIATE");
    if (!hasTables_) CreateTables();
    for (const auto& [key, value] : changes) WriteOne(key, value);
    Execute("COMMIT");
    // Set only after the commit, because a rollback undoes the new tables too and the next write
    // must create them again.
    hasTables_ = true;
  } catch (const std::exception&) {
    // Called directly, since SQLite may have rolled back by itself; the error from a second
    // rollback would then replace the one being reported.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveDatabase::WriteOne(const std::string& key, const std::optional<PreferenceValue>& value) {
  // What is replaced becomes the value to fall back on, unless it is damaged itself.
  const Statement latest = Prepare("SELECT value, checksum FROM preferences WHERE key = ?");
  BindText(latest, 1, key);
  // With 3 stored and 2 as the earlier value, writing 4 leaves 4 and 3. Were the 3 damaged, it
  // would leave 4 and 2.
  if (Step(latest) && ValueAt(latest, 0, key).isSound) {
    const Statement keep =
        Prepare("REPLACE INTO earlier SELECT key, value, checksum FROM preferences WHERE key = ?");
    BindText(keep, 1, key);
    Step(keep);
  }
  if (value) {
    const Statement write = Prepare("REPLACE INTO preferences VALUES (?, ?, ?)");
    BindText(write, 1, key);
    Bind(write, 2, *value);
    Check(sqlite3_bind_int64(write.get(), 3, ChecksumOf(key, *value)));
    Step(write);
    return;
  }
  // The earlier value goes too, or a deleted key would still have something to fall back on.
  for (const char* sql :
       {"DELETE FROM preferences WHERE key = ?", "DELETE FROM earlier WHERE key = ?"}) {
    const Statement erase = Prepare(sql);
    BindText(erase, 1, key);
    Step(erase);
  }
}

void SaveDatabase::CreateTables() {
  // The value column has no declared type, so SQLite keeps each value as it was bound: a float 3
  // stays a float and does not come back as an int.
  Execute(
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value, checksum INTEGER);"
      "CREATE TABLE IF NOT EXISTS earlier (key TEXT PRIMARY KEY, value, checksum INTEGER)");
  // An existing table without the column is left alone by the statement above. Its old rows get
  // NULL as their checksum.
  if (!HasChecksums()) Execute("ALTER TABLE preferences ADD COLUMN checksum INTEGER");
}

bool SaveDatabase::HasTable(std::string_view table) {
  const Statement found = Prepare("SELECT 1 FROM sqlite_schema WHERE name = ?");
  BindText(found, 1, table);
  return Step(found);
}

bool SaveDatabase::HasChecksums() {
  return Step(Prepare("SELECT 1 FROM pragma_table_info('preferences') WHERE name = 'checksum'"));
}

// The query must select the checksum right after the value. SQLite's type for the value decides
// its kind, and the checksum is then computed afresh from what was read.
StoredValue SaveDatabase::ValueAt(const Statement& row, int column, std::string_view key) const {
  StoredValue stored;
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER:
      stored.value = sqlite3_column_int(row.get(), column);
      break;
    case SQLITE_FLOAT:
      stored.value = static_cast<float>(sqlite3_column_double(row.get(), column));
      break;
    default:
      stored.value = TextAt(row.get(), column);
  }
  const int checksum = column + 1;
  stored.isSound = sqlite3_column_type(row.get(), checksum) == SQLITE_NULL ||
                   sqlite3_column_int64(row.get(), checksum) == ChecksumOf(key, stored.value);
  return stored;
}

void SaveDatabase::Bind(const Statement& to, int at, const PreferenceValue& value) {
  std::visit(
      [&]<class Held>(const Held& held) {
        if constexpr (std::is_same_v<Held, int>) {
          Check(sqlite3_bind_int(to.get(), at, held));
        } else if constexpr (std::is_same_v<Held, float>) {
          Check(sqlite3_bind_double(to.get(), at, held));
        } else {
          BindText(to, at, held);
        }
      },
      value);
}

void SaveDatabase::BindText(const Statement& to, int at, std::string_view text) {
  // The null destructor means that SQLite does not copy the text, so it has to stay alive and
  // unchanged until the statement has run.
  Check(sqlite3_bind_text64(to.get(), at, text.data(), text.size(), nullptr, SQLITE_UTF8));
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool SaveDatabase::Step(const Statement& statement) {
  // True while there is a row to read, false at the end; a failure throws.
  return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

void SaveDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int SaveDatabase::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const char* message = sqlite3_errmsg(connection_.get());
  // Our statements are sound, so a plain error means that the file's layout is not.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedError(message);
  }
  // A failed write is not always given its system error, but it is the last one there was.
  const int systemError = sqlite3_system_errno(connection_.get());
  const bool isWriteError = (result & 0xff) == SQLITE_IOERR;
  // errno is consulted only for an I/O error for which SQLite recorded no system error. For other
  // failures it could be left over from something unrelated.
  throw SaveError(CauseOf(result, systemError || !isWriteError ? systemError : errno), message);
}

}  // namespace mv
