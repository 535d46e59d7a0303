// Where things stand on the level's screen, in pixels from the middle of its bottom edge. A taller
// screen adds sky, and a wider one adds scenery at both sides.
#pragma once

#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3::HudLayout {

inline constexpr Vec2 kBoardCenter{0, 690};
inline constexpr float kBoardSize = 992;
/// Where the rats' feet are.
inline constexpr float kPlatformY = 1290;
/// Each rat stands over two columns.
inline constexpr float kZoneWidth = kBoardSize / 4;

inline constexpr Sorting kHudSorting{Layer::HUD, 0};
inline constexpr Sorting kBottomBarSorting{Layer::HUD, 1};
inline constexpr Sorting kTopBarSorting{Layer::HUD, 8};
inline constexpr Sorting kGaugeFireSorting{Layer::HUD, 9};

}  // namespace mv::BasicMatch3::HudLayout
