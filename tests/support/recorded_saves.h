// A save that keeps every state that reached the disk, so that a test can start the game again
// from any of them, as a game killed just after that commit would.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/preferences.h"

namespace mv {

/// Keeps every save that reaches the disk, as a game killed after that commit would leave it.
/// `isKept` says whether the game finds a save there as it starts.
class RecordedSaves : public PreferenceStorage {
 public:
  /// Keeps them in `saves`, which outlives it.
  explicit RecordedSaves(std::vector<PreferenceValues>& saves, PreferenceValues start = {},
                         bool isKept = true)
      : saves_(saves), values_(std::move(start)), isKept_(isKept) {}
  /// Keeps them itself, in `Saves()`.
  RecordedSaves(PreferenceValues start, bool isKept)
      : saves_(own_), values_(std::move(start)), isKept_(isKept) {}

  const std::vector<PreferenceValues>& Saves() const { return saves_; }
  void Forget() { saves_.clear(); }

  StoredPreferences Load() override { return {values_, isKept_}; }
  void Store(const PreferenceChanges& changes) override {
    for (const auto& [key, value] : changes) {
      if (value) {
        values_.insert_or_assign(key, *value);
      } else {
        values_.erase(key);
      }
    }
    saves_.push_back(values_);
    if (afterStore) afterStore(saves_.size());
  }

  /// Hears each commit once it is on disk, with the count of those kept so far.
  std::function<void(std::size_t)> afterStore;

 private:
  std::vector<PreferenceValues> own_;
  std::vector<PreferenceValues>& saves_;
  PreferenceValues values_;
  bool isKept_;
};

}  // namespace mv
