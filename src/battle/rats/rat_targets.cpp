/*
 * Picks the tile that a throw goes to, out of the model's currently valid tiles. The searches for
 * drops, ivy and leaves try the rat's own tiles in their given order and then fall back to a
 * random one, while water asks the hero's targets. The tests read two sources: the model for what
 * a tile holds by the rules, and the board's views, through RestingDrop, for what is standing
 * still there.
 */
#include "battle/rats/rat_targets.h"

#include <algorithm>

#include "battle/hero/hero_attacks.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/core/random.h"
#include "obstacles/obstacle_hits.h"
#include "obstacles/stone/stone_prefab.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kResinThrows = 2;

bool Contains(std::span<const int> tiles, int tile) {
  return std::ranges::find(tiles, tile) != tiles.end();
}

template <class Test>
int FirstInWindow(const GameViewModel& model, std::span<const int> tiles, Test fits) {
  const auto found = std::ranges::find_if(
      tiles, [&](int tile) { return Contains(model.currentValidIndexList, tile) && fits(tile); });
  return found == tiles.end() ? kNoTile : *found;
}

// Draws from RulesRandom only when something fits, so an empty search leaves its sequence alone.
template <class Test>
int RandomInWindow(const GameViewModel& model, Test fits) {
  std::vector<int> tiles;
  std::ranges::copy_if(model.currentValidIndexList, std::back_inserter(tiles), fits);
  return tiles.empty() ? kNoTile : RulesRandom().Pick(tiles);
}

}  // namespace

// The two tests differ: among the rat's own tiles the lock level is not asked for, while the
// random pick accepts only drops with a lock level of 0.
int RatTargets::FindDrop(Tiles attackTiles) const {
  const int own = FirstInWindow(Model(), attackTiles, [this](int t) { return HasDropAtTile(t); });
  return own != kNoTile ? own : RandomInWindow(Model(), [this](int t) { return IsFreeDrop(t); });
}

int RatTargets::FindTileForIvy(Tiles attackTiles) const {
  const auto isLegal = [this](int tile) { return IsTileLegalForIvy(tile); };
  const int own = FirstInWindow(Model(), attackTiles, isLegal);
  return own != kNoTile ? own : RandomInWindow(Model(), isLegal);
}

// The nesting of the loops sets the preference. Among its own tiles an empty one without a leaf
// beside it beats a colour drop next to a leaf; in the random part it is the other way round. The
// pass without byLeaf is the wider one, so it runs second.
int RatTargets::FindTileForLeaf(Tiles attackTiles) const {
  constexpr Ground kGrounds[] = {Ground::Empty, Ground::ColorDrop, Ground::PowerUp};
  for (const Ground ground : kGrounds) {
    for (const bool byLeaf : {true, false}) {
      const int tile = FirstInWindow(
          Model(), attackTiles, [&](int t) { return IsTileLegalForLeafThrow(t, ground, byLeaf); });
      if (tile != kNoTile && !IsBlockedForLeaf(tile)) return tile;
    }
  }
  for (const bool byLeaf : {true, false}) {
    for (const Ground ground : kGrounds) {
      const int tile =
          RandomInWindow(Model(), [&](int t) { return IsFreeForLeaf(t, ground, byLeaf); });
      if (tile != kNoTile) return tile;
    }
  }
  return kNoTile;
}

int RatTargets::FindTileForWater() const {
  return gsc.hero.targets.GetNearToPowerUpTileIndex(/*notNear=*/true, /*onlyPowerUps=*/true,
                                                    RatType::Water);
}

bool RatTargets::HasAnyTarget() const {
  using enum RatType;
  const auto lives = [this](RatType type) { return Rules().HasAliveRatByType(type); };
  const auto count = [this](auto fits) {
    return std::ranges::count_if(Model().currentValidIndexList, fits);
  };
  // Asks for no leaf beside the tile, since that is only a preference and the search ends up
  // accepting tiles without one.
  const auto takesLeaf = [this](int tile) {
    return IsFreeForLeaf(tile, Ground::Empty, false) ||
           IsFreeForLeaf(tile, Ground::ColorDrop, false) ||
           IsFreeForLeaf(tile, Ground::PowerUp, false);
  };
  constexpr RatType kAimAtDrops[] = {CheeseYellow, CheeseRed, Ivy1, Ivy2, Stone};

  if (lives(Water) && FindTileForWater() != kNoTile) return true;
  if (std::ranges::any_of(kAimAtDrops, lives) && count([this](int t) { return IsFreeDrop(t); }) > 0)
    return true;
  if (lives(Leaf) && count(takesLeaf) > 0) return true;
  // Resin is thrown at two drops, so a single free one is not enough. Drops under ivy count here,
  // unlike in IsFreeDrop.
  return lives(Resin) && count([this](int t) { return IsFreeForResin(t); }) >= kResinThrows;
}

bool RatTargets::HasDropAtTile(int tile) const {
  const DropView* drop = RestingDrop(tile);
  return drop && drop->IsColorDrop() && !Model().HasSnow(tile) && !Model().HasIvy(tile) &&
         !Model().tiles[tile].dropData.hasResin;
}

bool RatTargets::IsTileLegalForIvy(int tile) const {
  if (Model().HasIvy(tile) || Model().HasSnow(tile)) return false;
  // The model knows of resin that another rat still has in the air.
  const DropView* drop = RestingDrop(tile);
  if (drop && drop->CanIvyTarget() && !Model().tiles[tile].dropData.hasResin) return true;
  const StonePrefab* stone = Board().createdStones.At(tile);
  return Model().IsTileContainsNothing(tile) || (stone && !stone->isLocked);
}

bool RatTargets::IsTileLegalForLeafThrow(int tile, Ground ground, bool checkLeafAround) const {
  const GameViewModel& model = Model();
  if (!model.IsNormalTile(tile) || model.HasSnow(tile) || model.HasIvy(tile) ||
      Board().createdCannonBalls.Has(tile) || Contains(model.levelData.notSpreadableTiles, tile)) {
    return false;
  }
  if (checkLeafAround && !gsc.obstacles.leaves.HasLeafAround(tile)) return false;
  // An empty tile is judged by the model alone; the other grounds need a view that is at rest.
  if (ground == Ground::Empty) return model.StoredDropType(tile) == DropType::None;
  const DropView* drop = RestingDrop(tile);
  return drop && (ground == Ground::ColorDrop ? drop->IsColorDrop() : drop->IsPowerUp());
}

// Grass alone does not block a leaf; a block obstacle does, and so does an obstacle of any other
// type.
bool RatTargets::IsBlockedForLeaf(int tile) const {
  const ObstacleType obstacle = Model().GetObstacleTypeByTileIndex(tile);
  return Model().GetBlockObstacleType(tile) != ObstacleType::None ||
         (obstacle != ObstacleType::None && obstacle != ObstacleType::Grass);
}

bool RatTargets::IsFreeDrop(int tile) const {
  return IsFreeForResin(tile) && !Model().HasIvy(tile);
}

bool RatTargets::IsFreeForResin(int tile) const {
  const TileData& record = Model().tiles[tile];
  return Model().IsNormalTile(tile) && !Model().HasSnow(tile) && record.lockLevel == 0 &&
         IsColor(record.dropData.dropType) && !record.dropData.hasResin && RestingDrop(tile);
}

bool RatTargets::IsFreeForLeaf(int tile, Ground ground, bool checkLeafAround) const {
  if (!IsTileLegalForLeafThrow(tile, ground, checkLeafAround)) return false;
  if (ground == Ground::Empty) return !IsBlockedForLeaf(tile);
  // The view can't be null here: for a colour drop, the test above passed only because RestingDrop
  // found one. Power-ups skip the check for resin.
  return Model().tiles[tile].lockLevel == 0 &&
         (ground == Ground::PowerUp || !RestingDrop(tile)->hasResin);
}

// Compares tileIndex as well, so a view that is found for this tile but belongs to another one is
// turned down.
const DropView* RatTargets::RestingDrop(int tile) const {
  const DropView* drop = Board().GetDropViewByTileIndex(tile);
  return drop && drop->tileIndex == tile && !drop->isMoving ? drop : nullptr;
}

}  // namespace mv::BasicMatch3
