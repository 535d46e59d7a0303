#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace mv {
namespace {

constexpr float kRecoverySeconds = 0.25f;

}  // namespace

Limiter::Limiter(int framesPerSecond)
    : recovery_(1 / (kRecoverySeconds * static_cast<float>(framesPerSecond))) {}

void Limiter::Process(std::span<float> samples) {
  const std::size_t frames = samples.size() / 2;
  const auto allowedGain = [&](std::size_t frame) {
    return kCeiling /
           std::max({std::abs(samples[2 * frame]), std::abs(samples[2 * frame + 1]), kCeiling});
  };

  // The whole block is known, so the gain can glide down to meet its peaks rather than bend them.
  float lowest = 1;
  float descent = 0;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    lowest = std::min(lowest, allowedGain(frame));
    descent = std::max(descent, (gain_ - allowedGain(frame)) / static_cast<float>(frame + 1));
  }
  for (std::size_t frame = 0; frame < frames; ++frame) {
    gain_ =
        gain_ > lowest ? std::max(lowest, gain_ - descent) : std::min(lowest, gain_ + recovery_);
    samples[2 * frame] *= gain_;
    samples[2 * frame + 1] *= gain_;
  }
}

}  // namespace mv
