// Turns a drawing into texels.
#pragma once

#include "bake/pictures/drawing.h"

namespace mv::bake {

struct Raster {
  /// In texels: multiples of 8, so that the game can halve the picture three times.
  int columns = 0;
  int rows = 0;
  /// Premultiplied RGBA, from the top left.
  std::string texels;
  /// In pixels of the virtual screen. A part's size and pivot are known only once it is drawn.
  std::array<float, 2> size;
  std::array<float, 2> pivot;
};

/// Throws if the drawing cannot be drawn.
Raster Rasterize(const Drawing& drawing);

}  // namespace mv::bake
