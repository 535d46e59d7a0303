// What a player did in one run of a level, as input stamped with its tick, so that the run can be
// played again through the pointer and keys and be seen to come out the same.
//
//   # A monkey run of level 40 with seed 3, for mistvale-playtest levels --replay.
//   level 40
//   seed 3
//   hero 0
//   player monkey
//   turn 1240
//     at 1210 down 420.5 1307.25
//     at 1210 move 420.5 1177.25
//     at 1210 up 420.5 1177.25
//   popup 1402 gives-up
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/level_data.h"
#include "engine/input/input.h"
#include "foundation/records/card.h"

namespace mv::playtest {

struct TimedInput {
  /// The ticks played before it was pushed; the next one takes it.
  std::int64_t tick = 0;
  InputEvent event;
};

/// One call on the player: a turn, or an answer to a popup.
struct PlayerAct {
  bool answersPopup = false;
  /// The answer was to give the level up.
  bool givesUp = false;
  std::vector<TimedInput> inputs;
  /// The ticks played when the act was over.
  std::int64_t endTick = 0;
  /// What ended the run in the middle of the act, if anything did.
  std::string failure;
};

struct InputRecord {
  int level = 1;
  std::uint64_t seed = 1;
  /// `None` took the hero that the level recommends.
  CatType hero = CatType::None;
  bool isMonkey = false;
  /// A level that is not one of the game's own, whole.
  std::optional<BasicMatch3::LevelData> levelData;
  std::vector<PlayerAct> acts;
};

/// One input as the records write it, after its "at": "1210 down 420.5 1307.25".
TimedInput ReadTimedInput(const std::string& words);

/// `comment` goes on the lines after the first, for whoever reads the file.
void WriteInputRecord(const InputRecord& record, const std::string& path, std::string_view comment);
/// Throws, naming the file and the line, unless it holds a whole record.
InputRecord ReadInputRecord(const std::string& path);

}  // namespace mv::playtest
