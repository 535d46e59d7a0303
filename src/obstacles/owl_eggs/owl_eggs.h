// Hatches the owl eggs that land in a nest. The owl pounces on a rat, and flies off.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class TileView;
struct RatHit;

class OwlEggs : public ObstacleRules {
 public:
  explicit OwlEggs(GameSceneController& controller);

  static void CreateSeat(TileView& tile);

  /// Takes any drop, or null.
  void CheckForOwlEggSeat(DropView* drop);
  /// The bend of the owl's flight: half way up, and towards the board's middle.
  static Vec2 CalculateCenterPositionForOwlEgg(Vec2 from, Vec2 targetPos, int column);

 private:
  bool HasLevelEnded() const;
  void Hatch(int tile, Vec2 at);
  void Fly(Ref<Node> owl, int tile);
  void Pounce(Ref<Node> owl, const RatHit& hit);
};

}  // namespace mv::BasicMatch3
