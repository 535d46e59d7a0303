// How a coconut tree is shaken, and how its coconut comes down on a rat.
#pragma once

#include <array>

#include "obstacles/idle_cycle.h"
#include "obstacles/rat_flights.h"

namespace mv::BasicMatch3 {

class CoconutTree;

class CoconutTreeRules : public ObstacleRules {
 public:
  explicit CoconutTreeRules(GameSceneController& controller);

  void CheckCoconutTrees(int tileIndex);
  void CheckCoconutTreeAnimation();

  /// Books a coconut and drops it, while a rat lives. A tree that shakes already goes on as it is.
  void Shake(CoconutTree& tree);

 private:
  void PlayCoconutFromTreeAnimation(const RatHit& hit);
  void Crack(Node& coconut, const RatHit& hit);
  void EndFall(Node& coconut, const RatHit& hit);
  bool IsRatStanding(int zone) const;

  IdleCycle idle_{6.5f};
  /// The coconuts on their way to each zone, which fall one after the other.
  std::array<int, kRatCount> ratCoconutIndexes_{};
};

}  // namespace mv::BasicMatch3
