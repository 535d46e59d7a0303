/*
 * Holds all values in memory and, beside them, the changes that the storage has not taken yet.
 * Setters and deletions update both; Commit hands the changes over as one batch and forgets them
 * only when that succeeds. While holds are counted, commits are merely noted, and the last Release
 * makes one for all of them.
 */
#include "platform/preferences.h"

#include <utility>

#include "engine/core/log.h"

namespace mv {

Preferences::Preferences(std::unique_ptr<PreferenceStorage> storage)
    : storage_(std::move(storage)) {
  if (!storage_) return;
  StoredPreferences stored = storage_->Load();
  values_ = std::move(stored.values);
  isSaveKept_ = stored.isKept;
  recovery_ = stored.recovery;
  // Each of these keys must be among the values, or `at` throws.
  for (const std::string& key : stored.unstored) changes_[key] = values_.at(key);
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = values_.find(key);
  // Kinds are compared too: an int 1 over a float 1 is a change.
  if (found != values_.end() && found->second == value) return;
  if (storage_) changes_[std::string(key)] = value;
  values_[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Leaves an entry without a value, which tells the storage to delete the key.
  if (storage_) changes_[found->first].reset();
  values_.erase(found);
}

void Preferences::DeleteAll() {
  while (!values_.empty()) DeleteKey(values_.begin()->first);
}

void Preferences::CommitThen(std::function<void()> then) {
  if (holds_ > 0) {
    isCommitDue_ = true;
    afterCommit_.push_back(std::move(then));
    return;
  }
  Commit();
  then();
}

void Preferences::Release() {
  if (--holds_ > 0) return;
  if (std::exchange(isCommitDue_, false)) Commit();
  // The list is emptied before the calls, so a callback that asks for another commit does not
  // alter what is being looped over.
  for (const std::function<void()>& then : std::exchange(afterCommit_, {})) then();
}

void Preferences::Commit() {
  if (holds_ > 0) {
    isCommitDue_ = true;
    return;
  }
  // Without a storage nothing is ever put into the changes, so this also guards the null pointer
  // below.
  if (changes_.empty()) return;
  try {
    storage_->Store(changes_);
    isSaveKept_ = true;
    changes_.clear();
    saveProblem_.clear();
    saveProblemCause_ = SaveFailure::None;
  } catch (const std::exception& error) {
    // Failed changes are tried again at the next commit, so only the first failure in a row is
    // logged.
    if (saveProblem_.empty()) {
      LogError("Progress is not being saved, and {}: {}",
               isSaveKept_ ? "the last save is kept" : "there is no save yet", error.what());
    }
    saveProblem_ = error.what();
    const auto* known = dynamic_cast<const SaveError*>(&error);
    saveProblemCause_ = known ? known->cause : SaveFailure::Other;
  }
}

}  // namespace mv
