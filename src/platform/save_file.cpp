#include "platform/save_file.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "platform/save_database.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
/// The latest commits may still be in the write-ahead log, so the two files go everywhere together.
constexpr const char* kFileSuffixes[] = {"", "-wal"};
/// All that SQLite may leave beside the file.
constexpr const char* kAllSuffixes[] = {"", "-wal", "-shm", "-journal"};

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

/// Each key's latest sound value, or else the one it replaced.
struct Recovered {
  StoredPreferences loaded;
  std::vector<std::string> restored, lost;
};

/// From a damaged file, a key whose latest value could not be read at all takes its earlier one.
/// A damaged earlier value is stored again from the latest, so that there is one to fall back on.
Recovered Recover(const SaveContents& contents, bool isSalvage) {
  Recovered found;
  std::vector<std::string> mended;
  for (const auto& [key, latest] : contents.latest) {
    const auto earlier = contents.earlier.find(key);
    const StoredValue* soundEarlier =
        earlier != contents.earlier.end() && earlier->second.isSound ? &earlier->second : nullptr;
    if (latest.isSound) {
      found.loaded.values.emplace(key, latest.value);
      if (earlier != contents.earlier.end() && !soundEarlier) mended.push_back(key);
    } else if (soundEarlier) {
      found.loaded.values.emplace(key, soundEarlier->value);
      found.restored.push_back(key);
    } else {
      found.lost.push_back(key);
    }
  }
  if (isSalvage) {
    for (const auto& [key, earlier] : contents.earlier) {
      if (earlier.isSound) found.loaded.values.emplace(key, earlier.value);
    }
  }
  if (!mended.empty()) {
    LogWarning("Damaged earlier values in the save are stored again: {}", fmt::join(mended, ", "));
  }
  found.loaded.isKept = true;
  found.loaded.unstored = found.restored;
  found.loaded.unstored.insert(found.loaded.unstored.end(), mended.begin(), mended.end());
  if (!found.restored.empty()) found.loaded.recovery = SaveRecovery::Restored;
  return found;
}

class SaveFile : public PreferenceStorage {
 public:
  explicit SaveFile(const fs::path& folder) : lock_(folder), file_(folder / kFileName) {}

  StoredPreferences Load() override {
    try {
      readOnly_ = ReadOnlyPart();
      return IsThere() ? Open() : StoredPreferences{};
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("cannot read {}: {}", file_.string(), error.what()));
    }
  }

  void Store(const PreferenceChanges& changes) override {
    if (!readOnly_.empty()) throw SaveError(SaveFailure::ReadOnly, readOnly_ + " is read-only");
    if (database_) return database_->Write(changes);
    // A file that the first commit made and could not fill would only pose as a save. Whatever
    // stood there before is left alone: a link to a save on a disk that is away, say.
    std::vector<std::string> made;
    for (const char* suffix : kAllSuffixes) {
      std::error_code unknown;
      const std::string path = file_.string() + suffix;
      if (!fs::exists(fs::symlink_status(path, unknown))) made.push_back(path);
    }
    try {
      database_.emplace(file_).Write(changes);
    } catch (const std::exception&) {
      database_.reset();
      for (const std::string& path : made) {
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(path, ignored))) fs::remove(path, ignored);
      }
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

  /// A value that is damaged and has no sound one before it, like damage that SQLite sees, sets
  /// the whole file aside as it was found. A new save begins with what can be read of it.
  StoredPreferences Open() {
    std::string damage;
    try {
      const SaveContents contents =
          readOnly_.empty() ? database_.emplace(file_).Read() : ReadCopy(file_, ReadWhole);
      Recovered found = Recover(contents, false);
      if (found.lost.empty()) {
        if (!found.restored.empty()) {
          LogWarning("Damaged values in the save gave way to the ones before them: {}",
                     fmt::join(found.restored, ", "));
        }
        return std::move(found.loaded);
      }
      damage = fmt::format("no sound copy of {}", fmt::join(found.lost, ", "));
    } catch (const DamagedError& error) {
      damage = error.what();
    }
    database_.reset();
    StoredPreferences salvaged;
    if (readOnly_.empty()) {
      const std::string aside = MoveAside();
      LogError(
          "The save is damaged ({}). It is kept as {}, and a new one begins with what could "
          "be read of it.",
          damage, aside);
      salvaged = Recover(ReadCopy(aside, SaveDatabase::Salvage), true).loaded;
      salvaged.isKept = false;
      for (const auto& [key, value] : salvaged.values) salvaged.unstored.push_back(key);
    } else {
      LogError("The save is damaged ({}), and only what could be read of it is played.", damage);
      salvaged = Recover(ReadCopy(file_, SaveDatabase::Salvage), true).loaded;
    }
    salvaged.recovery = SaveRecovery::PartLost;
    return salvaged;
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

  static SaveContents ReadWhole(const fs::path& file) { return SaveDatabase(file).Read(); }

  /// Even reading a save may have to replay its log, which takes a folder that can be written.
  static SaveContents ReadCopy(const fs::path& file,
                               const std::function<SaveContents(const fs::path&)>& read) {
    struct Scratch {
      std::string folder = fs::temp_directory_path() / "mistvale-XXXXXX";
      ~Scratch() { fs::remove_all(folder); }
    } scratch;
    if (!mkdtemp(scratch.folder.data())) throw std::runtime_error(std::strerror(errno));
    const std::string copy = fs::path(scratch.folder) / kFileName;
    for (const char* suffix : kFileSuffixes) {
      if (!fs::exists(file.string() + suffix)) continue;
      fs::copy_file(file.string() + suffix, copy + suffix);
      fs::permissions(copy + suffix, fs::perms::owner_read | fs::perms::owner_write);
    }
    return read(copy);
  }

  FolderLock lock_;
  fs::path file_;
  std::string readOnly_;
  std::optional<SaveDatabase> database_;
};

}  // namespace

std::string DefaultDataFolder(std::string_view name) {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / name;
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("HOME is not set, so there is no folder for saves");
  return fs::path(home) / ".local/share" / name;
}

std::unique_ptr<PreferenceStorage> OpenSaveFile(const std::string& folder) {
  return std::make_unique<SaveFile>(folder);
}

}  // namespace mv
