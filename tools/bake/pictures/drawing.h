// Unfolds one source file, with its includes, variants and parts, into plain SVG drawings.
#pragma once

#include <array>
#include <optional>

#include "bake/bake.h"

namespace mv::bake {

/// All that one picture is made from. Lengths are pixels of the virtual screen.
struct Drawing {
  /// An element that is drawn alone and cropped to its ink.
  struct Part {
    std::string id;
    /// Its pivot, from the top left of the whole drawing.
    std::array<float, 2> joint;
  };

  std::string name;
  fs::path source;
  std::string svg;
  float width = 0;
  float height = 0;
  /// Relative to the usual number of texels to a pixel.
  float resolution = 1;
  std::array<float, 2> pivot;
  /// Left, bottom, right, top.
  std::array<float, 4> borders;
  std::optional<Part> part;
};

/// Throws if `source`, a file below `artFolder`, is faulty.
std::vector<Drawing> ReadDrawings(const fs::path& artFolder, const fs::path& source);

}  // namespace mv::bake
