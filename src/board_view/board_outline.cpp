#include "board_view/board_outline.h"

#include <fmt/format.h>

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "engine/render/sprite.h"
#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

/// A cell and its neighbours, as bits from the bottom left: Centre, Below, Up, Left and Right.
enum Around : unsigned { BL = 1, B = 2, BR = 4, L = 8, C = 16, R = 32, UL = 64, U = 128, UR = 256 };

struct Piece {
  const char* picture;
  unsigned present;
  unsigned absent;
  /// From the cell's centre, in world units.
  Vec2 offset;
};

constexpr float kHalf = BoardView::kTileSizeHalf;

// An outer corner sits on the centre of its cell, and its picture reaches out to the cell's corner.
// The others sit on a corner point of the cell. An inner corner is named after where the hole lies,
// and may belong to a cell that is a hole too.
constexpr Piece kPieces[] = {
    {"board/outline_outer_bottom_left", C, B | L | BL, {0, 0}},
    {"board/outline_outer_bottom_right", C, B | R | BR, {0, 0}},
    {"board/outline_outer_top_right", C, U | R | UR, {0, 0}},
    {"board/outline_outer_top_left", C, U | L | UL, {0, 0}},
    {"board/outline_inner_bottom_left", B | L, BL, {-kHalf, -kHalf}},
    {"board/outline_inner_bottom_right", B | R, BR, {kHalf, -kHalf}},
    {"board/outline_inner_top_right", U | R, UR, {kHalf, kHalf}},
    {"board/outline_inner_top_left", U | L, UL, {-kHalf, kHalf}},
    {"board/outline_bottom", C | R, B | BR, {kHalf, -kHalf}},
    {"board/outline_top", C | R, U | UR, {kHalf, kHalf}},
    {"board/outline_right", C | U, R | UR, {kHalf, kHalf}},
    {"board/outline_left", C | U, L | UL, {-kHalf, kHalf}},
};

/// Over the floor and its highlight.
constexpr Sorting kSorting{Layer::Tiles, 2};

bool CheckTileExist(const BoardView& board, int row, int column) {
  const GameViewModel& model = board.Model();
  if (row < 0 || column < 0 || row >= model.rowCount || column >= model.columnCount) return false;
  const int index = row * model.columnCount + column;
  return board.GetTileTypeForIndex(model.tiles[index].tileType, index) == TileType::Normal;
}

unsigned FloorAround(const BoardView& board, int row, int column) {
  unsigned floor = 0;
  for (int bit = 0; bit < 9; ++bit) {
    if (CheckTileExist(board, row + bit / 3 - 1, column + bit % 3 - 1)) floor |= 1u << bit;
  }
  return floor;
}

void MakeCorner(const Piece& piece, const TileView& tile, bool isMasked) {
  const std::string name = fmt::format("Corner [{}][{}]", piece.offset.x, piece.offset.y);
  Node& node = tile.cornerContainer->AddChild(name, piece.offset);
  Sprite& sprite = node.Add<Sprite>(piece.picture);
  sprite.sorting = kSorting;
  if (isMasked) sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
}

}  // namespace

void CreateCorners(const BoardView& board) {
  const GameViewModel& model = board.Model();
  for (int index = 0; index < model.TileCount(); ++index) {
    const unsigned floor = FloorAround(board, index / model.columnCount, index % model.columnCount);
    for (const Piece& piece : kPieces) {
      if ((floor & (piece.present | piece.absent)) != piece.present) continue;
      MakeCorner(piece, *board.tileViews[index], /*isMasked=*/model.isMultiboard);
    }
  }
}

}  // namespace mv::BasicMatch3
