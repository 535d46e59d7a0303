/*
 * Decides where a drop goes next, from the model's tiles and from the views still on their way.
 * Rows count upwards, so the tile below is one `columnCount` less. A drop falls straight if it
 * can; it slides sideways only into a column where no drop is coming down and no spawner can send
 * one. That second question is a search up the board, which shares `visited_` between its steps.
 * Only aiming changes a drop, by storing its target.
 */
#include "play/gravity/fall_targets.h"

#include <algorithm>

#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/portal/portal_prefab.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kLeft = -1;
constexpr int kRight = 1;

template <class Predicate>
bool AnyActiveDrop(const BoardView& board, Predicate fits) {
  // Goes through all the views instead of looking one up by tile, so it also finds those that the
  // board has not registered on a tile. Empty references and inactive nodes do not count.
  return std::ranges::any_of(board.createdDropViews, [&](const Ref<DropView>& drop) {
    return drop && fits(*drop) && drop->GetNode().IsActiveInHierarchy();
  });
}

bool IsSnowedOrIvied(const GameViewModel& model, int tile) {
  return model.HasSnow(tile) || model.HasIvy(tile);
}

// Guards against wrapping into another row: with 9 columns, tile 9 is in column 0, and its index
// less 1 is tile 8, at the far end of the row below.
bool HasColumnAt(const GameViewModel& model, int tile, int side) {
  const int column = tile % model.columnCount + side;
  return column >= 0 && column < model.columnCount;
}

}  // namespace

std::optional<Vec2> FallTargets::CalculateTargetPosForDropMovingDown(DropView& drop) const {
  return Aim(drop, IvyTest::OnTarget);
}

std::optional<Vec2> FallTargets::CalculateTargetPosForDropMovingDownForIvy(DropView& drop) const {
  return Aim(drop, IvyTest::BelowDrop);
}

bool FallTargets::CanContinueFalling(const DropView& drop) const {
  return !Model().HasIvy(drop.tileIndex) &&
         FindTarget(drop.tileIndex, IvyTest::BelowDrop) != kNoTile;
}

std::optional<Vec2> FallTargets::Aim(DropView& drop, IvyTest ivyTest) const {
  const int target = FindTarget(drop.tileIndex, ivyTest);
  if (target == kNoTile) return std::nullopt;
  // Written only when a target is found, so a drop that stays keeps its old one. Readers must
  // check `isMoving` as well.
  drop.targetTileIndex = target;
  return Board().GetDropPositionByTileIndex(target);
}

int FallTargets::FindTarget(int tile, IvyTest ivyTest) const {
  const GameManager& rules = Rules();
  const GameViewModel& model = rules.GetViewModel();
  const int below = tile - model.columnCount;
  if (rules.ShouldBeFilled(below) && CanEnter(below)) return below;

  // Ivy on the target needs no test of its own: a tile with ivy is never to be filled.
  if (ivyTest == IvyTest::BelowDrop && model.HasIvy(below)) return kNoTile;
  // With 9 columns, a drop on 40 tries 31, then 30, then 32. The neighbour is judged in the drop's
  // own row, right above the target: if that tile will be fed, the target fills from straight
  // above and the drop stays out.
  for (const int side : {kLeft, kRight}) {
    const int target = below + side;
    if (rules.ShouldBeFilled(target) && IsUnfedNeighbour(tile, side) && CanEnter(target)) {
      return target;
    }
  }
  return kNoTile;
}

// `openTile` must be on the board, as it indexes `tiles` directly; `FindTarget` asks
// `ShouldBeFilled` first. The locked view is tested apart from the model, since one may stand on a
// tile that the rules want filled.
bool FallTargets::CanEnter(int openTile) const {
  const GameViewModel& model = Model();
  return model.tiles[openTile].lockLevel == 0 && !model.HasSnow(openTile) &&
         !Rules().IsTileSpawner(openTile) && !HasLockedDropAtTileForResinCheck(openTile);
}

bool FallTargets::CanGoLeftDown(const DropView& drop) const {
  return IsUnfedNeighbour(drop.tileIndex, kLeft);
}

bool FallTargets::CanGoRightDown(const DropView& drop) const {
  return IsUnfedNeighbour(drop.tileIndex, kRight);
}

bool FallTargets::IsUnfedNeighbour(int tile, int side) const {
  const GameViewModel& model = Model();
  if (!HasColumnAt(model, tile, side)) return false;
  const int neighbour = tile + side;
  // Drops already in the column come first, then those that a spawner could still send.
  return !HasDropUpside(neighbour / model.columnCount, neighbour % model.columnCount, false) &&
         !CanBeFilledFromUp(neighbour);
}

bool FallTargets::HasDropUpside(int row, int column, bool canAcceptAnyColor) const {
  const GameManager& rules = Rules();
  const GameViewModel& model = rules.GetViewModel();
  const auto givesDrop = [&](int tile) {
    // A spawner counts even while it is empty, because it will give a drop.
    return model.DoesTileHaveDrop(tile) ||
           (canAcceptAnyColor && model.StoredDropType(tile) != DropType::None) ||
           rules.IsTileSpawner(tile);
  };

  // The first tile is judged more mildly than those above it: neither its ivy nor its gravity is
  // tested, as nothing has to fall through it.
  const int start = column + row * model.columnCount;
  if (model.DoesTileHaveObstacle(start) || model.HasSnow(start)) return false;
  if (givesDrop(start)) return true;

  for (int tile = start + model.columnCount; model.IsOnBoard(tile); tile += model.columnCount) {
    if (!FallsDown(tile) || IsSnowedOrIvied(model, tile)) return false;
    // An obstacle ends the climb either way; only a view standing there or bound for it counts as
    // a drop to come.
    if (model.DoesTileHaveObstacle(tile)) return IsAnyViewAtOrBoundFor(tile);
    if (givesDrop(tile) || IsAnyViewAtOrBoundFor(tile)) return true;
  }
  return false;
}

bool FallTargets::IsAnyViewAtOrBoundFor(int tile) const {
  return AnyActiveDrop(Board(), [tile](const DropView& drop) {
    // A drop at rest may still carry the target of a fall in an earlier life.
    return drop.tileIndex == tile || (drop.isMoving && drop.targetTileIndex == tile);
  });
}

bool FallTargets::CanBeFilledFromUp(int tileIndex) const {
  visited_.assign(Model().TileCount(), false);
  return ReachesSpawner(tileIndex);
}

// Searches depth first and does not test whether the first tile is itself a spawner;
// `HasDropUpside` covers that for `IsUnfedNeighbour`. A tile seen before returns false without
// loss, since a success anywhere ends the whole search.
bool FallTargets::ReachesSpawner(int tile) const {
  const GameViewModel& model = Model();
  if (model.DoesTileHaveObstacle(tile) || model.HasSnow(tile) || visited_[tile]) return false;
  visited_[tile] = true;

  const auto feeds = [&](int side) {
    const int above = tile + model.columnCount + side;
    if (!HasColumnAt(model, tile, side) || !FallsDown(above)) return false;
    // A portal's exit is fed from its entrance, so the search goes on there and not in the tiles
    // above the exit.
    if (const PortalPrefab* exit = Board().GetOutPortalByTileIndex(above)) {
      return ReachesSpawner(exit->inIndex);
    }
    return (Rules().IsTileSpawner(above) && !model.HasSnow(above)) || ReachesSpawner(above);
  };
  return feeds(kLeft) || feeds(0) || feeds(kRight);
}

bool FallTargets::HasLockedDropAtTileForResinCheck(int tileIndex) const {
  return AnyActiveDrop(Board(), [tileIndex](const DropView& drop) {
    return drop.isLocked && drop.tileIndex == tileIndex;
  });
}

bool FallTargets::IsFreeToLeave(const DropView& drop) const {
  const GameViewModel& model = Model();
  return !drop.isMoving && !drop.isLocked && model.tiles[drop.tileIndex].lockLevel == 0 &&
         !IsSnowedOrIvied(model, drop.tileIndex);
}

bool FallTargets::FallsDown(int tileIndex) const {
  const GameViewModel& model = Model();
  if (!model.IsOnBoard(tileIndex)) return false;
  const std::vector<GravityDirectionData>& directions = model.levelData.gravityDirections;
  // The level may list fewer directions than it has tiles; those past the end of the list fall
  // down.
  return tileIndex >= std::ssize(directions) ||
         directions[tileIndex].gravityDirection == GravityDirection::Down;
}

bool FallTargets::HasGeneratorUpside(int tileIndex) const {
  const GameViewModel& model = Model();
  // The first tile of the row above the window, where the climb stops. A generator on `tileIndex`
  // itself is not counted.
  const int zoneEnd = (model.startRow + kWindowSize) * model.columnCount;
  for (int tile = tileIndex + model.columnCount; tile < zoneEnd && model.IsNormalTile(tile);
       tile += model.columnCount) {
    if (model.tiles[tile].isGenerator) return true;
  }
  return false;
}

bool FallTargets::HasOwlEggAtTile(int tileIndex) const {
  const DropView* drop = Board().GetDropViewByTileIndex(tileIndex);
  return drop && drop->dropType == DropType::OwlEgg;
}

std::vector<int> FallTargets::GetGeneratorTiles() const {
  std::vector<int> generators;
  for (const int tile : Model().currentValidIndexList) {
    if (Model().tiles[tile].isGenerator) generators.push_back(tile);
  }
  return generators;
}

std::vector<int> FallTargets::GetNestTiles() const {
  std::vector<int> nests;
  for (const int tile : Model().currentValidIndexList) {
    // A tile is listed once for each seat on it: two seats on tile 12 give 12, 12. Seats outside
    // the window are left out.
    nests.insert(nests.end(), std::ranges::count(Board().owlEggSeats, tile), tile);
  }
  return nests;
}

}  // namespace mv::BasicMatch3
