// The game's clocks. Everything moves in fixed ticks, whatever the display does.
#pragma once

#include <cmath>
#include <cstdint>

namespace mv {

/// Time in whole units, so that 0.1 s + 0.2 s is the same moment as 0.3 s. Ticks and milliseconds
/// are both exact in it.
using Moment = std::int64_t;

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;
inline constexpr Moment kMomentsPerSecond = 60'000;
inline constexpr Moment kMomentsPerTick = kMomentsPerSecond / kTicksPerSecond;

inline Moment ToMoments(float seconds) { return std::llround(double{seconds} * kMomentsPerSecond); }
inline float ToSeconds(Moment moments) {
  return static_cast<float>(static_cast<double>(moments) / kMomentsPerSecond);
}

struct GameTime {
  /// How fast the game clock runs against the real one, from the next tick on.
  float scale = 1;
  std::int64_t tick = 0;
  Moment game = 0;
  /// Unscaled, but still counted in ticks: the wall clock belongs to the platform.
  Moment real = 0;
  /// The game seconds that this tick stands for.
  float delta = 0;

  float Seconds() const { return ToSeconds(game); }
  float RealSeconds() const { return ToSeconds(real); }

  void Advance() {
    const Moment step = ToMoments(kTickSeconds * std::fmax(scale, 0.0f));
    ++tick;
    game += step;
    real += kMomentsPerTick;
    delta = ToSeconds(step);
  }
};

/// The running engine's clocks.
GameTime& Time();

}  // namespace mv
