// The numbers of a level that come from playing it.
#pragma once

#include <array>

#include "engine/content/content.h"
#include "levelgen/design.h"

namespace mv::levelgen {

struct Tuning {
  /// Which of the generator's tries at the level was kept.
  int variant = 0;
  std::array<int, BasicMatch3::kRatCount> health{};
  int moves = 0;
  /// Little stars for the second star, and then for the third.
  std::array<int, 2> stars{};
  /// The share of the measured runs that win with these moves, in percent.
  int wins = 0;
  /// What a designer should look at; empty if the level plays well.
  std::string doubt;

  void ApplyTo(LevelData& level) const;
  void Fields(JsonFields& field);
};

/// Plays the level with the greedy player to find the rats' health that suits the design's moves,
/// and then the moves with which `winShare` of the runs are won. The seeds are far from the small
/// ones that a check would use.
Tuning Measure(Content& content, const Design& design, float winShare, int runs);

}  // namespace mv::levelgen
