/*
 * Turns an outline of straight edges into a picture of signed distances. MeasureDistances sizes
 * the field, SquaredDistances finds how near each pixel is to an edge that shows, and Scanline
 * tells on which side of the outline the pixel lies. Distances are kept squared until the final
 * pass, which adds the sign and the growth and scales the result to a byte.
 */
#include "bake/fonts/distance_field.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace mv::bake {
namespace {

using glm::ivec2;
using glm::vec2;

/// Where the outline crosses one horizontal line.
class Scanline {
 public:
  Scanline(const std::vector<Edge>& outline, float y) {
    for (const auto& [from, to] : outline) {
      // An end exactly at `y` counts as below it, so a corner shared by two edges is not crossed
      // twice. It also skips level edges, for which the division below would be by zero.
      if ((from.y <= y) == (to.y <= y)) continue;
      const float x = std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
      crossings_.push_back({x, to.y > from.y ? 1 : -1});
    }
  }

  // Adds the directions of the crossings to the left of `x`. Two overlapping strokes that turn the
  // same way give 2, which is still inside.
  bool IsInside(float x) const {
    int winding = 0;
    for (const Crossing& crossing : crossings_) winding += crossing.x < x ? crossing.direction : 0;
    return winding != 0;
  }

 private:
  struct Crossing {
    float x;
    int direction;
  };
  std::vector<Crossing> crossings_;
};

/// Where two strokes overlap, their edges run through the ink and must not show as a seam.
bool IsBuried(const Edge& edge, const std::vector<Edge>& outline) {
  const vec2 along = glm::normalize(edge.to - edge.from);
  // A twentieth of a pixel to each side of the edge. If both points are in the ink, the edge
  // separates nothing.
  const vec2 aside = vec2{-along.y, along.x} * 0.05f;
  const auto isInside = [&](vec2 point) { return Scanline(outline, point.y).IsInside(point.x); };
  const vec2 middle = (edge.from + edge.to) / 2.f;
  return isInside(middle + aside) && isInside(middle - aside);
}

float SquaredDistance(vec2 point, const Edge& edge) {
  const vec2 along = edge.to - edge.from;
  const float t = glm::dot(point - edge.from, along) / glm::dot(along, along);
  // Clamping keeps the nearest point on the segment: beyond either end, the distance is taken to
  // that end.
  const vec2 away = point - edge.from - along * std::clamp(t, 0.f, 1.f);
  return glm::dot(away, away);
}

/// For each of the field's pixels, bottom row first, and no further than `limit`.
std::vector<float> SquaredDistances(const DistanceField& field, const std::vector<Edge>& outline,
                                    float limit) {
  // A pixel that no edge comes near keeps this cap, which is far enough to end up as 0 or 255.
  std::vector<float> nearest(field.size.x * field.size.y, limit * limit);
  const vec2 origin = field.origin;
  for (const Edge& edge : outline) {
    if (IsBuried(edge, outline)) continue;
    // Pixels outside the edge's box widened by `limit` cannot be nearer than `limit`, so they are
    // not visited.
    const ivec2 first = glm::max(ivec2(glm::min(edge.from, edge.to) - limit - origin), 0);
    const ivec2 last =
        glm::min(ivec2(glm::max(edge.from, edge.to) + limit - origin), field.size - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        float& best = nearest[y * field.size.x + x];
        best = std::min(best, SquaredDistance(origin + vec2(x, y) + 0.5f, edge));
      }
    }
  }
  return nearest;
}

}  // namespace

DistanceField MeasureDistances(const std::vector<Edge>& outline, float reach, float grow) {
  if (outline.empty()) return {};
  vec2 min = outline.front().from;
  vec2 max = min;
  // Looking at `to` is enough, because in a closed outline each edge starts where another ends.
  for (const Edge& edge : outline) {
    min = glm::min(min, edge.to);
    max = glm::max(max, edge.to);
  }

  DistanceField field;
  // Growing moves the edge outwards by `grow`, so the value reaches 0 at `reach` + `grow` from the
  // original outline.
  const float limit = reach + grow;
  field.origin = glm::floor(min - limit);
  field.size = ivec2(glm::ceil(max + limit)) - field.origin;
  const std::vector<float> nearest = SquaredDistances(field, outline, limit);
  // The distances are stored bottom row first and the pixels top row first, hence the walk
  // downwards.
  for (int y = field.size.y - 1; y >= 0; --y) {
    const Scanline row(outline, field.origin.y + y + 0.5f);
    for (int x = 0; x < field.size.x; ++x) {
      const float distance = std::sqrt(nearest[y * field.size.x + x]);
      const float depth = (row.IsInside(field.origin.x + x + 0.5f) ? distance : -distance) + grow;
      // With a reach of 4 and a growth of 1, a pixel 3 outside has depth -2, so 0.5 - 2 / 8 = 0.25
      // and it is stored as 64. One on the original outline has depth 1 and is stored as 159.
      field.pixels.push_back(std::lround(255 * std::clamp(0.5f + depth / (2 * reach), 0.f, 1.f)));
    }
  }
  return field;
}

}  // namespace mv::bake
