// One automatic play of one level, from a fresh save to its result.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/records/level_data.h"
#include "engine/content/content.h"
#include "foundation/records/card.h"
#include "playtest/level/input_record.h"
#include "playtest/level/level_driver.h"

namespace mv::playtest {

struct RunPlan {
  int level = 1;
  /// Played in place of the level's own record.
  std::optional<BasicMatch3::LevelData> levelData;
  std::uint64_t seed = 1;
  /// `None` takes the hero that the level recommends.
  CatType hero = CatType::None;
  bool isMonkey = false;
  bool draws = false;
  /// Takes a decoration number every tick, as a drawn run does, without drawing.
  bool spendsDecoration = false;
  bool hashes = true;
  /// Checks the board at each rest, and plays a win out. Tuning has no time for either.
  bool isThorough = true;
  /// Moves that are given for free, one by one, when the level's own run out.
  int overtime = 0;
  /// In pixels. Only a run that draws sees more of it than its shape.
  std::array<int, 2> window{540, 960};
  /// Where to write what the player does, for a replay; nowhere if empty.
  std::string recordPath;
  /// Played back through the pointer and keys in place of the player's own choices.
  std::shared_ptr<const std::vector<PlayerAct>> replay;
  /// No control and no result for this long is a stuck run.
  float stuckSeconds = LevelDriver::kStuckSeconds;
};

struct RunReport {
  int level = 0;
  std::uint64_t seed = 0;
  /// "won", "lost", "stuck" or "error".
  std::string result = "error";
  int moves = 0;
  std::int64_t ticks = 0;
  double cpuMs = 0;
  std::uint64_t hash = 0;
  int shuffles = 0;
  /// The health that the rats have lost.
  int damage = 0;
  /// The little stars that the power-ups on the board are worth.
  int starsOnBoard = 0;
  /// What went wrong, for the last two results.
  std::string problem;

  bool IsSound() const { return result == "won" || result == "lost"; }
  std::string ToLine() const;
};

RunReport PlayLevel(Content& content, const RunPlan& plan);

/// The plan that plays the recorded run again. Throws unless the file holds a whole record.
RunPlan ReplayPlan(const std::string& recordPath);

}  // namespace mv::playtest
