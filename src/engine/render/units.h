// Content is measured in pixels. A node counts in world units, or in pixels when under a canvas.
#pragma once

#include "engine/scene/screen.h"

namespace mv {

/// What one unit of a renderer's node stands for. With `Pixels` it is also drawn in its canvas's
/// order, as an image is.
enum class Units { World, Pixels };

constexpr float UnitsPerPixel(Units units) {
  return units == Units::World ? 1 / kPixelsPerUnit : 1;
}

}  // namespace mv
