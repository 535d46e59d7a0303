/*
 * Carries out matches and merges, whether the automatic search found them or another part of the
 * level asked for them. Each checks that its drops are at rest, then counts them for the quests
 * and hits the obstacles around them, and only then takes the drops out of their cells and hands
 * the views to an animation. That order matters, because the counts and hits look the drops up in
 * the registry, which TakeDrops empties. FindAutomatches and CheckAutoMatchesBeforeAttack share
 * one search, StartNextMatch.
 */
#include "play/moves/blasts.h"

#include <algorithm>

#include "board/detection/pattern_finder.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "foundation/records/booster.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/orange_basket/orange_basket.h"
#include "obstacles/stone/stone_prefab.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/fall_targets.h"
#include "play/gravity/gravity.h"
#include "play/hints.h"
#include "play/success_sequence.h"
#include "play/turn_end.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kMatchSize = 3;
constexpr float kBlastSeconds = 0.1f;
constexpr float kSearchInterval = 0.07f;

}  // namespace

// One drop that is not at rest refuses the whole set, while a colour with too few drops only loses
// its own tiles. HasAny is asked after that trimming, since AreAtRest also passes a set with no
// tiles left in it.
float Blasts::BlastTiles(MatchTiles blastedTiles) {
  if (!AreAtRest(blastedTiles)) return 0;
  KeepWholeMatches(blastedTiles);
  if (!blastedTiles.HasAny()) return 0;

  BoardView& board = Board();
  for (const int tile : blastedTiles) {
    DropView* drop = board.GetDropViewByTileIndex(tile);
    // A covered drop keeps its cell, so it counts for no quest and does not hit its neighbours.
    if (!drop || IsCovered(tile)) continue;
    gsc.questManager->CollectDropsHero(drop->dropType, 1);
    drop->willExplode = true;
    HitAround(tile, drop->dropType);
  }
  gsc.collectors.CheckBlastedTiles(blastedTiles, 0, true);

  DropViews drops;
  TileViews tileViews;
  TakeDrops(blastedTiles, drops, tileViews);
  Animations().swaps.PlayMatchBlast(drops, tileViews);
  return kBlastSeconds;
}

float Blasts::MergeTiles(const MergedData& mergeData) {
  const auto isStill = [this](int tile) {
    const DropView* drop = Board().GetDropViewByTileIndex(tile);
    return drop && !drop->isMoving;
  };
  // The pivot has a lighter test than the other tiles: it needs a still drop and no snow, but it
  // is not asked whether it could fall further.
  const int pivot = mergeData.parentTile;
  if (Model().HasSnow(pivot) || !isStill(pivot) || !AreAtRest(mergeData.mergedTiles)) return 0;

  // Worked out before the hits, so the list goes by the resin and ivy as they stood when the merge
  // began.
  TileSlots<15> collectable = CollectableTiles(mergeData);
  HitAroundMerge(mergeData);
  gsc.collectors.CheckMergedTiles(collectable, pivot);
  // An obstacle that was hit may have taken one of the drops.
  if (!isStill(pivot) || !std::ranges::all_of(mergeData.mergedTiles.Tiles(), isStill)) return 0;
  return FormPowerUp(mergeData);
}

// The pivot's old view goes to the animation separately from the merged drops. Its cell is not
// cleared first, because FillCell puts the power-up straight in its place; the old view must
// therefore be fetched before that call.
float Blasts::FormPowerUp(const MergedData& merge) {
  BoardView& board = Board();
  DropViews drops;
  TileViews tileViews;
  TakeDrops(merge.mergedTiles, drops, tileViews);

  const int pivot = merge.parentTile;
  DropView* oldDrop = board.GetDropViewByTileIndex(pivot);
  oldDrop->willExplode = true;
  tileViews.emplace_back(board.GetTileViewByTileIndex(pivot));
  DropView& powerUp = CreateMergedDrop(merge.typeOfMerge, pivot);
  FillCell(pivot, powerUp);

  gsc.gameEventController->CheckVictoryFeastGameEventForMerge(powerUp.dropType,
                                                              powerUp.GetNode().Position());
  const float seconds = Animations().swaps.PlayMergeByType(oldDrop, powerUp, drops, tileViews);
  if (gsc.success.canExplodeItselfAfterFallingFinished) gsc.gravity.FireOnceFormed(powerUp);
  return seconds;
}

// The flag closes the gate for 0.07 seconds, and ticks in between return at once; at 60 ticks a
// second, a search runs on roughly every fifth tick. The timer also checks for the end of the
// game, whether or not a match was found.
void Blasts::FindAutomatches() {
  if (!runMMHelper_) return;
  runMMHelper_ = false;
  After(kSearchInterval, [this] {
    runMMHelper_ = true;
    gsc.success.CheckGameEnd();
  });
  StartNextMatch();
}

// More than a question: when searching is allowed, the call starts what it finds. False comes back
// only if the search was allowed and found nothing.
bool Blasts::CheckAutoMatchesBeforeAttack() {
  const bool maySearch = !gsc.isCheatActive && !gsc.success.isMergingAfterDiscoDropBlast &&
                         gsc.locks.CanUpdate() && gsc.turnEnd.canCheckMoving &&
                         !gsc.tutorialController->IsTutorialActive() &&
                         Hud().activeBoosterType == BoosterType::None;
  return !maySearch || StartNextMatch();
}

// One search can give both a merge and a match. The result is true as soon as a shape is found,
// even if MergeTiles or BlastTiles then refuses it and gives 0, so a shape that is still settling
// counts as pending.
bool Blasts::StartNextMatch() {
  const GameViewModel& model = Model();
  MatchMergeData found = model.GetPatternFinder().FindMatch();
  const bool hasMerge = found.ContainsMerges(&model);
  const bool hasMatch = found.ContainsBlastedTiles(&model);
  if (!hasMerge && !hasMatch) return false;
  gsc.hints.CancelHintShow();
  if (hasMerge) MergeTiles(found.merge);
  if (hasMatch) BlastTiles(found.blastedTiles);
  return true;
}

void Blasts::SendToPool(DropView* drop) { Pool().DeactivateDropView(drop); }

void Blasts::ClearCell(int tile) {
  Board().UnregisterDropViewReferenceForTileIndex(tile);
  Rules().SetDropAs(tile, DropType::None);
}

// Type, level and resin are copied from the view, so they must be set on it before this call.
void Blasts::FillCell(int tile, DropView& drop) {
  Board().RegisterDropViewForTileIndex(tile, &drop);
  Model().tiles.at(tile).dropData = {drop.dropType, drop.dropLevel, drop.hasResin};
}

// Resin is read from the view and ivy from the model, so a tile with ivy counts as covered even
// when it has no drop.
bool Blasts::IsCovered(int tile) const {
  const DropView* drop = Board().GetDropViewByTileIndex(tile);
  return (drop && drop->hasResin) || Model().HasIvy(tile);
}

DropView& Blasts::CreateMergedDrop(MergeType type, int tile) {
  const Ref<DropView> powerUp =
      Board().CreateDropViewByDropType(ToDropType(type), tile, false, kNoDropLevel);
  powerUp->ShowIdleState();
  return *powerUp;
}

// Unused slots pass, but a real tile without a drop fails. The last test catches a drop that
// stands still for now but still has somewhere to fall.
bool Blasts::AreAtRest(std::span<const int> tiles) const {
  return std::ranges::all_of(tiles, [this](int tile) {
    if (tile == kNoTile) return true;
    const DropView* drop = Board().GetDropViewByTileIndex(tile);
    return drop && !drop->isMoving && !Model().HasSnow(tile) &&
           !gsc.fallTargets.CanContinueFalling(*drop);
  });
}

// Counts by colour over the whole set, without looking at positions. Offered three red and two
// blue tiles, it keeps the reds, whose count is 3, and turns both blue slots, whose count is 2,
// into kNoTile.
void Blasts::KeepWholeMatches(MatchTiles& tiles) const {
  const GameViewModel& model = Model();
  const MatchTiles offered = tiles;
  const auto colorAt = [&](int tile) { return model.StoredDropType(tile); };
  for (int& tile : tiles) {
    if (std::ranges::count(offered, colorAt(tile), colorAt) < kMatchSize) tile = kNoTile;
  }
}

void Blasts::TakeDrops(std::span<const int> tiles, DropViews& drops, TileViews& tileViews) {
  for (const int tile : tiles) {
    DropView* drop = Board().GetDropViewByTileIndex(tile);
    if (!drop) continue;
    // Listed before ClearCell, after which the registry no longer leads to the view. Covered drops
    // are listed too, but keep their cells.
    drops.emplace_back(drop);
    tileViews.emplace_back(Board().GetTileViewByTileIndex(tile));
    if (IsCovered(tile)) continue;
    drop->willExplode = true;
    ClearCell(tile);
  }
}

// Grass is checked on the tile itself, the other obstacles on the tiles near it.
void Blasts::HitAround(int tile, DropType color) {
  gsc.obstacles.CheckGrasses(tile);
  for (const int neighbour : Model().GetNearObstacles(tile)) HitNeighbour(neighbour, color);
}

// The colour matters to the bird cages alone, and the lock flag to the orange baskets alone.
void Blasts::HitNeighbour(int tile, DropType color, bool lockBasketTiles) {
  ObstacleHits& obstacles = gsc.obstacles;
  obstacles.CheckIces(tile);
  obstacles.CheckCheeses(tile);
  obstacles.CheckFireflies(tile);
  obstacles.CheckBirdCages(tile, color);
  obstacles.CheckSpreadingLeaves(tile);
  obstacles.CheckCoconutTrees(tile);
  obstacles.CheckMole(tile);
  // The outer layers of these two give way to power-ups only.
  const auto isOnLastLayer = [](const auto* view) { return view && view->level == 1; };
  if (isOnLastLayer(Board().createdOrangeBaskets.At(tile)))
    obstacles.CheckOrangeBaskets(tile, lockBasketTiles);
  if (isOnLastLayer(Board().createdStones.At(tile))) obstacles.CheckStone(tile);
}

void Blasts::HitAroundMerge(const MergedData& merge) {
  const DropView& pivot = *Board().GetDropViewByTileIndex(merge.parentTile);
  // Copied before the first hit, as a hit may take the pivot's drop. The merged tiles hit with
  // this colour too.
  const DropType color = pivot.dropType;
  if (!pivot.hasResin) {
    HitAround(merge.parentTile, color);
    // The pivot counts as the power-up it becomes, not as its old colour: a bare pivot with four
    // bare tiles gives one power-up and four drops.
    gsc.questManager->CollectDropsHero(ToDropType(merge.typeOfMerge), 1);
  }
  for (const int tile : merge.mergedTiles) {
    const DropView* drop = Board().GetDropViewByTileIndex(tile);
    if (!drop || IsCovered(tile)) continue;
    gsc.questManager->CollectDropsHero(drop->dropType, 1);
    HitAround(tile, color);
  }
}

TileSlots<15> Blasts::CollectableTiles(const MergedData& merge) const {
  TileSlots<15> tiles = merge.mergedTiles;
  tiles.Add(merge.parentTile);
  // Walks the merge's own list while removing from the copy, so the loop is not disturbed. The
  // pivot stays in without a cover test.
  for (const int tile : merge.mergedTiles) {
    if (IsCovered(tile)) tiles.Remove(tile);
  }
  return tiles;
}

}  // namespace mv::BasicMatch3
