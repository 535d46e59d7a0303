// The game's sorting layers, from the back to the front.
#pragma once

#include "engine/render/renderer.h"

namespace mv::Layer {

inline constexpr SortingLayer Background{-1};
inline constexpr SortingLayer Default = SortingLayer::Default;
inline constexpr SortingLayer Tiles{1};
inline constexpr SortingLayer Grass{2};
inline constexpr SortingLayer Drops{3};
inline constexpr SortingLayer Snow{4};
inline constexpr SortingLayer Animation{5};
inline constexpr SortingLayer DiscoLights{6};
inline constexpr SortingLayer HUD{7};
inline constexpr SortingLayer Tutorial{8};
/// The loading curtain, over everything.
inline constexpr SortingLayer Loading{9};

}  // namespace mv::Layer
