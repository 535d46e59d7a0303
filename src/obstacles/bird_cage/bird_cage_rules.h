// How a cage is hit, and its bird set free.
#pragma once

#include "obstacles/idle_cycle.h"
#include "obstacles/rat_flights.h"

namespace mv::BasicMatch3 {

class BirdCagePrefab;

class BirdCageRules : public ObstacleRules {
 public:
  explicit BirdCageRules(GameSceneController& controller);

  void CheckBirdCages(int tileIndex, DropType mergeDropType);
  void CheckBirdCagesAnimation();

  /// Books a bird's damage, and flies it from that tile to its rat.
  void FreeBird(int tile);

 private:
  void Break(BirdCagePrefab& cage);
  void PlayBirdCageExplosion(const BirdCagePrefab& cage, int levelBefore);
  void PlayKamikazeBirdAnimation(Vec2 from, const RatHit& hit, int row);

  IdleCycle idle_{3.3333335f};
};

}  // namespace mv::BasicMatch3
