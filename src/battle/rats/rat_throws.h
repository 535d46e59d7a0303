// How the rats' attacks look. The model has changed before any of these starts: each locks its tile
// and holds the turn until the views have caught up, and returns the seconds that the board waits.
//
// `replaced` is the view that stood on the tile, no longer registered. It goes back to the pool,
// and may be null. `facing` is +1 for a rat that faces right, and otherwise -1.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class IvyPrefab;
class StonePrefab;

class RatThrows : public ObstacleRules {
 public:
  explicit RatThrows(GameSceneController& controller);

  float PlayWaterRatAttack(int tile, Ref<DropView> replaced, Vec2 from, float facing);
  /// Makes the leaf's view as it lands.
  float PlayLeafRatAttack(int tile, Ref<DropView> replaced, Vec2 from);
  /// The drop stays where it is. `throwIndex` is 0 or 1.
  void PlayResinRatAttack(int tile, Vec2 from, int throwIndex);
  float PlayCheeseRatAttack(int tile, Ref<DropView> replaced, DropView& cheese, Vec2 from,
                            float facing);
  float PlayStoneRatAttack(int tile, Ref<DropView> replaced, StonePrefab& stone, Vec2 from);
  /// Hides `ivy` until it has grown.
  float PlayIvyRatAttack(int tile, IvyPrefab& ivy, Vec2 from);

 private:
  struct Lob;

  /// Locks the tile and holds the turn, each for its own time.
  void Hold(int tile, float tileSeconds, const char* reason, float reasonSeconds);
  /// What cheese and stones share. `settle` puts the thing back among the board's layers.
  float Heave(const Lob& lob, int tile, Ref<DropView> replaced, Node& thing, Callback settle);
  void ShowResin(int tile, Ref<DropView> drop);
};

}  // namespace mv::BasicMatch3
