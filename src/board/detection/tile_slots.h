// A fixed row of tile indexes with gaps. Obstacles take tiles out of a list in place, while others
// are still walking it, so a gap keeps its position.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace mv::BasicMatch3 {

/// A slot is empty when it holds -1, as all do at first.
template <std::size_t Size>
struct TileSlots : std::array<int, Size> {
  TileSlots() { Clear(); }
  TileSlots(std::initializer_list<int> tiles) : TileSlots() {
    std::copy_n(tiles.begin(), std::min(tiles.size(), Size), this->begin());
  }

  void Clear() { this->fill(-1); }
  bool HasAny() const {
    return std::ranges::any_of(*this, [](int tile) { return tile >= 0; });
  }
  bool Contains(int tile) const {
    return tile >= 0 && std::ranges::find(*this, tile) != this->end();
  }
  /// Into the first empty slot, if there is one.
  void Add(int tile) {
    if (const auto slot = std::ranges::find(*this, -1); slot != this->end()) *slot = tile;
  }
  /// Empties every slot that holds the tile.
  void Remove(int tile) { std::ranges::replace(*this, tile, -1); }

  /// In slot order, without the gaps.
  std::vector<int> Tiles() const {
    std::vector<int> tiles(this->begin(), this->end());
    std::erase(tiles, -1);
    return tiles;
  }
};

/// Up to two plain matches.
using MatchTiles = TileSlots<6>;
/// What a power-up, a combo or a bomb hits.
using AreaTiles = TileSlots<64>;

}  // namespace mv::BasicMatch3
