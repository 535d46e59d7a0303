// How a chain of fireworks is lit and set off.
#pragma once

#include "obstacles/rat_flights.h"

namespace mv::BasicMatch3 {

class ChineseFireworkPrefab;

class ChineseFireworkRules : public ObstacleRules {
 public:
  explicit ChineseFireworkRules(GameSceneController& controller);

  void CheckChineseFirework(int tileIndex);

 private:
  void SetOff(ChineseFireworkPrefab& member, float delay, float tileLockSeconds);
  void PlayChineseFireworkAnimation(Vec2 from, const RatHit& hit);
};

}  // namespace mv::BasicMatch3
