// The Norwegian forest cat's bomb: its flight, and what its blast does to the tiles it covers.
#pragma once

#include "board_view/view_lists.h"
#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class BombAttack : public ObstacleRules {
 public:
  explicit BombAttack(GameSceneController& controller);

  /// Throws it from `from`, in the world. `tileViews` are the target and then the rest of the area.
  /// Returns the seconds that the caller waits; the tiles stay locked for longer.
  float PlayNorwegianForestAttack(Vec2 from, const TileViews& tileViews) {
    return Throw(from, tileViews, Force::Full);
  }
  /// An older, weaker blast, which no hero uses.
  float PlayNorwegianForestAttackForIvyFix(Vec2 from, const TileViews& tileViews) {
    return Throw(from, tileViews, Force::Weak);
  }

 private:
  /// A weak blast spares chain fireworks, moles, stones, and the ivy on all drops but colours.
  enum class Force { Weak, Full };

  float Throw(Vec2 from, const TileViews& tileViews, Force force);
  void ShowExplosion(const TileViews& tileViews);
  void Blast(const TileViews& tileViews, Force force);
  void HitBareTile(int tile, Force force);
  void HitDropOn(int tile, DropView& drop, Force force);
  void HitColorDrop(int tile, DropView& drop);
};

}  // namespace mv::BasicMatch3
