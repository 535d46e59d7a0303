/*
 * The path is measured once when the tween begins, by summing short straight steps between samples
 * of the curve. Progress is then a share of that length, which is turned back into a place among
 * the waypoints and from there into a point. `Begin` must run before `Apply`, because the table of
 * lengths and the starting point come from it.
 */
#include "engine/tween/path_track.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace mv {
namespace {

constexpr int kSamplesPerLeg = 16;
constexpr float kSamePlace = 1e-4f;

}  // namespace

float PathTrack::Begin(bool relative) {
  const Vec2 start = isLocal_ ? node_.LocalPosition() : node_.Position();
  if (relative) {
    for (Vec2& point : points_) point += start;
  }
  if (points_.empty() || glm::distance(points_.front(), start) > kSamePlace) {
    points_.insert(points_.begin(), start);
  }
  // Even a path that goes nowhere needs one leg, since the sampling and `PointAt` work on pairs of
  // points.
  if (points_.size() == 1) points_.push_back(start);

  lengths_ = {0};
  const int samples = static_cast<int>(points_.size() - 1) * kSamplesPerLeg;
  for (int i = 1; i <= samples; ++i) {
    const float step =
        glm::distance(PointAt((i - 1.0f) / kSamplesPerLeg), PointAt(1.0f * i / kSamplesPerLeg));
    lengths_.push_back(lengths_.back() + step);
  }
  return lengths_.back();
}

void PathTrack::Apply(float progress) {
  const float place = PlaceAt(progress);
  isLocal_ ? node_.SetLocalPosition(PointAt(place)) : node_.SetPosition(PointAt(place));
  if (facing) Face(progress);
  // A long tick may pass several waypoints, and each is reported in turn. The count rises before
  // the callback runs and never falls, so moving back along the path repeats none.
  while (onWaypoint && waypointsReached_ <= place) {
    Guarded("A waypoint's callback", [&] { onWaypoint(waypointsReached_++); });
  }
}

Vec2 PathTrack::PointAt(float place) const {
  const int last = static_cast<int>(points_.size()) - 1;
  if (place >= last) return points_.back();
  const int leg = static_cast<int>(place);
  const float t = place - leg;
  const Vec2 from = points_[leg], to = points_[leg + 1];
  if (type_ == PathType::Linear) return Lerp(from, to, t);

  // Past its ends the path carries straight on.
  const Vec2 before = leg > 0 ? points_[leg - 1] : 2.f * from - to;
  const Vec2 after = leg + 1 < last ? points_[leg + 2] : 2.f * to - from;
  // Each waypoint's slope is half the way between its two neighbours, so the legs on both sides of
  // it share one direction.
  const Vec2 bend = (1 - t) * (to - before) / 2.f - t * (after - from) / 2.f;
  return Lerp(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * bend;
}

float PathTrack::PlaceAt(float progress) const {
  const float length = Clamp01(progress) * lengths_.back();
  // The first sample beyond `length` makes the divisor below positive even where samples coincide.
  // Finding none means the end, or a path of no length, and gives the last waypoint exactly.
  const auto next = std::ranges::upper_bound(lengths_, length);
  if (next == lengths_.end()) return static_cast<float>(points_.size() - 1);
  const float between = (length - next[-1]) / (*next - next[-1]);
  return (static_cast<float>(next - lengths_.begin() - 1) + between) / kSamplesPerLeg;
}

void PathTrack::Face(float progress) {
  const float lookAhead = std::max(facing->lookAhead, 0.001f);
  // Near the end the window slides back instead of shrinking: progress 0.95 with a look-ahead of
  // 0.1 compares 0.9 with 1.
  const float ahead = Clamp01(Clamp01(progress) + lookAhead);
  const Vec2 heading = PointAt(PlaceAt(ahead)) - PointAt(PlaceAt(ahead - lookAhead));
  // Without a direction the node keeps its rotation.
  if (heading == Vec2{}) return;
  const float degrees = AngleOf(heading) - AngleOf(facing->forward);
  isLocal_ ? node_.SetLocalRotation(degrees) : node_.SetRotation(degrees);
}

}  // namespace mv
