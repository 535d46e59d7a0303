// A box of energy or fireworks, tied down on a rectangle of grass. The box shows where the grass is
// gone, and its cord lies over the grass, so that the player knows where to dig.
#pragma once

#include <vector>

#include "board/records/element_data.h"
#include "board_view/obstacle_views.h"

namespace mv::BasicMatch3 {

class SealedPackPrefab : public ObstacleView {
 public:
  /// Once.
  void SetData(const SealedPackData& record, int columnCount);

  /// Flames or fireworks.
  int GetItemCount() const { return data.width * data.height == 2 ? 2 : 8; }
  Node& GetCurrentPack() const { return *pack_; }
  /// The top row, and then what lies below each of its tiles.
  const std::vector<int>& GetTiles() const { return tileArea_; }
  bool Covers(int tile) const { return std::ranges::count(tileArea_, tile) > 0; }

  /// Shows the box beyond the board's mask.
  void CloseMask();
  /// Lifts the box over the board.
  void SetLayer();
  /// A new child of `parent`, in the box's place, on which the box rises and bursts open.
  Node& CreateOpening(Node& parent) const;

  SealedPackData data;

 private:
  Ref<Node> pack_;
  std::vector<int> tileArea_;
};

}  // namespace mv::BasicMatch3
