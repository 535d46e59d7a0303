// The SQLite file that holds a save. Each value is stored with a checksum, and beside the value it
// replaced, so that damage which SQLite cannot see still shows, and an earlier value can stand in.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mv {

/// The file's own structure is damaged.
struct DamagedError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct StoredValue {
  PreferenceValue value;
  /// False if its checksum does not match: it is not what was written.
  bool isSound = true;
};

struct SaveContents {
  std::map<std::string, StoredValue, std::less<>> latest;
  /// The values to fall back on: what each of those replaced, or a copy of it. A value that was
  /// written once has none.
  std::map<std::string, StoredValue, std::less<>> earlier;
};

class SaveDatabase {
 public:
  /// Opens or creates the file. Throws `DamagedError` if SQLite finds it damaged.
  explicit SaveDatabase(const std::filesystem::path& file);

  SaveContents Read();
  /// Stores all of the changes, or none and throws: `SaveError` when the cause is known.
  void Write(const PreferenceChanges& changes);

  /// Whatever can still be read of a damaged file, which this may change.
  static SaveContents Salvage(const std::filesystem::path& file);

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  struct Close {
    void operator()(sqlite3* connection) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;
  enum class Checks { Made, Skipped };

  SaveDatabase(const std::filesystem::path& file, Checks checks);

  void ReadTable(std::string_view table, std::map<std::string, StoredValue, std::less<>>& values);
  void WriteOne(const std::string& key, const std::optional<PreferenceValue>& value);
  void CreateTables();
  bool HasTable(std::string_view table);
  bool HasChecksums();

  StoredValue ValueAt(const Statement& row, int column, std::string_view key) const;
  /// These two bind for as long as the value lives.
  void Bind(const Statement& to, int at, const PreferenceValue& value);
  void BindText(const Statement& to, int at, std::string_view text);

  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  int Check(int result);

  std::unique_ptr<sqlite3, Close> connection_;
  bool isWritable_ = false;
  bool hasTables_ = false;
};

}  // namespace mv
