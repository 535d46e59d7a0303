// The light behind a prize: a golden glow, and rays that turn slowly.
#pragma once

#include "engine/ui/builders.h"

namespace mv {

/// `size` is the width of the rays.
inline void AddRays(NodeArg parent, float size) {
  constexpr float kTurnSeconds = 14;
  constexpr Color kGold = Color::Hex(0xffc93a);
  AddImage(parent, "Glow", "fx/glow", {.size = Vec2(size * 1.2f)}).color = kGold;
  Image& rays = AddImage(parent, "Rays", "fx/rays", {.size = Vec2(size)});
  rays.color = kGold;
  rays.Tween(rays.GetNode()).Spin(-360, kTurnSeconds).Ease(Ease::Linear).Loops(kForever);
}

}  // namespace mv
