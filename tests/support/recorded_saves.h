// A save that keeps every state that reached the disk, so that a test can start the game again
// from any of them, as a game killed just after that commit would.
#pragma once

#include <utility>
#include <vector>

#include "platform/preferences.h"

namespace mv {

/// Keeps every save that reaches the disk, as a game killed after that tick would leave it.
class RecordedSaves : public PreferenceStorage {
 public:
  explicit RecordedSaves(std::vector<PreferenceValues>& saves, PreferenceValues start = {})
      : saves_(saves), values_(std::move(start)) {}
  StoredPreferences Load() override { return {values_, true}; }
  void Store(const PreferenceChanges& changes) override {
    for (const auto& [key, value] : changes) {
      if (value) {
        values_.insert_or_assign(key, *value);
      } else {
        values_.erase(key);
      }
    }
    saves_.push_back(values_);
  }

 private:
  std::vector<PreferenceValues>& saves_;
  PreferenceValues values_;
};

}  // namespace mv
