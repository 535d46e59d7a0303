// What the hero does to the board and the rats with a full gauge.
#pragma once

#include "battle/hero/targets/hero_targets.h"
#include "board/records/board_types.h"
#include "play/level_part.h"

namespace mv {
enum class CatType;
}  // namespace mv

namespace mv::BasicMatch3 {

// TODO(battle): the hero finds no target, so a full gauge stays full.
class HeroAttacks : public LevelPart {
 public:
  using LevelPart::LevelPart;

  bool HasAvaliableTileForCatAttack() const { return false; }
  void StartHeroAttackAnimationForBoard(CatType /*cat*/, Node& /*hero*/) {}
  /// Whether a cheese stands above the tile, within the window.
  bool HasObstacleForVerticalFirework(int /*tileIndex*/) const { return false; }
  /// Draws the rocket that the sphynx throws in this level.
  void SetSphynxDropType() {}

  TileValuation values{gsc};
  HeroTargets targets{gsc, values};
  DropType sphynxDropType = DropType::DoubleFireworkHorizontal;
};

}  // namespace mv::BasicMatch3
