// The flights of freed fireflies and butterflies: at a rat, and on past it.
#pragma once

#include "obstacles/rat_flights.h"

namespace mv::BasicMatch3 {

class InsectFlights : public ObstacleRules {
 public:
  explicit InsectFlights(GameSceneController& controller);

  /// `delayIndex` is its place among the insects of one drop. The first bursts the bubble.
  void PlaySingleFireFlyAnimation(Vec2 from, const RatHit& hit, int delayIndex);
  void PlayKamikazeButterflyAnimation(Vec2 from, const RatHit& hit);

 private:
  void SingleFireFlyAttack(Node& firefly, const RatHit& hit, bool isFirst);
};

}  // namespace mv::BasicMatch3
