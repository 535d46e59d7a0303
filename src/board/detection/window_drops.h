// What lies in the window at one moment, sorted into a set of cells for each kind of drop.
#pragma once

#include <array>

#include "board/detection/window_cells.h"
#include "board/model/game_view_model.h"

namespace mv::BasicMatch3 {

class WindowDrops {
 public:
  explicit WindowDrops(const GameViewModel& gvm) {
    for (int cell = 0; cell < kWindowTileCount; ++cell) {
      const TileData& tile = gvm.tiles[gvm.currentValidIndexList[cell]];
      byType_.at(static_cast<std::size_t>(tile.dropData.dropType)) |= CellBit(cell);
      if (tile.lockLevel > 0) locked_ |= CellBit(cell);
    }
  }

  CellSet Of(DropType type) const { return byType_[static_cast<std::size_t>(type)]; }
  CellSet Locked() const { return locked_; }

  CellSet Matched() const {
    CellSet matched = 0;
    for (const DropType color : kColors) matched |= MatchedAmong(Of(color));
    return matched;
  }

 private:
  std::array<CellSet, kDropTypeCount> byType_{};
  CellSet locked_ = 0;
};

/// Those cells of `among` for whose tile `holds` is true.
template <class Predicate>
CellSet CellsWhere(const GameViewModel& gvm, CellSet among, Predicate holds) {
  CellSet cells = 0;
  for (const int cell : EachCell(among)) {
    if (holds(gvm.currentValidIndexList[cell])) cells |= CellBit(cell);
  }
  return cells;
}

inline CellSet SnowedCells(const GameViewModel& gvm, CellSet among) {
  return CellsWhere(gvm, among, [&](int tile) { return gvm.HasSnow(tile); });
}

}  // namespace mv::BasicMatch3
