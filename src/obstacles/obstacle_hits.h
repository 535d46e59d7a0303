// One hit on one obstacle. Each does nothing where the tile is off the board, lies under snow, or
// holds no obstacle of its kind.
//
// A kind has a folder with its `ObstacleRules`, which get these calls, and its `ObstacleView`,
// which its step in board_view/board_construction.cpp places.
#pragma once

#include <memory>

#include "board/records/board_types.h"
#include "obstacles/leaves/leaves_controller.h"
#include "obstacles/mole/mole_controller.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class BirdCageRules;
class CheeseRules;
class ChineseFireworkRules;
class CoconutTreeRules;
class DiscoFlowerRules;
class DropView;
class FireflyRules;
class GrassRules;
class IceRules;
class InsectFlights;
class IvyRules;
class LeafRules;
class MoleRules;
class OrangeBasketRules;
class RatFlights;
class ResinRules;
class SealedPackRules;
class StoneRules;

/// The side from which a rocket strikes.
enum class HitDirection { None, Left, Right, Up, Down };

class ObstacleHits : public LevelPart {
  struct Parts;
  const std::unique_ptr<Parts> parts_;

 public:
  explicit ObstacleHits(GameSceneController& controller);
  ~ObstacleHits() override;

  /// Once the board's views stand.
  void Initialize();

  void CheckGrasses(int tileIndex);
  /// Opens the pack on that tile, if no grass is left on it.
  void CheckSealedPacks(int tileIndex);
  void CheckIces(int tileIndex);
  /// What a blasted colour drop does to the ice on its four sides.
  void CheckIcesAround(int tileIndex);
  void CheckCheeses(int tileIndex, bool isDoubleFirework = false,
                    HitDirection hitDirection = HitDirection::None);
  void CheckFireflies(int tileIndex);
  void CheckDiscoFlowers(int tileIndex);
  /// Given a colour, it spares the cages of the other colours.
  void CheckBirdCages(int tileIndex, DropType mergeDropType = DropType::None);
  void CheckIvy(int tileIndex);
  /// True if a leaf was cleared.
  bool CheckSpreadingLeaves(int tileIndex);
  void CheckCoconutTrees(int tileIndex);
  void CheckOrangeBaskets(int tileIndex, bool lockBasketTiles);
  void CheckChineseFirework(int tileIndex);
  void CheckMole(int tileIndex);
  void CheckStone(int tileIndex);
  void CheckResin(DropView* drop);

  /// Clears the leaves of the present zone. True if there was one.
  bool ExplodeAllLeavesAtBoard();
  /// Every tick: starts the next idle play of the caged birds, fireflies, moles and coconut trees.
  void CheckIdleAnimations();

  RatFlights& flights;
  InsectFlights& insects;
  IceRules& ice;
  GrassRules& grass;
  SealedPackRules& sealedPacks;
  FireflyRules& fireflies;
  IvyRules& ivy;
  ResinRules& resin;
  CheeseRules& cheese;
  StoneRules& stones;
  DiscoFlowerRules& discoFlowers;
  BirdCageRules& birdCages;
  CoconutTreeRules& coconutTrees;
  OrangeBasketRules& orangeBaskets;
  ChineseFireworkRules& chineseFireworks;
  MoleRules& moleHits;
  LeafRules& leafHits;

  LeavesController leaves{gsc};
  MoleController moles{gsc};
  /// An orange basket is in motion, and holds back the shuffle.
  bool isBasketMoving = false;
};

}  // namespace mv::BasicMatch3
