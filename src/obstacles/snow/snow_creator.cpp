#include "obstacles/snow/snow_creator.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "foundation/sorting_layers.h"
#include "obstacles/collectors/collector_parts.h"
#include "obstacles/snow/snow_sign_prefab.h"

namespace mv::BasicMatch3 {
namespace {

/// The sides on which a tile lies at the rim of its area.
enum Rim : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };

struct SnowPiece {
  const char* picture;
  /// A tile takes the first piece whose sides it has. So a tile of an area one tile thick takes a
  /// single piece, whose picture closes the area on its other sides too.
  unsigned needs;
  /// Towards the edge that overhangs. The pictures are drawn to join up after it.
  Vec2 nudge;
  /// Within an area, lower ranks are drawn first. A piece also carries the edges that close an area
  /// one tile thick, and a neighbour on such a side is of a higher rank, so it covers them.
  int rank;
};

constexpr SnowPiece kPieces[] = {
    {"snow/cover/corner00", kBottom | kLeft, {-0.07f, -0.105f}, 0},
    {"snow/cover/corner01", kTop | kLeft, {-0.09f, 0.09f}, 1},
    {"snow/cover/corner11", kTop | kRight, {0.09f, 0.09f}, 4},
    {"snow/cover/corner10", kBottom | kRight, {0.07f, -0.105f}, 8},
    {"snow/cover/bottom", kBottom, {0, -0.085f}, 2},
    {"snow/cover/top", kTop, {0, 0.075f}, 5},
    {"snow/cover/left", kLeft, {-0.09f, 0}, 3},
    {"snow/cover/right", kRight, {0.09f, 0}, 7},
    {"snow/cover/center", 0, {0, 0}, 6},
};

const SnowPiece& PieceFor(unsigned rim) {
  return *std::ranges::find_if(
      kPieces, [rim](const SnowPiece& piece) { return (rim & piece.needs) == piece.needs; });
}

CreatedSnowData::Patch CreatePatch(Node& node, const SnowPiece& piece, int order) {
  node.Add<SortingGroup>().sorting = {Layer::Snow, order};
  Node& cover = node.AddChild("Cover");
  AddPiece(cover, "Piece", piece.picture, 0, piece.nudge);
  // The effects spill onto the neighbours, so they stay out of the tile's group.
  const auto addEffect = [&](const char* name, std::string_view effect) -> Node& {
    Node& added = AddHiddenEffect(*node.Parent(), name, effect, 0, node.LocalPosition());
    added.Require<ParticleSystem>().sorting = {Layer::Snow, order + 1};
    return added;
  };
  return {cover, addEffect("Melt", "snow/melt"), addEffect("Finished", "snow/glitter")};
}

/// The tiles share their sorting order, so the tree decides which of them is drawn over which.
void DrawByRank(std::vector<std::pair<int, Node*>> tiles) {
  std::ranges::stable_sort(tiles, {}, &std::pair<int, Node*>::first);
  for (const auto& [rank, node] : tiles) node->SetAsLastSibling();
}

}  // namespace

void SnowCreator::CreateSnow(const SnowData& data, int index) {
  BoardView& board = GetNode().Require<BoardView>();
  const int columns = board.Model().columnCount;
  const int width = data.endTileIndex % columns - data.startTileIndex % columns + 1;
  const int height = data.endTileIndex / columns - data.startTileIndex / columns + 1;
  if (width < 1 || height < 1) return;

  CreatedSnowData& snow = board.Place(createdSnows, "Snow", data.startTileIndex);
  snow.dropType = data.dropType;
  snow.targetCount = data.targetCount;
  Node& root = snow.GetNode();

  std::vector<std::pair<int, Node*>> tiles;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int tile = data.startTileIndex + row * columns + column;
      const unsigned rim = (column == 0) * kLeft | (column == width - 1) * kRight |
                           (row == 0) * kBottom | (row == height - 1) * kTop;
      const SnowPiece& piece = PieceFor(rim);
      Node& node = root.AddChild(fmt::format("snow_{}", tile));
      node.SetPosition(board.GetDropPositionByTileIndex(tile));
      snow.area[tile] = CreatePatch(node, piece, 2 * index);
      tiles.emplace_back(piece.rank, &node);
    }
  }
  DrawByRank(std::move(tiles));

  Node& sign = root.AddChild("Sign");
  sign.Add<SortingGroup>().sorting = {Layer::Snow, 2 * index + 1};
  sign.SetLocalScale(GetSignScaleFactor(std::min(width, height)));
  sign.SetPosition(GetSignPosition(root.Position(), width, height));
  snow.signPrefab = sign.Add<SnowSignPrefab>();
  snow.signPrefab->SetData(data.dropType, data.targetCount);
}

float SnowCreator::GetSignScaleFactor(int lowestEdge) {
  return lowestEdge == 2 ? 0.75f : lowestEdge == 3 ? 0.85f : 1;
}

Vec2 SnowCreator::GetSignPosition(Vec2 startPos, int width, int height) {
  return startPos + Vec2(width, height) * BoardView::kTileSizeHalf - Vec2{0.65f, 1.35f};
}

}  // namespace mv::BasicMatch3
