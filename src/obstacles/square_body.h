// The 2 x 2 tiles that a coconut tree or an orange basket stands on.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace mv::BasicMatch3 {

struct SquareBody {
  /// From the centre of the top left tile to that of the body.
  static constexpr Vec2 kCenterOffset{0.62f, -0.62f};

  static SquareBody From(int topLeft, int columnCount) {
    return {{topLeft, topLeft + 1, topLeft - columnCount, topLeft - columnCount + 1}};
  }
  bool Contains(int tile) const { return std::ranges::count(tiles, tile) > 0; }

  std::array<int, 4> tiles{};
};

}  // namespace mv::BasicMatch3
