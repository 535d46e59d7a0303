// The key-value store that holds the player's save. Changes show at once and reach the disk
// together at the end of the tick, so nothing has to ask for a save.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mv {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// An empty value deletes its key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// Why progress cannot be saved, as far as the player can do something about it.
enum class SaveFailure { None, DiskFull, ReadOnly, Other };

/// What a storage throws when it knows why it failed.
class SaveError : public std::runtime_error {
 public:
  SaveError(SaveFailure cause, const std::string& message) : runtime_error(message), cause(cause) {}

  SaveFailure cause;
};

/// What was done about a save that was found damaged.
enum class SaveRecovery {
  None,
  /// Each damaged value gave way to the one it had replaced.
  Restored,
  /// Some values could not be recovered.
  PartLost,
};

/// What a storage finds as the game starts.
struct StoredPreferences {
  PreferenceValues values;
  /// There is a save, and it stays as it is until the next commit.
  bool isKept = false;
  SaveRecovery recovery = SaveRecovery::None;
  /// Keys whose values are not stored as they are here, and go with the next commit.
  std::vector<std::string> unstored;
};

class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;
  virtual StoredPreferences Load() = 0;
  /// Stores all of the changes, or none and throws.
  virtual void Store(const PreferenceChanges& changes) = 0;
};

class Preferences {
 public:
  /// Without a storage the values live in memory only.
  explicit Preferences(std::unique_ptr<PreferenceStorage> storage = nullptr);

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  /// A key that is missing, or holds another kind of value, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, PreferenceValue value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const PreferenceValues& All() const { return values_; }

  /// Stores what has changed. What cannot be stored is kept, and tried again with the next call.
  /// While a `CommitHold` lives, it waits for the hold to end.
  void Commit();
  /// Runs `then` once what has changed so far is stored (or has failed to be): now, or as the
  /// commits' hold ends.
  void CommitThen(std::function<void()> then);
  /// Why the last commit failed; empty while saving works.
  const std::string& SaveProblem() const { return saveProblem_; }
  SaveFailure SaveProblemCause() const { return saveProblemCause_; }
  /// Whether the save was found damaged as it was loaded, and what became of it.
  SaveRecovery Recovery() const { return recovery_; }
  /// A value that was stored whole turned out to be unreadable, and the game goes on without it.
  void NoteValueLost() { recovery_ = SaveRecovery::PartLost; }

 private:
  template <class T>
  const T* Find(std::string_view key) const;

  friend class CommitHold;
  void Release();

  std::unique_ptr<PreferenceStorage> storage_;
  int holds_ = 0;
  bool isCommitDue_ = false;
  std::vector<std::function<void()>> afterCommit_;
  PreferenceValues values_;
  PreferenceChanges changes_;
  bool isSaveKept_ = false;
  SaveRecovery recovery_ = SaveRecovery::None;
  std::string saveProblem_;
  SaveFailure saveProblemCause_ = SaveFailure::None;
};

/// Changes that belong together, such as a reward and the mark that it was given, reach the disk in
/// one commit: the commits asked for while a hold lives are made as one as the last hold ends.
class CommitHold {
 public:
  explicit CommitHold(Preferences& preferences) : preferences_(preferences) {
    ++preferences_.holds_;
  }
  ~CommitHold() { preferences_.Release(); }
  CommitHold(const CommitHold&) = delete;
  CommitHold& operator=(const CommitHold&) = delete;

 private:
  Preferences& preferences_;
};

}  // namespace mv
