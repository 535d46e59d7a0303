/*
 * Turns level text into a validated LevelData, whether it comes from the game's content, an
 * installed source or a plain file. All of them pass through ParseLevel. LoadLevel defers the work
 * and reports through a shared LevelLoad, while ReadLevelFromFile works at once and throws.
 */
#include "board/records/level_loader.h"

#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/content/read_file.h"
#include "engine/core/log.h"
#include "foundation/player/player_data_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kLevelWithTwoVersions = 34;

LevelSource& Source() {
  // Empty until SetLevelSource() fills it, which ReadLevelFile() takes to mean the game's content.
  static LevelSource source;
  return source;
}

std::string ReadLevelFile(const std::string& path) {
  if (!Source()) return TheContent().Read(path);
  std::optional<std::string> bytes = Source()(path);
  if (!bytes) throw std::runtime_error(fmt::format("the content has no file {}", path));
  return std::move(*bytes);
}

}  // namespace

LevelData ParseLevel(std::string_view json) {
  LevelData level;
  try {
    level = FromJson<LevelData>(json);
  } catch (const JsonError& error) {
    // Becomes the type that the level checks throw, so callers catch malformed text and a refused
    // level alike.
    throw LevelError(error.what());
  }
  ValidateForPlay(level);
  return level;
}

LevelData ReadLevelFromFile(const std::string& path) {
  const std::string text = ReadFile(path, kMaxLevelFileBytes);
  try {
    return ParseLevel(text);
  } catch (const LevelError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

std::string LevelKey(int level) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Level 34 gives "level34a" only while the player stands at 34 with `isNew34` set, otherwise
  // "level34".
  const bool isSecondVersion =
      level == kLevelWithTwoVersions && player.GetPlayerLevel(false) == level && player.isNew34;
  return fmt::format("level{}{}", level, isSecondVersion ? "a" : "");
}

void SetLevelSource(LevelSource source) { Source() = std::move(source); }

std::shared_ptr<LevelLoad> LoadLevel(std::string key) {
  auto load = std::make_shared<LevelLoad>();
  // The closure shares ownership of `load`, so the caller may drop its pointer early.
  Detached().Later([load, key = std::move(key)] {
    try {
      load->level = ParseLevel(ReadLevelFile(fmt::format("levels/{}.json", key)));
    } catch (const std::runtime_error& error) {
      load->error = fmt::format("Cannot load {}: {}", key, error.what());
      LogWarning("{}", load->error);
    }
    // Comes after both outcomes, when `level` or `error` is already written.
    load->isDone = true;
  });
  return load;
}

}  // namespace mv::BasicMatch3
