// The kinds of things on a board. The numbers are stored in level files and never change.
#pragma once

namespace mv::BasicMatch3 {

/// Stands for "no tile" wherever a tile index is expected.
inline constexpr int kNoTile = -1;

/// Play always happens in a square window of this many tiles a side.
inline constexpr int kWindowSize = 8;
inline constexpr int kWindowTileCount = kWindowSize * kWindowSize;
inline constexpr int kMaxBoardSize = 30;

enum class DropType {
  None = 0,
  Red = 1,
  Yellow = 2,
  Purple = 3,
  Blue = 4,
  Turquoise = 5,
  Green = 6,
  Random = 7,      ///< Filled from the level's `randomDropChances`.
  RandomSame = 8,  ///< Takes the one colour that the level draws for all of these.
  SingleFirework = 9,
  DoubleFireworkHorizontal = 10,
  DoubleFireworkVertical = 11,
  TripleFirework = 12,
  DiscoBall = 13,
  Firefly = 14,
  Firefly4 = 15,
  Cheese = 16,
  OwlEgg = 17,
  DiscoFlower = 18,
  DiscoFlowerEmpty = 19,
};
inline constexpr int kDropTypeCount = 20;

inline constexpr DropType kColors[] = {DropType::Red,  DropType::Yellow,    DropType::Purple,
                                       DropType::Blue, DropType::Turquoise, DropType::Green};

constexpr bool IsColor(DropType type) { return type >= DropType::Red && type <= DropType::Green; }
constexpr bool IsPowerUp(DropType type) {
  return type >= DropType::SingleFirework && type <= DropType::DiscoBall;
}
/// Fireflies, cheese, owl eggs and disco flowers.
constexpr bool IsSpecialDrop(DropType type) {
  return type >= DropType::Firefly && type <= DropType::DiscoFlowerEmpty;
}
constexpr bool IsFirefly(DropType type) {
  return type == DropType::Firefly || type == DropType::Firefly4;
}
constexpr bool IsDiscoFlower(DropType type) {
  return type == DropType::DiscoFlower || type == DropType::DiscoFlowerEmpty;
}

enum class TileType { Empty = 0, Normal = 1 };

enum class ObstacleType {
  None = 0,
  Leaf = 1,
  Ivy = 2,
  Stone = 4,
  BranchSingleAtLeft = 5,
  BranchSingleAtRight = 6,
  BranchSingleAtBottom = 7,
  BranchSingleAtTop = 8,
  BirdCage = 9,
  Orangutan = 10,
  CoconutTree = 12,
  Ice = 13,
  Grass = 14,
  Cannon = 15,
  OrangeBasket = 16,
  SealedPack = 17,
  ChineseFirework = 18,
  Mole = 19,
};

enum class GravityDirection { Left = 0, Right = 1, Down = 2, Up = 3 };

/// What a spawner's fixed sequence does when it runs out.
enum class SpawnerPatternType { Once = 0, Loop = 1, ShufleAfter = 2, ShuffleBefore = 3 };

enum class RatType {
  Type1 = 1,
  Type2 = 2,
  Type3 = 3,
  Type4 = 4,
  CheeseYellow = 5,
  CheeseRed = 6,
  Type5 = 7,
  Water = 8,
  Leaf = 9,
  Resin = 10,
  Ivy1 = 11,
  Ivy2 = 12,
  GuardedMouse = 13,
  GuardedMouse2 = 14,
  Stone = 15,
};
inline constexpr int kRatCount = 4;

enum class SealedPackDirection { Horizontal = 1, Vertical = 2 };

enum class SealedPackType {
  Energy = 1,     ///< Fills the hero's gauge.
  Fireworks = 2,  ///< Fires at the rats.
};

}  // namespace mv::BasicMatch3
