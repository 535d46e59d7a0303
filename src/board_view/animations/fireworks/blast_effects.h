// What the explosions do with their pooled effects: sweep the tiles with them, and give them back.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace mv::BasicMatch3 {

/// How a blast's circle grows. With the circle's own radius, `scale` decides what it reaches.
struct AreaSweep {
  float scale;
  float seconds;
  float delay = 0;
};

/// Templates for particles with a circle. The small one never reaches a diagonal neighbour.
void BuildSmallBlast(Node& effect, std::string_view name);
void BuildBlast(Node& effect, std::string_view name);

/// Switches on the circle of `effect`, grows it and switches it off. `effect` must stay that long.
void SweepArea(const Object& owner, Node& effect, AreaSweep sweep);

void ReturnEffectAfter(const Object& owner, Node& effect, float seconds);

}  // namespace mv::BasicMatch3
