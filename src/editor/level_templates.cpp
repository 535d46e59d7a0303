/*
 * Builds the level records that a new board starts from. The small board is filled in field by
 * field, and the multiboard takes that result and replaces what differs: moves, rat health, drop
 * chances, size, zones and tiles. TemplateFor picks between the two by column count. Each call
 * returns a record of its own, so a caller may change it freely.
 */
#include "editor/level_templates.h"

#include "foundation/level_type.h"

namespace mv::editor {
namespace {

using namespace BasicMatch3;

constexpr int kMultiboardFromColumns = 10;

/// A colour's chance, for any level of the drop.
DropChanceData Chance(DropType type, float ratio) {
  return {{.dropType = type, .level = -1}, ratio};
}

/// Tile by tile, Normal where `isTile` says, with no drop.
std::vector<TileData> Tiles(int side, bool (*isTile)(int row, int column)) {
  std::vector<TileData> tiles(static_cast<std::size_t>(side) * side);
  for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
    tiles[i].index = i;
    // The tiles run row by row, so with a side of 30 index 310 is row 10, column 10.
    tiles[i].tileType = isTile(i / side, i % side) ? TileType::Normal : TileType::Empty;
    tiles[i].dropData = {.dropType = DropType::None, .level = -1};
  }
  return tiles;
}

/// The four zones of the multiboard lie at rows and columns 0-7 and 10-17.
bool InAZone(int row, int column) {
  const auto inside = [](int at) { return at <= 7 || (at >= 10 && at <= 17); };
  return inside(row) && inside(column);
}

}  // namespace

LevelData SmallBoardTemplate() {
  LevelData level;
  level.levelType = LevelType::Normal;
  level.catGroup = 1;
  level.catRecommended = 1;
  level.catGaugeCapacities = {100, 100, 100};
  level.star2Capacity = 20;
  level.star3Capacity = 30;
  level.movesCount = 33;
  level.gaugeCapacity = 100;
  for (int zone = 1; zone <= kRatCount; ++zone) {
    level.rats.push_back({.ratType = static_cast<RatType>(zone), .zone = zone});
  }
  level.randomDropChances = {Chance(DropType::Red, 0), Chance(DropType::Yellow, 0),
                             Chance(DropType::Blue, 0)};
  for (DropType color :
       {DropType::Red, DropType::Yellow, DropType::Purple, DropType::Blue, DropType::Green}) {
    // Five colours at 0.2 share the whole chance evenly.
    level.spawnerChances.push_back(Chance(color, 0.2f));
  }
  level.rowCount = kWindowSize;
  level.columnCount = kWindowSize;
  level.tiles = Tiles(kWindowSize, [](int, int) { return true; });
  return level;
}

LevelData MultiboardTemplate() {
  LevelData level = SmallBoardTemplate();
  level.movesCount = 10;
  for (RatData& rat : level.rats) rat.health = 10;
  level.randomDropChances.clear();
  level.spawnerChances.clear();
  level.rowCount = kMaxBoardSize;
  level.columnCount = kMaxBoardSize;
  // The first two numbers are a zone's top left and bottom right tile indexes on the 30-wide grid:
  // 310 is row 10, column 10 and 527 is row 17, column 17. They must agree with InAZone, which
  // decides the tiles that exist.
  level.multiboard = {{0, 217, 0}, {310, 527, 0}, {10, 227, 0}, {300, 517, 0}};
  level.tiles = Tiles(kMaxBoardSize, InAZone);
  return level;
}

LevelData TemplateFor(int columns) {
  return columns >= kMultiboardFromColumns ? MultiboardTemplate() : SmallBoardTemplate();
}

}  // namespace mv::editor
