// The flight of the Siamese cat's dart. What it does to its tile is up to `DartHit`.
#pragma once

#include "engine/core/math.h"
#include "play/level_part.h"

namespace mv {
class Sprite;
}

namespace mv::BasicMatch3 {

/// There is one dart, so one flies at a time.
class DartFlight : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Its tip ends on `aim`, which for a large target is not the middle of the tile.
  void PlaySiameseDartAttack(int tile, Vec2 from, Vec2 aim);

 private:
  Node& ShowDart(Vec2 at);
  void Arrive(int tile, float angle);

  Ref<Sprite> dart_;
};

}  // namespace mv::BasicMatch3
