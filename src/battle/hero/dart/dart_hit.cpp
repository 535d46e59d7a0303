// The dart's hit as a whole, and what it does to obstacles. The drops are in dart_drops.cpp.
#include "battle/hero/dart/dart_hit.h"

#include "battle/health_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/bird_cage/bird_cage_prefab.h"
#include "obstacles/bird_cage/bird_cage_rules.h"
#include "obstacles/coconut_tree/coconut_tree.h"
#include "obstacles/coconut_tree/coconut_tree_rules.h"
#include "obstacles/grass/grass_prefab.h"
#include "obstacles/ice/ice_prefab.h"
#include "obstacles/ice/ice_rules.h"
#include "obstacles/ivy/ivy_prefab.h"
#include "obstacles/leaves/leaf_prefab.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/orange_basket/orange_basket.h"
#include "obstacles/orange_basket/orange_basket_rules.h"
#include "obstacles/stone/stone_prefab.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

// An open basket gives no more than this to one dart.
constexpr int kMostOranges = 4;

void HideAfter(float seconds, ObstacleView& view) {
  view.After(seconds, [&view] { view.GetNode().SetActive(false); });
}

}  // namespace

/// The views that stood on the tile as the dart arrived.
struct DartHit::Contents {
  DropView* drop;
  // Kept apart from the drop because MeltResin clears the drop's own flag before MowGrass asks for
  // it.
  bool hadResin;
  OrangeBasket* basket;
  CoconutTree* tree;
  LeafPrefab* leaf;
  IcePrefab* ice;
  /// Not that under a basket, which shields it.
  GrassPrefab* grass;
  IvyPrefab* ivy;
  BirdCagePrefab* cage;
  StonePrefab* stone;
};

// The order matters. Read must come before ClearModel, which takes the views off the lists, and
// Strike then works from the pointers in `found` alone. The effects start at once, and only the
// unlocking waits: a colour drop (0.5) on grass (0.85) keeps the tile locked for 0.85 s.
void DartHit::ExplodeTileByDart(int tileIndex) {
  if (!IsExposed(tileIndex)) return;
  const Contents found = Read(tileIndex);
  gsc.tileLocks.LockTile(tileIndex);
  ClearModel(tileIndex, found);
  After(Strike(tileIndex, found), [=, this] { gsc.tileLocks.UnlockTile(tileIndex); });
}

// What is null here is skipped by both ClearModel and Strike, so grass under a basket keeps its
// view and its record.
DartHit::Contents DartHit::Read(int tile) const {
  const BoardView& board = Board();
  DropView* drop = board.GetDropViewByTileIndex(tile);
  OrangeBasket* basket = board.createdOrangeBaskets.At(tile);
  return {.drop = drop,
          .hadResin = drop && drop->hasResin,
          .basket = basket,
          .tree = board.createdCoconutTrees.At(tile),
          .leaf = board.createdLeaves.At(tile),
          .ice = board.createdIces.At(tile),
          .grass = basket ? nullptr : board.createdGrasses.At(tile),
          .ivy = board.ivyPrefabs.At(tile),
          .cage = board.createdBirdCages.At(tile),
          .stone = board.createdStones.At(tile)};
}

// Takes each layer off the board's lists and out of the model together, so that the two agree. The
// views live on for Strike to animate. A basket and a tree are left alone here, since the dart
// empties or shakes them without removing them.
void DartHit::ClearModel(int tile, const Contents& found) {
  GameViewModel& model = Model();
  BoardView& board = Board();
  DropData& record = model.tiles[tile].dropData;
  // This stands before the test below, so a power-up or an egg loses its resin too, though its
  // record stays.
  record.hasResin = false;
  // A power-up leaves by going off, and an egg stays.
  if (!found.drop || !(found.drop->IsPowerUp() || found.drop->dropType == DropType::OwlEgg)) {
    // Runs for a tile without a drop view as well, which leaves its record empty in any case.
    record = {DropType::None, kNoDropLevel};
    board.UnregisterDropViewReferenceForTileIndex(tile);
  }

  if (found.leaf) {
    Uncover(board.createdLeaves, ObstacleType::Leaf, tile);
    model.RemoveLeafByTileIndex(tile);
  }
  if (found.cage) {
    Uncover(board.createdBirdCages, ObstacleType::BirdCage, tile);
    model.RemoveBirdCageByTileIndex(tile);
  }
  if (found.ivy) {
    board.ivyPrefabs.RemoveAt(tile);
    model.RemoveObstacleByTileIndex(tile, ObstacleType::Ivy);
    model.RemoveIvyByTileIndex(tile);
  }
  if (found.grass) {
    board.createdGrasses.RemoveAt(tile);
    model.RemoveObstacleByTileIndex(tile, ObstacleType::Grass);
    model.RemoveGrassByTileIndex(tile);
  }
  if (found.ice) {
    Uncover(board.createdIces, ObstacleType::Ice, tile);
    model.RemoveIceByTileIndex(tile);
  }
  if (found.stone) {
    Uncover(board.createdStones, ObstacleType::Stone, tile);
    model.RemoveStoneByTileIndex(tile);
  }
}

// The effects run side by side, so the hold is the longest of them and not their sum: a leaf (0.1)
// with ice (0.6) gives 0.6. Ivy and stone return nothing and take locks of their own.
float DartHit::Strike(int tile, const Contents& found) {
  float hold = 0;
  const auto holdFor = [&hold](float seconds) { hold = std::max(hold, seconds); };
  if (found.basket) EmptyBasket(*found.basket);
  if (found.drop) holdFor(StrikeDrop(tile, *found.drop));
  if (found.leaf) holdFor(ScatterLeaf(*found.leaf));
  if (found.tree) holdFor(ShakeTree(*found.tree));
  if (found.ice) holdFor(ShatterIce(*found.ice));
  if (found.grass) holdFor(MowGrass(*found.grass, found));
  if (found.ivy) CutIvy(*found.ivy);
  if (found.cage) holdFor(BreakCage(*found.cage, found.grass != nullptr));
  // These two are asked on every strike, as `found` has no entry for them.
  gsc.obstacles.CheckChineseFirework(tile);
  gsc.obstacles.CheckMole(tile);
  if (found.stone) SplitStone(*found.stone);
  return hold;
}

// A closed basket takes one hit for each level above kOpen, and an open one a hit for each orange
// up to the limit. Two levels above gives 2 hits; open with 6 oranges gives 4, with 3 gives 3. The
// count is fixed before the loop, so what a throw does to the basket doesn't change it, but the
// loop stops once all rats are dead.
void DartHit::EmptyBasket(OrangeBasket& basket) {
  const int caps = basket.level - OrangeBasket::kOpen;
  const int hits = caps > 0 ? caps : std::min(basket.orangeCount, kMostOranges);
  for (int hit = 0; hit < hits && !gsc.hm.allRatsDead; ++hit) {
    gsc.obstacles.orangeBaskets.ThrowOrange(basket, /*forDart=*/true);
  }
}

float DartHit::ShakeTree(CoconutTree& tree) {
  PlayEffect(Pool().GetDartCoconutTreeHitPrefab(), tree.GetNode().Position(), 0.8f);
  After(0.05f, [this, view = Ref(tree)] { gsc.obstacles.coconutTrees.Shake(*view); });
  // Just long enough to cover the 0.05 s before the tree shakes.
  return 0.1f;
}

float DartHit::ScatterLeaf(LeafPrefab& leaf) {
  gsc.obstacles.leaves.canSpreadNextTurn = false;
  gsc.questManager->ClearLeaves(1);
  // Only hidden for now: the node is destroyed after 1.2 s, and its position is still read for the
  // effect.
  leaf.GetNode().SetActive(false);
  PlayEffect(Pool().GetDartLeafDestroyPrefab(), leaf.GetNode().Position(), 1.5f);
  gsc.locks.HoldFor(0.3f, "leaf cleared");
  After(0.25f, [] { Sounds().Play("Leaf_Explosion"); });
  leaf.After(1.2f, [&leaf] { leaf.GetNode().Destroy(); });
  return 0.1f;
}

float DartHit::ShatterIce(IcePrefab& ice) {
  constexpr float kBreakSeconds = 0.18f;
  ice.level = 0;
  PlayEffect(Pool().GetDartIceExplosionPrefab(), ice.GetNode().Position(), 1.5f, "IceCracking");
  if (ice.containsButterfly) {
    gsc.locks.HoldFor(1, "butterfly attack starting", LockList::Popups);
    // The tile is copied because the ice is destroyed after the same 0.18 s.
    After(kBreakSeconds,
          [this, tile = ice.tileIndex] { gsc.obstacles.ice.ReleaseButterfly(tile); });
  }
  ice.DestroyAfter(kBreakSeconds);
  gsc.locks.HoldFor(kBreakSeconds, "ice broken");
  return 0.6f;
}

float DartHit::MowGrass(GrassPrefab& grass, const Contents& found) {
  grass.level = 0;
  // The snapshot has to answer this, as ClearModel has already taken the ice and the cage off the
  // board's lists.
  Node& effect = found.ice || found.cage ? Pool().GetDartGrassExplodeforBirdCagePrefab()
                                         : Pool().GetDartGrassExplodePrefab();
  PlayEffect(effect, grass.GetNode().Position(), 1.15f, "Grass");
  // Grass whose drop had resin stays in sight 0.15 s longer. Either way it is hidden well before
  // it is destroyed at 0.8 s, and that falls within the hold of 0.85.
  HideAfter(found.hadResin ? 0.35f : 0.2f, grass);
  gsc.locks.HoldFor(0.1f, "grass destroy");
  grass.DestroyAfter(0.8f);
  gsc.obstacles.CheckSealedPacks(grass.tileIndex);
  return 0.85f;
}

void DartHit::CutIvy(IvyPrefab& ivy) {
  constexpr float kCutSeconds = 0.65f;
  // One cut takes every level. The old level only picks the look: 1 is single, and anything else
  // shows as double.
  const bool isSingle = std::exchange(ivy.level, 0) == 1;
  gsc.locks.HoldFor(kCutSeconds, isSingle ? "ivySingle dart" : "ivyDouble dart",
                    LockList::CatControl);
  ivy.GetNode().SetActive(false);
  Node& effect =
      isSingle ? Pool().GetIvySingleDestroyPrefab() : Pool().GetIvyDoubleForSiameseDestroyPrefab();
  PlayEffect(effect, ivy.GetNode().Position(), 0.6f);
  ivy.DestroyAfter(kCutSeconds);
}

float DartHit::BreakCage(BirdCagePrefab& cage, bool isOnGrass) {
  constexpr float kBreakSeconds = 1.22f;
  cage.RemoveIdleAnimation();
  cage.level = 0;
  cage.HandleHit(/*forDart=*/true);
  gsc.questManager->DestroyBirdCageSolo(1, cage.containsBird, cage.dropType);
  gsc.locks.HoldFor(kBreakSeconds, "cage broken", LockList::CatControl);
  PlayEffect(Pool().GetDartBirdCageExplosionV2Prefab(), cage.GetNode().Position(), kBreakSeconds,
             "bird_cage_explosion");
  HideAfter(0.32f, cage);
  cage.DestroyAfter(kBreakSeconds);
  if (cage.containsBird) gsc.obstacles.birdCages.FreeBird(cage.tileIndex);
  // MowGrass already holds the tile for 0.85 s, so a cage on grass needs the larger value to
  // lengthen that, while 0.65 serves a cage without grass. The lock on the cat lasts longer than
  // either, 1.22 s.
  return isOnGrass ? 1 : 0.65f;
}

void DartHit::SplitStone(StonePrefab& stone) {
  constexpr float kBreakSeconds = 0.5f;
  stone.level = 1;  // Whatever it had, this hit takes the last.
  stone.HandleHit(/*isDart=*/true);
  // The stone locks its own tile because it adds nothing to Strike's hold, which is 0 if the stone
  // stood there alone.
  gsc.tileLocks.HoldFor(kBreakSeconds, stone.tileIndex);
  gsc.locks.HoldFor(kBreakSeconds, "stoneDart", LockList::CatControl);
  // Held in a reference because the animation must start on the very object that the effect shows.
  Node& rubble = Pool().GetStoneDestroyObject();
  PlayEffect(rubble, stone.GetNode().Position(), 1.5f, "stone_breaking");
  rubble.Require<Animator>().Play("Blast");
  stone.DestroyAfter(kBreakSeconds);
}

}  // namespace mv::BasicMatch3
