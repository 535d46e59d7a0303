// Reads levels for play, from content/levels/ or from a text.
//
//   const auto load = LoadLevel(7);
//   while (!load->isDone) co_await NextTick();  // no lambda that holds `load` in an await
//   if (!load->level) ShowProblem(load->error);
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/records/level_data.h"
#include "board/records/level_validation.h"

namespace mv::BasicMatch3 {

/// Throws `LevelError`, naming the field, unless the text is a level fit for play.
LevelData ParseLevel(std::string_view json);

/// A level file is never longer than this.
inline constexpr std::size_t kMaxLevelFileBytes = 1 << 20;
/// The level in a file of the shipped JSON, such as the editor saves: for a designer's
/// `--level-file` and the tools. Throws `std::runtime_error`, naming the path, for a file that is
/// missing, unreadable, too long or not a level fit for play.
LevelData ReadLevelFromFile(const std::string& path);

struct LevelLoad {
  bool isDone = false;
  /// The caller's own copy; empty if the load failed.
  std::optional<LevelData> level;
  std::string error;
};

/// "level7", or "level34a" for the players who get that level's second version.
std::string LevelKey(int level);

/// Where level files come from, by path such as "levels/level81.json"; nothing if it has none.
using LevelSource = std::function<std::optional<std::string>(std::string_view path)>;
/// Replaces the source for the rest of the run. An empty one restores the default, the build's
/// content.
void SetLevelSource(LevelSource source);

/// Finishes on the next tick. A failure is left to the caller to show, and logged as a warning.
std::shared_ptr<LevelLoad> LoadLevel(std::string key);
inline std::shared_ptr<LevelLoad> LoadLevel(int level) { return LoadLevel(LevelKey(level)); }

}  // namespace mv::BasicMatch3
