// Where a node has lately been, for what it leaves behind in the world.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace mv {

class PoseHistory {
 public:
  struct Sample {
    Moment time;
    Affine pose;
    /// The way travelled since the first sample, in world units.
    float distance;
  };

  /// Forgets what is no longer needed to look back `keepSeconds`.
  void Record(Moment now, const Affine& pose, float keepSeconds);
  void Clear() { samples_.clear(); }

  /// Oldest first.
  std::span<const Sample> Samples() const { return samples_; }
  /// These two need a sample, and hold the first and the last one beyond their ends.
  Sample AtTime(Moment time) const;
  Sample AtDistance(float distance) const;

 private:
  std::vector<Sample> samples_;
};

}  // namespace mv
