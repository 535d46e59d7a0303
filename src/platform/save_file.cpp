#include "platform/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
/// The latest commits may still be in the write-ahead log, so the two files go everywhere together.
constexpr const char* kFileSuffixes[] = {"", "-wal"};
/// All that SQLite may leave beside the file.
constexpr const char* kAllSuffixes[] = {"", "-wal", "-shm", "-journal"};

struct DamagedError : std::runtime_error {
  using runtime_error::runtime_error;
};

SaveFailure CauseOf(int result, int systemError) {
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

/// Held for as long as the process lives at most, however it ends.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) {
    std::error_code ignored;  // opening the folder tells why it is not there
    fs::create_directories(folder, ignored);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
      throw std::runtime_error(fmt::format("cannot use {} for saves: {}", folder.string(),
                                           ignored ? ignored.message() : std::strerror(errno)));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(descriptor_);
      throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
  }
  ~FolderLock() { close(descriptor_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

class Database {
 public:
  explicit Database(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    Check(result);
    // Closing would fold the log into a damaged file, which must stay as it was found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Being the only user needs no shared-memory file, so a full disk can still be read.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
    const Statement check = Prepare("PRAGMA quick_check(1)");
    if (!Step(check) || TextAt(check, 0) != "ok") throw DamagedError(TextAt(check, 0));
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  PreferenceValues Read() {
    PreferenceValues values;
    if (!Step(Prepare("SELECT 1 FROM sqlite_schema WHERE name = 'preferences'"))) return values;
    for (const Statement rows = Prepare("SELECT key, value FROM preferences"); Step(rows);) {
      PreferenceValue& value = values[TextAt(rows, 0)];
      switch (sqlite3_column_type(rows.get(), 1)) {
        case SQLITE_INTEGER:
          value = sqlite3_column_int(rows.get(), 1);
          break;
        case SQLITE_FLOAT:
          value = static_cast<float>(sqlite3_column_double(rows.get(), 1));
          break;
        default:
          value = TextAt(rows, 1);
      }
    }
    return values;
  }

  void Write(const PreferenceChanges& changes) {
    if (!isWritable_) {
      Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
      Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
      isWritable_ = true;
    }
    try {
      Execute("BEGIN IMMEDIATE");
      for (const auto& [key, value] : changes) WriteOne(key, value);
      Execute("COMMIT");
    } catch (const std::exception&) {
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void WriteOne(const std::string& key, const std::optional<PreferenceValue>& value) {
    const Statement write = Prepare(value ? "REPLACE INTO preferences VALUES (?, ?)"
                                          : "DELETE FROM preferences WHERE key = ?");
    Bind(write, 1, key);
    if (value) std::visit([&](const auto& held) { Bind(write, 2, held); }, *value);
    Step(write);
  }

  void Bind(const Statement& to, int at, int value) {
    Check(sqlite3_bind_int(to.get(), at, value));
  }
  void Bind(const Statement& to, int at, float value) {
    Check(sqlite3_bind_double(to.get(), at, value));
  }
  void Bind(const Statement& to, int at, const std::string& value) {
    Check(sqlite3_bind_text64(to.get(), at, value.data(), value.size(), nullptr, SQLITE_UTF8));
  }

  static std::string TextAt(const Statement& row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
  }
  bool Step(const Statement& statement) {
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
  }
  void Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
  }

  int Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* message = sqlite3_errmsg(connection_.get());
    // Our statements are sound, so a plain error means that the file's layout is not.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
      throw DamagedError(message);
    }
    // A failed write is not always given its system error, but it is the last one there was.
    const int systemError = sqlite3_system_errno(connection_.get());
    const bool isWriteError = (result & 0xff) == SQLITE_IOERR;
    throw SaveError(CauseOf(result, systemError || !isWriteError ? systemError : errno), message);
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, &sqlite3_close};
  bool isWritable_ = false;
};

class SaveFile : public PreferenceStorage {
 public:
  explicit SaveFile(const fs::path& folder) : lock_(folder), file_(folder / kFileName) {}

  StoredPreferences Load() override {
    try {
      readOnly_ = ReadOnlyPart();
      if (!IsThere()) return {};
      return readOnly_.empty() ? OpenOrStartAnew() : StoredPreferences{ReadCopy(), true};
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("cannot read {}: {}", file_.string(), error.what()));
    }
  }

  void Store(const PreferenceChanges& changes) override {
    if (!readOnly_.empty()) throw SaveError(SaveFailure::ReadOnly, readOnly_ + " is read-only");
    if (database_) return database_->Write(changes);
    // A file that the first commit could not fill would only pose as a save.
    try {
      database_.emplace(file_).Write(changes);
    } catch (const std::exception&) {
      database_.reset();
      for (const char* suffix : kAllSuffixes) fs::remove(file_.string() + suffix);
      throw;
    }
  }

 private:
  /// An empty file is what a first commit leaves that could not be written.
  bool IsThere() const {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file_, missing);
    return (!missing && size > 0) || fs::exists(file_.string() + "-wal");
  }

  /// The folder or the file that keeps the save from being changed, if any.
  std::string ReadOnlyPart() const {
    const fs::path folder = file_.parent_path();
    if (access(folder.c_str(), W_OK) != 0) return folder.string();
    for (const char* suffix : kFileSuffixes) {
      const std::string file = file_.string() + suffix;
      if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0) return file;
    }
    return {};
  }

  StoredPreferences OpenOrStartAnew() {
    try {
      return {database_.emplace(file_).Read(), true};
    } catch (const DamagedError& error) {
      database_.reset();
      LogError("The save is damaged ({}). It is kept as {}, and a new one begins.", error.what(),
               MoveAside());
      return {};
    }
  }

  std::string MoveAside() const {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
      aside = fmt::format("{}.damaged-{}", file_.string(), number);
    }
    for (const char* suffix : kFileSuffixes) {
      if (fs::exists(file_.string() + suffix)) fs::rename(file_.string() + suffix, aside + suffix);
    }
    return aside;
  }

  /// Even reading a save may have to replay its log, which takes a folder that can be written.
  PreferenceValues ReadCopy() const {
    struct Scratch {
      std::string folder = fs::temp_directory_path() / "mistvale-XXXXXX";
      ~Scratch() { fs::remove_all(folder); }
    } scratch;
    if (!mkdtemp(scratch.folder.data())) throw std::runtime_error(std::strerror(errno));
    const std::string copy = fs::path(scratch.folder) / kFileName;
    for (const char* suffix : kFileSuffixes) {
      if (!fs::exists(file_.string() + suffix)) continue;
      fs::copy_file(file_.string() + suffix, copy + suffix);
      fs::permissions(copy + suffix, fs::perms::owner_read | fs::perms::owner_write);
    }
    return Database(copy).Read();
  }

  FolderLock lock_;
  fs::path file_;
  std::string readOnly_;
  std::optional<Database> database_;
};

}  // namespace

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "mistvale";
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("HOME is not set, so there is no folder for saves");
  return fs::path(home) / ".local/share/mistvale";
}

std::unique_ptr<PreferenceStorage> OpenSaveFile(const std::string& folder) {
  return std::make_unique<SaveFile>(folder);
}

}  // namespace mv
