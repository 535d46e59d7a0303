// Levels for tests, drawn as small pictures.
//
// The first row is the top one, and the picture sits at the bottom left of the board, so its last
// row starts at tile 0. The rest of the board is filled like '.'.
//
//   R Y P B T G  a colour, in either case      ?  Random            =  RandomSame
//   1  single firework    -  horizontal double    |  vertical double    3  triple    @  disco ball
//   f  firefly    F  special firefly    c  cheese    e  owl egg    w  flower    W  disco flower
//   _  a cell without a drop              #  a hole
//   .  a background of yellow, purple, turquoise and green that holds no match and no move, so a
//      picture in red and blue is all there is to find
//
//   LevelData level = BoardPicture({"..R..", "RRbRR"}).Ivy(0).Snow(3, 4);
#pragma once

#include <string>
#include <vector>

#include "board/records/level_data.h"

namespace mv::BasicMatch3 {

using PictureRows = std::vector<std::string>;

/// A level fit for play: 20 moves, four rats of 15 health, spawners along the top row, and five
/// even colours in the chance tables.
class BoardPicture {
 public:
  /// A `size` above 8 needs a `Zone`.
  explicit BoardPicture(const PictureRows& rows = {}, int size = kWindowSize);
  /// Every tile is `Random`.
  static BoardPicture AllRandom(int size = kWindowSize);

  /// Draws another picture, with its bottom left on that tile.
  BoardPicture& Draw(int bottomLeft, const PictureRows& rows);
  BoardPicture& Zone(int startIndex, int moveCount = -1);
  /// Even shares of the first `count` colours, for the start fill and the spawners.
  BoardPicture& Colors(int count);

  /// Only the registry entry; the others add the record too.
  BoardPicture& Obstacle(int tile, ObstacleType type);
  BoardPicture& Ivy(int tile, int hits = 1);
  BoardPicture& Grass(int tile, int hits = 1);
  /// Freezes the tile's drop, which leaves the cell without one.
  BoardPicture& Ice(int tile, int hits = 1);
  BoardPicture& Stone(int tile, int hits = 1);
  BoardPicture& Cage(int tile, int hits, bool hasBird, DropType color = DropType::None);
  BoardPicture& Mole(int tile, int hits);
  BoardPicture& ChainFirework(int tile, bool isHorizontal, int hits = 2);
  BoardPicture& CoconutTree(int topLeft);
  BoardPicture& Basket(int topLeft, int hits, int oranges);
  BoardPicture& Leaf(int tile);
  BoardPicture& Resin(int tile);
  BoardPicture& Snow(int bottomLeft, int topRight, DropType color = DropType::Red, int count = 10);

  operator LevelData() const { return level; }

  LevelData level;

 private:
  BoardPicture& CoverSquare(int topLeft, ObstacleType type);
};

/// A table with even shares of the first `count` colours.
ChanceTable EvenColors(int count);

/// The board as a picture, with colours in capitals.
PictureRows PictureOf(const LevelData& level);

}  // namespace mv::BasicMatch3
