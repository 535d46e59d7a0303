/*
 * Passes each hit on the board to the rules of the obstacle kind it concerns. Those rules, and the
 * rat and insect flights, live in one private struct on the heap, and the class's public
 * references point into it, so callers may use a rule directly or go through the short forwarding
 * calls. The forwarding calls decide nothing themselves: whether a tile really holds ice or a mole
 * is for that kind's rules to find out. Hits come in one by one, while the idle animations are
 * driven by a single call for several kinds.
 */
#include "obstacles/obstacle_hits.h"

#include "board/model/game_view_model.h"
#include "obstacles/bird_cage/bird_cage_rules.h"
#include "obstacles/cheese/cheese_rules.h"
#include "obstacles/chinese_firework/chinese_firework_rules.h"
#include "obstacles/coconut_tree/coconut_tree_rules.h"
#include "obstacles/disco_flower/disco_flower_rules.h"
#include "obstacles/fireflies/firefly_rules.h"
#include "obstacles/fireflies/insect_flights.h"
#include "obstacles/grass/grass_rules.h"
#include "obstacles/ice/ice_rules.h"
#include "obstacles/ivy/ivy_rules.h"
#include "obstacles/leaves/leaf_rules.h"
#include "obstacles/mole/mole_rules.h"
#include "obstacles/orange_basket/orange_basket_rules.h"
#include "obstacles/rat_flights.h"
#include "obstacles/resin/resin_rules.h"
#include "obstacles/sealed_pack/sealed_pack_rules.h"
#include "obstacles/stone/stone_rules.h"

namespace mv::BasicMatch3 {

// Owns the objects behind the references of ObstacleHits. `gsc` must stay the first member,
// because the initialisers below it run in order of declaration and all read it. The flights come
// before the rules, so they are built earlier and destroyed later. Being defined here, the struct
// spares users of the header the includes of all these kinds.
struct ObstacleHits::Parts {
  GameSceneController& gsc;

  RatFlights flights{gsc};
  InsectFlights insects{gsc};
  IceRules ice{gsc};
  GrassRules grass{gsc};
  SealedPackRules sealedPacks{gsc};
  FireflyRules fireflies{gsc};
  IvyRules ivy{gsc};
  ResinRules resin{gsc};
  CheeseRules cheese{gsc};
  StoneRules stones{gsc};
  DiscoFlowerRules discoFlowers{gsc};
  BirdCageRules birdCages{gsc};
  CoconutTreeRules coconutTrees{gsc};
  OrangeBasketRules orangeBaskets{gsc};
  ChineseFireworkRules chineseFireworks{gsc};
  MoleRules moleHits{gsc};
  LeafRules leafHits{gsc};
};

// `parts_` is declared ahead of the references in the class, so it exists before they bind to it;
// moving it below them would bind them through an unset pointer. No reference is bound until all
// the parts are built, so a rule's constructor must not use them.
ObstacleHits::ObstacleHits(GameSceneController& controller)
    : LevelPart(controller),
      parts_(new Parts{controller}),
      flights(parts_->flights),
      insects(parts_->insects),
      ice(parts_->ice),
      grass(parts_->grass),
      sealedPacks(parts_->sealedPacks),
      fireflies(parts_->fireflies),
      ivy(parts_->ivy),
      resin(parts_->resin),
      cheese(parts_->cheese),
      stones(parts_->stones),
      discoFlowers(parts_->discoFlowers),
      birdCages(parts_->birdCages),
      coconutTrees(parts_->coconutTrees),
      orangeBaskets(parts_->orangeBaskets),
      chineseFireworks(parts_->chineseFireworks),
      moleHits(parts_->moleHits),
      leafHits(parts_->leafHits) {}

// Has to stay in this file: the unique_ptr can delete Parts only where that type is complete, and
// the header merely declares it.
ObstacleHits::~ObstacleHits() = default;

void ObstacleHits::Initialize() { leaves.Initialize(); }

void ObstacleHits::CheckIces(int tileIndex) { ice.CheckIces(tileIndex); }
void ObstacleHits::CheckIcesAround(int tileIndex) {
  // Each neighbour that the model names is hit on its own, as if it had been struck directly.
  for (const int neighbour : Model().GetNearObstacles(tileIndex)) CheckIces(neighbour);
}
void ObstacleHits::CheckGrasses(int tileIndex) { grass.CheckGrasses(tileIndex); }
void ObstacleHits::CheckSealedPacks(int tileIndex) { sealedPacks.CheckSealedPacks(tileIndex); }
void ObstacleHits::CheckFireflies(int tileIndex) { fireflies.CheckFireflies(tileIndex); }
void ObstacleHits::CheckIvy(int tileIndex) { ivy.CheckIvy(tileIndex); }
// Takes the drop's view, where the other hits take a tile index.
void ObstacleHits::CheckResin(DropView* drop) { resin.CheckResin(drop); }
void ObstacleHits::CheckCheeses(int tileIndex, bool isDoubleFirework, HitDirection hitDirection) {
  cheese.CheckCheeses(tileIndex, isDoubleFirework, hitDirection);
}
void ObstacleHits::CheckStone(int tileIndex) { stones.CheckStone(tileIndex); }
void ObstacleHits::CheckDiscoFlowers(int tileIndex) { discoFlowers.CheckDiscoFlowers(tileIndex); }
void ObstacleHits::CheckBirdCages(int tileIndex, DropType mergeDropType) {
  birdCages.CheckBirdCages(tileIndex, mergeDropType);
}
void ObstacleHits::CheckCoconutTrees(int tileIndex) { coconutTrees.CheckCoconutTrees(tileIndex); }
void ObstacleHits::CheckOrangeBaskets(int tileIndex, bool lockBasketTiles) {
  orangeBaskets.CheckOrangeBaskets(tileIndex, lockBasketTiles);
}
void ObstacleHits::CheckChineseFirework(int tileIndex) {
  chineseFireworks.CheckChineseFirework(tileIndex);
}
void ObstacleHits::CheckMole(int tileIndex) { moleHits.CheckMole(tileIndex); }
bool ObstacleHits::CheckSpreadingLeaves(int tileIndex) {
  return leafHits.CheckSpreadingLeaves(tileIndex);
}
bool ObstacleHits::ExplodeAllLeavesAtBoard() { return leafHits.ExplodeAllLeavesAtBoard(); }

// A kind gets its idle plays from here only if it has a line below, so a new kind with an idle
// animation needs one too.
void ObstacleHits::CheckIdleAnimations() {
  birdCages.CheckBirdCagesAnimation();
  fireflies.CheckFirefliesAnimation();
  moleHits.CheckMolesAnimation();
  coconutTrees.CheckCoconutTreeAnimation();
}

}  // namespace mv::BasicMatch3
