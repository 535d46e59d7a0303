/*
 * Builds a level from rows of letters and turns a level back into such rows. The constructor lays
 * out the tiles, then draws a background and the caller's picture on top; later calls change the
 * same level and return the picture for chaining. Most obstacles go to two places, a record in a
 * list of their own and an entry in the registry. Drawing replaces tiles and drops but leaves
 * those lists alone, so draw a tile's picture before placing an obstacle on it.
 */
#include "support/board_picture.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

#include "obstacles/square_body.h"

namespace mv::BasicMatch3 {
namespace {

/// By drop type.
constexpr std::string_view kLetters = "_RYPBTG?=1-|3@fFceWw";
// A letter's position is its drop type's number, so a new type needs its letter at the same place;
// the count alone does not prove the order.
static_assert(kLetters.size() == kDropTypeCount);

// The background shifts by two letters per row, so row 1, column 3 gives (3 + 2) % 4 = 1, a 'P'.
// The exact letter is tried before its capital because case tells 'f' from 'F' and 'w' from 'W';
// 'r' is found only as 'R'. An unknown letter throws.
DropData DropOf(char letter, int row, int column) {
  if (letter == '.') letter = "YPTG"[(column + 2 * row) % 4];
  std::size_t found = kLetters.find(letter);
  if (found == kLetters.npos) found = kLetters.find(static_cast<char>(std::toupper(letter)));
  if (found == kLetters.npos) throw std::invalid_argument(std::string("no drop is ") + letter);
  const auto type = static_cast<DropType>(found);
  return {type, IsSpecialDrop(type) && type != DropType::OwlEgg ? 1 : kNoDropLevel};
}

PictureRows Square(int size, char letter) { return PictureRows(size, std::string(size, letter)); }

}  // namespace

// Tiles are numbered from the bottom left, so with size 8 the spawners are tiles 56 to 63. The
// background goes first, and cells that the picture leaves out keep it.
BoardPicture::BoardPicture(const PictureRows& rows, int size) {
  level.rowCount = level.columnCount = size;
  for (int i = 0; i < size * size; ++i) {
    level.tiles.push_back({.isSpawner = i / size == size - 1, .index = i});
  }
  level.movesCount = 20;
  level.catGroup = level.catRecommended = 1;
  level.catGaugeCapacities = {30, 40, 50};
  level.star2Capacity = 10;
  level.star3Capacity = 20;
  for (int zone = 1; zone <= kRatCount; ++zone) {
    level.rats.push_back({.ratType = static_cast<RatType>(zone), .zone = zone, .health = 15});
  }
  Colors(5).Draw(0, Square(size, '.')).Draw(0, rows);
}

BoardPicture BoardPicture::AllRandom(int size) { return BoardPicture(Square(size, '?'), size); }

// Rows come top first, so the row number starts one above the picture and steps down before each.
// With 8 columns, two rows drawn at tile 10 fill rows 2 and 1 from column 2. A row must fit the
// width, as letters past the right edge would land in the row above.
BoardPicture& BoardPicture::Draw(int bottomLeft, const PictureRows& rows) {
  int row = bottomLeft / level.columnCount + static_cast<int>(rows.size());
  for (const std::string& letters : rows) {
    --row;
    int column = bottomLeft % level.columnCount;
    for (const char letter : letters) {
      TileData& tile = level.tiles.at(row * level.columnCount + column);
      tile.tileType = letter == '#' ? TileType::Empty : TileType::Normal;
      tile.dropData = DropOf(letter == '#' ? '_' : letter, row, column++);
    }
  }
  return *this;
}

// The end is the window's top right tile: with a window of 8 on 10 columns, start 0 ends at 7 * 11
// = 77.
BoardPicture& BoardPicture::Zone(int startIndex, int moveCount) {
  const int endIndex = startIndex + (kWindowSize - 1) * (level.columnCount + 1);
  level.multiboard.push_back({startIndex, endIndex, moveCount});
  return *this;
}

BoardPicture& BoardPicture::Colors(int count) {
  level.randomDropChances = level.spawnerChances = EvenColors(count);
  return *this;
}

BoardPicture& BoardPicture::Obstacle(int tile, ObstacleType type) {
  level.obstacles.push_back(ObstacleData{tile, type});
  return *this;
}

BoardPicture& BoardPicture::Ivy(int tile, int hits) {
  level.ivys.push_back(IvyData{tile, hits});
  return Obstacle(tile, ObstacleType::Ivy);
}

BoardPicture& BoardPicture::Grass(int tile, int hits) {
  level.grasses.push_back(GrassData{tile, hits});
  return Obstacle(tile, ObstacleType::Grass);
}

// The record copies the drop before the tile loses it; clearing first would freeze an empty drop.
BoardPicture& BoardPicture::Ice(int tile, int hits) {
  DropData& drop = level.tiles.at(tile).dropData;
  level.ices.push_back(IceData{.index = tile, .level = hits, .dropData = drop});
  drop.dropType = DropType::None;
  return Obstacle(tile, ObstacleType::Ice);
}

// Drawing "_" empties the cell and also makes a hole a normal tile again.
BoardPicture& BoardPicture::Stone(int tile, int hits) {
  level.stones.push_back(StoneData{tile, hits});
  return Draw(tile, {"_"}).Obstacle(tile, ObstacleType::Stone);
}

BoardPicture& BoardPicture::Cage(int tile, int hits, bool hasBird, DropType color) {
  level.birdCages.push_back(BirdCageData{tile, hits, hasBird, false, color});
  return Draw(tile, {"_"}).Obstacle(tile, ObstacleType::BirdCage);
}

BoardPicture& BoardPicture::Mole(int tile, int hits) {
  level.moles.push_back(MoleData{tile, hits});
  return Draw(tile, {"_"}).Obstacle(tile, ObstacleType::Mole);
}

BoardPicture& BoardPicture::ChainFirework(int tile, bool isHorizontal, int hits) {
  level.chineseFireworks.push_back(ChineseFireworkData{tile, hits, isHorizontal});
  return Draw(tile, {"_"}).Obstacle(tile, ObstacleType::ChineseFirework);
}

BoardPicture& BoardPicture::CoconutTree(int topLeft) {
  level.coconutTrees.push_back(topLeft);
  return CoverSquare(topLeft, ObstacleType::CoconutTree);
}

BoardPicture& BoardPicture::Basket(int topLeft, int hits, int oranges) {
  level.orangeBaskets.push_back(OrangeBasketData{topLeft, hits, oranges});
  return CoverSquare(topLeft, ObstacleType::OrangeBasket);
}

// The caller adds one record for the whole body, while each tile it covers gets its own registry
// entry.
BoardPicture& BoardPicture::CoverSquare(int topLeft, ObstacleType type) {
  for (const int tile : SquareBody::From(topLeft, level.columnCount).tiles) {
    Draw(tile, {"_"}).Obstacle(tile, type);
  }
  return *this;
}

BoardPicture& BoardPicture::Leaf(int tile) {
  level.leaves.push_back(tile);
  return Draw(tile, {"_"}).Obstacle(tile, ObstacleType::Leaf);
}

// The mark is part of the drop data, so drawing on this tile later wipes it but keeps the list
// entry.
BoardPicture& BoardPicture::Resin(int tile) {
  level.resins.push_back(tile);
  level.tiles.at(tile).dropData.hasResin = true;
  return *this;
}

BoardPicture& BoardPicture::Snow(int bottomLeft, int topRight, DropType color, int count) {
  level.snows.push_back(SnowData{bottomLeft, topRight, color, count});
  return *this;
}

ChanceTable EvenColors(int count) {
  ChanceTable table;
  for (int i = 0; i < count; ++i) table.push_back({{kColors[i], kNoDropLevel}, 1.f / count});
  return table;
}

// Tiles are appended in index order, which fills each row from left to right; tile 0 opens the
// last row.
PictureRows PictureOf(const LevelData& level) {
  PictureRows rows(level.rowCount);
  for (int i = 0; i < std::ssize(level.tiles); ++i) {
    const TileData& tile = level.tiles[i];
    rows[level.rowCount - 1 - i / level.columnCount] +=
        tile.tileType == TileType::Empty ? '#' : kLetters[static_cast<int>(tile.dropData.dropType)];
  }
  return rows;
}

}  // namespace mv::BasicMatch3
