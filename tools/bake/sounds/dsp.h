// Sample buffers and the filter that the synthesiser and the mastering share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace mv::bake {

inline constexpr int kSampleRate = 44'100;
inline constexpr float kPi = std::numbers::pi_v<float>;

using Samples = std::vector<float>;

inline std::size_t ToFrames(float seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kSampleRate));
}

/// Rises from 0 to 1 with no corner at either end.
inline float SoftRamp(float progress) {
  return 0.5f - 0.5f * std::cos(kPi * std::clamp(progress, 0.0f, 1.0f));
}

/// The share of its level that something dying away by 60 dB in `lifetime` has after `seconds`.
inline float Decay(float seconds, float lifetime) { return std::pow(0.001f, seconds / lifetime); }

/// Adds `source` from frame `start` on, lengthening `target` if need be.
inline void MixInto(Samples& target, const Samples& source, std::size_t start, float gain) {
  target.resize(std::max(target.size(), start + source.size()));
  for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

struct Stereo {
  /// `pan` runs from -1 (left) to 1, at even power.
  void Add(const Samples& source, std::size_t start, float gain, float pan) {
    const float angle = (pan + 1) * kPi / 4;
    MixInto(left, source, start, gain * std::cos(angle));
    MixInto(right, source, start, gain * std::sin(angle));
  }
  std::size_t Frames() const { return left.size(); }
  void Resize(std::size_t frames) {
    left.resize(frames);
    right.resize(frames);
  }

  Samples left;
  Samples right;
};

/// A two-pole state-variable filter, which stays stable while it is being retuned.
class Filter {
 public:
  struct Bands {
    float low;
    float band;
    float high;
  };

  explicit Filter(float hertz, float q = 0.707f) : damping_(1 / q) { Tune(hertz); }

  void Tune(float hertz) {
    slope_ = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Bands Step(float input) {
    input += kAgainstDenormals;
    const float high = (input - (slope_ + damping_) * bandState_ - lowState_) * scale_;
    const float band = slope_ * high + bandState_;
    const float low = slope_ * band + lowState_;
    bandState_ = band + slope_ * high;
    lowState_ = low + slope_ * band;
    return {low, band * damping_, high};
  }

 private:
  static constexpr float kAgainstDenormals = 1e-18f;

  float damping_;
  float slope_ = 0;
  float scale_ = 0;
  float bandState_ = 0;
  float lowState_ = 0;
};

}  // namespace mv::bake
