// The small fireworks that swarm out of an opened pack, and at the rats.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class SealedFireworks : public ObstacleRules {
 public:
  explicit SealedFireworks(GameSceneController& controller);

  /// Eight at most. Each books its damage as it starts.
  void PlaySealedFireworks(Vec2 from, int itemCount);

 private:
  void Launch(Vec2 from, bool toTheRight, int look);
};

}  // namespace mv::BasicMatch3
