// What a level says about each of its rats, obstacles and creatures. Play changes levels, counts,
// health and armour in place, in its own copy. An `index` is the tile that the thing stands on.
#pragma once

#include <vector>

#include "board/records/tile_data.h"

namespace mv::BasicMatch3 {

struct RatData {
  RatType ratType{};
  int zone = 0;  ///< 1 to 4; each has one rat.
  int health = 0;
  int startCoolDown = 0;  ///< Moves before the first attack; 0 or below leaves it to `coolDown`.
  int coolDown = 0;       ///< Moves between two attacks.
  std::vector<int> attackTiles;  ///< Where it prefers to attack.
  int currentCoolDown = 0;
  int armor = 0;

  bool IsAlive() const { return health > 0; }
  int FirstCoolDown() const { return startCoolDown > 0 ? startCoolDown : coolDown; }
  void Fields(JsonFields& field);
  bool operator==(const RatData&) const = default;
};

struct IceData {
  int index = 0;
  int level = 0;  ///< Hits left, 1 to 6.
  bool containsButterfly = false;
  bool isRandom = false;  ///< May be dealt a butterfly when the level starts.
  DropData dropData;      ///< Comes free when the ice breaks.

  void Fields(JsonFields& field);
  bool operator==(const IceData&) const = default;
};

struct GrassData {
  int index = 0;
  int level = 0;  ///< Hits left, 1 to 3.

  void Fields(JsonFields& field);
  bool operator==(const GrassData&) const = default;
};

struct IvyData {
  int index = 0;
  int level = 0;  ///< 1 or 2.

  void Fields(JsonFields& field);
  bool operator==(const IvyData&) const = default;
};

struct StoneData {
  int index = 0;
  int level = 0;  ///< 1 or 2.

  void Fields(JsonFields& field);
  bool operator==(const StoneData&) const = default;
};

struct MoleData {
  int index = 0;
  int level = 0;  ///< 1 or 2.

  void Fields(JsonFields& field);
  bool operator==(const MoleData&) const = default;
};

struct BirdCageData {
  int index = 0;
  int level = 0;  ///< Hits left, 1 to 4.
  bool containsBird = false;
  bool isRandom = false;               ///< May be dealt a bird when the level starts.
  DropType dropType = DropType::None;  ///< The cage's colour.

  void Fields(JsonFields& field);
  bool operator==(const BirdCageData&) const = default;
};

struct ChineseFireworkData {
  int index = 0;
  int level = 0;
  bool isHorizontal = false;

  void Fields(JsonFields& field);
  bool operator==(const ChineseFireworkData&) const = default;
};

/// Laid out from `index` at the top left.
struct SealedPackData {
  int index = 0;
  int width = 0;
  int height = 0;
  SealedPackDirection direction{};
  SealedPackType type{};

  void Fields(JsonFields& field);
  bool operator==(const SealedPackData&) const = default;
};

/// Covers 2 x 2 tiles, from `index` at the top left.
struct OrangeBasketData {
  int index = 0;
  int level = 0;  ///< Covers left, up to 3.
  int count = 0;  ///< Oranges inside.

  void Fields(JsonFields& field);
  bool operator==(const OrangeBasketData&) const = default;
};

/// Fires once it has collected `dropCount` drops of its colour.
struct CannonData {
  int index = 0;
  DropType dropType = DropType::None;
  int dropCount = 0;

  void Fields(JsonFields& field);
  bool operator==(const CannonData&) const = default;
};

/// Throws `powerUpCount` power-ups once it has collected `dropCount` drops of its colour.
struct OrangutanData {
  DropType dropType = DropType::None;
  int dropCount = 0;
  int coord = 0;  ///< The top left of its body, 2 tiles wide and 3 high.
  int powerUpCount = 0;
  std::vector<DropType> powerUpTypes;
  /// For each of `powerUpTypes`, its copies in the bag that the free throws are drawn from.
  std::vector<float> powerUpChanceRatios;
  /// For each of `powerUpTypes`, how many are always thrown.
  std::vector<int> constantPowerUps;

  void Fields(JsonFields& field);
  bool operator==(const OrangutanData&) const = default;
};

/// A rectangle that melts once it has collected `targetCount` drops of its colour.
struct SnowData {
  int startTileIndex = 0;  ///< Bottom left.
  int endTileIndex = 0;    ///< Top right.
  DropType dropType = DropType::None;
  int targetCount = 0;

  void Fields(JsonFields& field);
  bool operator==(const SnowData&) const = default;
};

struct PortalData {
  int inIndex = 0;
  int outIndex = 0;  ///< Acts as a spawner.

  void SetInPosition(int tileIndex) { inIndex = tileIndex; }
  void SetOutPosition(int tileIndex) { outIndex = tileIndex; }
  void Fields(JsonFields& field);
  bool operator==(const PortalData&) const = default;
};

}  // namespace mv::BasicMatch3
