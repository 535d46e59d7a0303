// One hit on one obstacle. Each does nothing where the tile is off the board, lies under snow, or
// holds no obstacle of its kind.
#pragma once

#include "board/records/board_types.h"
#include "obstacles/leaves/leaves_controller.h"
#include "obstacles/mole/mole_controller.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

/// The side from which a rocket strikes.
enum class HitDirection { None, Left, Right, Up, Down };

// TODO(obstacles): no obstacle takes a hit, and no creature idles.
class ObstacleHits : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Once the board's views stand.
  void Initialize() {
    leaves.Initialize();
    moles.Initialize();
  }

  void CheckGrasses(int /*tileIndex*/) {}
  void CheckIces(int /*tileIndex*/) {}
  void CheckCheeses(int /*tileIndex*/, bool /*isDoubleFirework*/ = false,
                    HitDirection = HitDirection::None) {}
  void CheckFireflies(int /*tileIndex*/) {}
  void CheckDiscoFlowers(int /*tileIndex*/) {}
  /// Given a colour, it spares the cages of the other colours.
  void CheckBirdCages(int /*tileIndex*/, DropType /*mergeDropType*/ = DropType::None) {}
  void CheckIvy(int /*tileIndex*/) {}
  /// True if a leaf was cleared.
  bool CheckSpreadingLeaves(int /*tileIndex*/) { return false; }
  void CheckCoconutTrees(int /*tileIndex*/) {}
  void CheckOrangeBaskets(int /*tileIndex*/, bool /*lockBasketTiles*/) {}
  void CheckChineseFirework(int /*tileIndex*/) {}
  void CheckMole(int /*tileIndex*/) {}
  void CheckStone(int /*tileIndex*/) {}
  void CheckResin(DropView* /*drop*/) {}

  /// Clears the leaves of the present zone. True if there was one.
  bool ExplodeAllLeavesAtBoard() { return false; }
  /// Does nothing on a tile without snow.
  void SetElementsVisibilityUnderSnow(int /*tileIndex*/, bool /*isVisible*/) {}
  /// Every tick: starts the next idle play of the caged birds, fireflies, moles and coconut trees.
  void CheckIdleAnimations() {}

  LeavesController leaves{gsc};
  MoleController moles{gsc};
  /// An orange basket is in motion, and holds back the shuffle.
  bool isBasketMoving = false;
};

}  // namespace mv::BasicMatch3
