// A cell of the board, the drop on it, and the tables that say which drops appear.
//
// Tiles are numbered row * columnCount + column, from the bottom left.
#pragma once

#include <vector>

#include "board/records/board_types.h"

namespace mv {
class JsonFields;
}

namespace mv::BasicMatch3 {

inline constexpr int kNoDropLevel = -1;

struct DropData {
  DropType dropType = DropType::None;
  /// For drops that take several hits or come in grades: cheese, fireflies, disco flowers.
  int level = 0;
  /// Set from the level's `resins` when the board is built; the stored value has no effect.
  bool hasResin = false;

  DropData Clone() const { return *this; }
  void Fields(JsonFields& field);
  bool operator==(const DropData&) const = default;
};

struct TileData {
  TileType tileType = TileType::Empty;
  /// Of type `None` while the cell waits for a drop.
  DropData dropData;
  bool isSpawner = false;
  // These three belong to the editor; play does not read them.
  bool isLocked = false;
  bool canBeFilled = false;
  bool isLegalToMove = false;
  /// How many animations hold the cell. While any does, nothing falls into it or spawns on it, and
  /// the turn does not end.
  int lockLevel = 0;
  bool isGenerator = false;
  DropType generatorDropType = DropType::None;
  bool isReserved = false;
  int index = 0;

  void Fields(JsonFields& field);
  bool operator==(const TileData&) const = default;
};

struct DropChanceData {
  DropData dropData;
  /// The entry's share: 0.25 is a quarter of the draws.
  float ratio = 0;

  void Fields(JsonFields& field);
  bool operator==(const DropChanceData&) const = default;
};
using ChanceTable = std::vector<DropChanceData>;

/// A limit of 0 or below is no limit.
struct DropLimitData {
  DropData dropData;
  int boardLimit = 0;  ///< On the board at once.
  int levelLimit = 0;  ///< In the whole level.

  void Fields(JsonFields& field);
  bool operator==(const DropLimitData&) const = default;
};

/// One spawner's own table, tried before the level's general one.
struct SpecificSpawnerChanceData {
  int index = 0;
  ChanceTable dropChances;

  void Fields(JsonFields& field);
  bool operator==(const SpecificSpawnerChanceData&) const = default;
};

/// One spawner's fixed sequence of drops.
struct SpawnerPatternData {
  int orderIndex = 0;  ///< The next drop of the sequence.
  int index = 0;
  std::vector<DropData> dropDatas;
  SpawnerPatternType patternType = SpawnerPatternType::Once;

  void Fields(JsonFields& field);
  bool operator==(const SpawnerPatternData&) const = default;
};

struct GravityDirectionData {
  int index = 0;
  GravityDirection gravityDirection = GravityDirection::Left;

  void Fields(JsonFields& field);
  bool operator==(const GravityDirectionData&) const = default;
};

/// One 8 x 8 zone of a large board. The default is the whole of a single board.
struct MultiboardZoneData {
  int startIndex = 0;                   ///< Bottom left.
  int endIndex = kWindowTileCount - 1;  ///< Top right.
  /// Moves to make here before play may go on to the next zone; -1 asks for none.
  int moveCount = -1;

  void Fields(JsonFields& field);
  bool operator==(const MultiboardZoneData&) const = default;
};

/// A tile has one entry for each kind of obstacle on it.
struct ObstacleData {
  int index = 0;
  ObstacleType obstacleType = ObstacleType::None;

  void Fields(JsonFields& field);
  bool operator==(const ObstacleData&) const = default;
};

}  // namespace mv::BasicMatch3
