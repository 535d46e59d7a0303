// The picture of a shape in which each pixel says how far it is from the shape's edge. Such a
// picture can be cut at any level and at any scale, so one serves all sizes and outline widths.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace mv::bake {

/// A straight piece of a closed outline. Y points up.
struct Edge {
  glm::vec2 from;
  glm::vec2 to;
};

struct DistanceField {
  /// The bottom left corner, in the outline's space.
  glm::ivec2 origin{0, 0};
  glm::ivec2 size{0, 0};
  /// Top row first: 0 at `reach` outside the edge, 255 as far inside.
  std::vector<std::uint8_t> pixels;
};

/// The field of the outline grown by `grow`. All lengths are in pixels.
DistanceField MeasureDistances(const std::vector<Edge>& outline, float reach, float grow);

}  // namespace mv::bake
