// Draws the particles that one layer of one emission has alive at a moment.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/effects/emission.h"

namespace mv {

class Painter;
class PoseHistory;
struct EffectLayer;

/// The particle system that is being drawn.
struct EffectStage {
  Painter& painter;
  Moment now;
  Affine toWorld;
  Affine fromWorld;
  float unitsPerPixel;
  const PoseHistory& history;
};

/// `seed` tells this layer's particles from those of the others.
void PaintLayer(const EffectStage& stage, const Emission& emission, const EffectLayer& layer,
                std::uint64_t seed);

}  // namespace mv
