// Keeps a mix of any number of sounds from clipping, by turning it down while it is too loud.
#pragma once

#include <span>

namespace mv {

class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  explicit Limiter(int framesPerSecond);

  /// Takes the next block of interleaved stereo. A mix that stays under the ceiling is untouched.
  void Process(std::span<float> samples);

 private:
  float recovery_;
  float gain_ = 1;
};

}  // namespace mv
