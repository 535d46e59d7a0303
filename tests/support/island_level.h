// Levels in which nothing happens but what a test draws.
#pragma once

#include "support/board_picture.h"

namespace mv::BasicMatch3 {

/// The picture amid holes, with no spawner. A lone firework in the top right corner is always a
/// move, so the board is never shuffled.
inline BoardPicture Island(const PictureRows& rows) {
  BoardPicture picture(PictureRows(kWindowSize, std::string(kWindowSize, '#')));
  picture.Draw(kWindowTileCount - 1, {"1"}).Draw(0, rows);
  for (TileData& tile : picture.level.tiles) tile.isSpawner = false;
  return picture;
}

/// The bottom left of the board, in the size of `like`.
inline PictureRows CornerOf(const LevelData& level, const PictureRows& like) {
  PictureRows rows = PictureOf(level);
  rows.erase(rows.begin(), rows.end() - std::ssize(like));
  for (std::string& row : rows) row.resize(like.front().size());
  return rows;
}

}  // namespace mv::BasicMatch3
