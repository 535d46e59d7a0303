// Seeded random numbers that come out the same with every compiler and library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace mv {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  /// From `low` up to but not including `high`; `low` when the range is empty.
  int Range(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
  }
  float Range(float low, float high) { return low + (high - low) * Value(); }

  /// From 0 up to but not including 1.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

  /// `items` must not be empty.
  template <class Items>
  auto& Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
      std::swap(items[i], items[Range(0, i + 1)]);
    }
  }

 private:
  std::uint64_t state_;
};

/// For everything that can change how the game goes, including how long a turn waits.
Random& RulesRandom();

/// For decoration only. Drawing takes numbers from it, so a headless run sees other ones.
Random& DecorRandom();

/// Restarts both generators.
void SeedRandom(std::uint64_t seed);

}  // namespace mv
