#include "obstacles/snow/snow_creator.h"

#include <fmt/format.h>

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "foundation/sorting_layers.h"
#include "obstacles/collectors/collector_parts.h"
#include "obstacles/snow/snow_sign_prefab.h"

namespace mv::BasicMatch3 {
namespace {

/// The sides on which a tile lies at the rim of its area.
enum Rim : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };
constexpr unsigned kSideways = kLeft | kRight;
constexpr unsigned kUpright = kBottom | kTop;

struct SnowPiece {
  const char* picture;
  unsigned needs;
  unsigned rulesOut;
  /// Towards the edge that overhangs. The pictures are drawn to join up after it.
  Vec2 nudge;
};

constexpr SnowPiece kPieces[] = {
    {"snow/cover/corner00", kBottom | kLeft, 0, {-0.07f, -0.105f}},
    {"snow/cover/corner01", kTop | kLeft, 0, {-0.09f, 0.09f}},
    {"snow/cover/corner11", kTop | kRight, 0, {0.09f, 0.09f}},
    {"snow/cover/corner10", kBottom | kRight, 0, {0.07f, -0.105f}},
    {"snow/cover/bottom", kBottom, kSideways, {0, -0.085f}},
    {"snow/cover/top", kTop, kSideways, {0, 0.075f}},
    {"snow/cover/left", kLeft, kUpright, {-0.09f, 0}},
    {"snow/cover/right", kRight, kUpright, {0.09f, 0}},
    {"snow/cover/center", 0, kSideways | kUpright, {0, 0}},
};

CreatedSnowData::Patch CreatePatch(Node& node, unsigned rim, int order) {
  node.Add<SortingGroup>().sorting = {Layer::Snow, order};
  Node& cover = node.AddChild("Cover");
  // In an area one tile thick several pieces fit. The later ones lie behind, and close its far
  // edge.
  for (const SnowPiece& piece : kPieces) {
    if ((rim & piece.needs) != piece.needs || (rim & piece.rulesOut) != 0) continue;
    AddPiece(cover, "Piece", piece.picture, -cover.ChildCount(), piece.nudge);
  }
  // The effects spill onto the neighbours, so they stay out of the tile's group.
  const auto addEffect = [&](const char* name, std::string_view effect) -> Node& {
    Node& added = AddHiddenEffect(*node.Parent(), name, effect, 0, node.LocalPosition());
    added.Require<ParticleSystem>().sorting = {Layer::Snow, order + 1};
    return added;
  };
  return {cover, addEffect("Melt", "snow/melt"), addEffect("Finished", "snow/glitter")};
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

  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int tile = data.startTileIndex + row * columns + column;
      const unsigned rim = (column == 0) * kLeft | (column == width - 1) * kRight |
                           (row == 0) * kBottom | (row == height - 1) * kTop;
      Node& node = root.AddChild(fmt::format("snow_{}", tile));
      node.SetPosition(board.GetDropPositionByTileIndex(tile));
      snow.area[tile] = CreatePatch(node, rim, 2 * index);
    }
  }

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
