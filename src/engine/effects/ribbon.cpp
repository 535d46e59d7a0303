/*
 * Draws a path as a row of quads that share their corners. DrawAlong first thins the path, then
 * measures the distance to each point and uses its share of the whole for width, color and place
 * in the picture. Trail feeds it the recorded positions of its node, and Line its given points.
 */
#include "engine/effects/ribbon.h"

#include "engine/scene/node.h"

namespace mv {
namespace {

/// In world units. Points that lie closer than this give no direction.
constexpr float kShortestStep = 0.005f;

std::vector<Vec2> WithoutRepeats(std::span<const Vec2> path) {
  std::vector<Vec2> points;
  for (const Vec2& point : path) {
    // Compares with the last point kept, not the last one seen, so a slow drift still adds a point
    // once it has gone far enough.
    if (points.empty() || glm::distance(points.back(), point) >= kShortestStep) {
      points.push_back(point);
    }
  }
  return points;
}

/// The unit vector to the left of the path, half way between the two steps that meet there.
Vec2 LeftOf(std::span<const Vec2> points, std::size_t index) {
  const auto step = [&](std::size_t i) { return glm::normalize(points[i + 1] - points[i]); };
  const Vec2 in = step(index == 0 ? 0 : index - 1);
  // Needs two points or more. At either end both steps are the same one, so the ribbon is cut
  // square there.
  const Vec2 sum = in + step(std::min(index, points.size() - 2));
  // Where the path turns straight back, the two steps cancel out and give no direction.
  const Vec2 along = glm::length(sum) > 0.01f ? glm::normalize(sum) : in;
  return {-along.y, along.x};
}

}  // namespace

Ribbon::Ribbon(float width, std::string_view pictureName)
    : picture(FindPicture(pictureName)), headWidth(width), tailWidth(width) {}

void Ribbon::DrawAlong(std::span<const Vec2> path, Painter& painter) const {
  const std::vector<Vec2> points = WithoutRepeats(path);
  if (!picture || points.size() < 2 || !GetNode().ToWorld().IsInvertible()) return;
  const Affine toNode = GetNode().ToWorld().Inverse();

  std::vector<float> distances{0};
  for (std::size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  }
  const auto corner = [&](std::size_t i, float side) {
    const float along = distances[i] / distances.back();
    // With a width of 0.3, side 0 lies 0.15 to the right of the path and side 1 as far to the
    // left.
    const Vec2 across =
        LeftOf(points, i) * ((side - 0.5f) * Lerp(tailWidth.Get(), headWidth.Get(), along));
    // The width is added in world space before the change to the node's, which keeps it free of
    // the node's scale.
    return Vertex{toNode.Point(points[i] + across),
                  picture->uv.min + picture->uv.Size() * Vec2{along, side},
                  Lerp(tailColor.Get(), headColor.Get(), along)};
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vertex corners[] = {corner(i - 1, 0), corner(i, 0), corner(i, 1), corner(i - 1, 1)};
    painter.Quad(*picture->texture, corners, material);
  }
}

Trail::Trail(float seconds, float width, std::string_view pictureName)
    : Ribbon(width, pictureName), time(seconds) {
  tailWidth = 0;
  tailColor = kWhite.WithAlpha(0);
}

void Trail::LateUpdate() {
  if (!history_.Samples().empty()) DrawRevision::Bump();
  if (time <= 0) return Clear();
  history_.Record(Time().game, GetNode().ToWorld(), time);
}

void Trail::Draw(Painter& painter) const {
  if (time <= 0 || history_.Samples().empty()) return;
  const Moment oldest = Time().game - ToMoments(time);
  // Starts at the interpolated place for the oldest time, so the tail glides instead of jumping
  // from sample to sample.
  std::vector<Vec2> path{history_.AtTime(oldest).pose.origin};
  for (const PoseHistory::Sample& sample : history_.Samples()) {
    if (sample.time > oldest) path.push_back(sample.pose.origin);
  }
  DrawAlong(path, painter);
}

Line::Line(float width, std::string_view pictureName) : Ribbon(width, pictureName) {}

void Line::Draw(Painter& painter) const { DrawAlong(points.Get(), painter); }

}  // namespace mv
