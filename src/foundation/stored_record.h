// Reading records: the tables that ship with the game, and what the player's save holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/content.h"
#include "engine/content/json.h"
#include "platform/platform.h"

namespace mv {

/// The record in content/tables/`name`.json, read once. Throws if it is missing or malformed.
template <class Record>
const Record& Table(std::string_view name) {
  struct Asset {
    Record record;
    static Asset Load(Content& content, std::string_view name) {
      return {FromJson<Record>(content.Read("tables/" + std::string(name) + ".json"))};
    }
  };
  const Asset* asset = TheContent().Get<Asset>(name);
  if (!asset) throw std::runtime_error("there is no table " + std::string(name));
  return asset->record;
}

/// The largest record that play makes, the player's own, is some 5 KB. A longer text was not
/// written by the game, and reading it could hold up the start for seconds.
inline constexpr std::size_t kMaxStoredRecordBytes = 256 << 10;

/// Where the text of `key` is kept if it turns out to be unreadable.
inline std::string BackupKey(std::string_view key) { return std::string(key) + "_backup"; }

/// The record stored under `key`, read over `defaults`. Nothing if there is none or it is
/// unreadable; such a text is moved to its backup key, where support can still get at it.
template <class Record>
std::optional<Record> LoadStored(std::string_view key, Record defaults = {}) {
  const auto found = Prefs().All().find(key);
  if (found == Prefs().All().end()) return std::nullopt;
  const PreferenceValue stored = found->second;
  try {
    const std::string* text = std::get_if<std::string>(&stored);
    if (!text) throw JsonError("a number is stored where a text belongs");
    if (text->size() > kMaxStoredRecordBytes) {
      throw JsonError(fmt::format("it is longer than {} KB", kMaxStoredRecordBytes >> 10));
    }
    return FromJson(*text, std::move(defaults));
  } catch (const JsonError& error) {
    LogWarning("The saved {} is unreadable and was moved to {}: {}", key, BackupKey(key),
               error.what());
    Prefs().Set(BackupKey(key), stored);
    Prefs().DeleteKey(key);
    // The player is told as the game starts, as of any other damage to the save.
    Prefs().NoteValueLost();
    return std::nullopt;
  }
}

}  // namespace mv
