// Decides which drop appears next: at a spawner from its pattern, its own chance table or the
// level's, in that order and within the level's limits.
#pragma once

#include <array>
#include <optional>

#include "board/records/tile_data.h"

namespace mv::BasicMatch3 {

struct LevelData;

class DropGenerator {
 public:
  /// Draws from the level's tables as they are at each call, so the difficulty may rewrite them.
  explicit DropGenerator(LevelData& level);

  /// Counts what is on the board towards the level limits. Called once, on the start board.
  void CountStartBoard();

  /// The next drop of a spawner, counted towards its level limit; nothing if the limits leave none.
  /// `canNormalizeDropPossibilities`, for the show after a win, gives plain colours, uncounted.
  std::optional<DropData> SpawnNewDropType(bool canNormalizeDropPossibilities, int spawnerIndex);

  // These count nothing, and give nothing from an empty table.
  std::optional<DropData> GenerateDropBySpawnerChances(int spawnerIndex) const;
  std::optional<DropData> GenerateRandomDrop() const;
  std::optional<DropData> GenerateDropByNormalizedPossibilities() const;
  /// Writes the type and level of a random drop, and leaves the resin.
  void SetRandomDropData(DropData& dropData) const;

  bool HasReachedLevelLimit(DropType dropType) const;
  bool HasReachedBoardLimit(DropType dropType) const;

  /// The spawner draws from the chance tables from now on.
  void RemoveSpawnerPattern(int spawnerIndex);

  /// Four even shares of the colours in the level's spawner table.
  const ChanceTable normalizedSpawnerChances;
  /// What every `RandomSame` drop of this level becomes.
  DropType randomSameDropType = DropType::None;
  int randomSameDropLevel = kNoDropLevel;

 private:
  struct Limit {
    int board = 0;
    int level = 0;
    int appeared = 0;
  };

  const Limit& LimitOf(DropType type) const { return limits_.at(static_cast<int>(type)); }
  Limit& LimitOf(DropType type) { return limits_.at(static_cast<int>(type)); }
  bool IsLimited(const DropData& drop) const;
  std::optional<DropData> Resolve(DropData drop) const;
  void Advance(SpawnerPatternData& pattern);
  std::optional<DropData> DrawFromSpawnerTable(ChanceTable table) const;
  std::optional<DropData> DrawFromGeneralTable() const;

  LevelData& level_;
  std::array<Limit, kDropTypeCount> limits_;
};

}  // namespace mv::BasicMatch3
