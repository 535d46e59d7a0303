/*
 * Records a node's poses with their time and the distance travelled, and answers for moments in
 * between by interpolation. Both measures only grow from sample to sample, which the binary search
 * relies on.
 */
#include "engine/effects/pose_history.h"

namespace mv {
namespace {

using Sample = PoseHistory::Sample;

/// Old samples are dropped this many at a time, to keep a tick cheap.
constexpr std::size_t kDropCount = 16;

bool IsSame(const Affine& a, const Affine& b) {
  return a.origin == b.origin && a.xAxis == b.xAxis && a.yAxis == b.yAxis;
}

template <class Measure>
Sample Interpolate(std::span<const Sample> samples, Measure Sample::*measure, Measure value) {
  const auto after = std::ranges::lower_bound(samples, value, {}, measure);
  if (after == samples.begin()) return samples.front();
  if (after == samples.end()) return samples.back();
  const Sample& a = after[-1];
  const Sample& b = *after;
  // The search puts value above a and at or below b, so the divisor is never zero, even where a
  // standing node repeats a distance. Between distances 2 and 4, a value of 3 gives 0.5.
  const float t =
      static_cast<float>(value - a.*measure) / static_cast<float>(b.*measure - a.*measure);
  return {a.time + std::llround(static_cast<float>(b.time - a.time) * t),
          {Lerp(a.pose.xAxis, b.pose.xAxis, t), Lerp(a.pose.yAxis, b.pose.yAxis, t),
           Lerp(a.pose.origin, b.pose.origin, t)},
          Lerp(a.distance, b.distance, t)};
}

}  // namespace

void PoseHistory::Record(Moment now, const Affine& pose, float keepSeconds) {
  const std::size_t count = samples_.size();
  const bool standsStill =
      count > 1 && IsSame(samples_[count - 1].pose, pose) && IsSame(samples_[count - 2].pose, pose);
  // A standing node keeps two samples, the first and the latest of its rest, so that later
  // movement is not spread back over the pause.
  if (standsStill || (count > 0 && samples_.back().time == now)) samples_.pop_back();

  const float distance =
      samples_.empty()
          ? 0
          : samples_.back().distance + glm::distance(samples_.back().pose.origin, pose.origin);
  samples_.push_back({now, pose, distance});

  // The sample at kDropCount is itself too old, so it can serve as the lower neighbor for the
  // oldest time still asked for.
  if (samples_.size() > kDropCount && ToSeconds(now - samples_[kDropCount].time) > keepSeconds) {
    samples_.erase(samples_.begin(), samples_.begin() + kDropCount);
  }
}

Sample PoseHistory::AtTime(Moment time) const {
  return Interpolate(Samples(), &Sample::time, time);
}

Sample PoseHistory::AtDistance(float distance) const {
  return Interpolate(Samples(), &Sample::distance, distance);
}

}  // namespace mv
