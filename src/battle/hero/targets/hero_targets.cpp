/*
 * Chooses tiles for throws in three ways. By score, `Rank` has the shared valuation score the
 * window's tiles and sorts them, and the callers take the best or the best few. By colour, the
 * window is swept quarter by quarter for one colour of drop. By chance, tiles are sorted into
 * lists by what they hold, and the lists are tried in order of preference. The board is only read,
 * but a ranking overwrites the public results of the one before.
 */
#include "battle/hero/targets/hero_targets.h"

#include <algorithm>
#include <functional>

#include "board/detection/merge_helper.h"
#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/core/random.h"

namespace mv::BasicMatch3 {
namespace {

/// What a throw would like to land beside, from the most wanted to the least.
enum Lure {
  // The order is the order of search, and it is relied on elsewhere: the four power-ups must stay
  // together for the water rat's reversal, and `kColor` must come last of those that the main
  // search goes through.
  kDisco,
  kTriple,
  kDouble,
  kSingle,
  kSpecialFirefly1,
  kBird1,
  kFirefly1,
  kBird2,
  kBird3,
  kBird4,
  kSpecialFirefly2,
  kSpecialFirefly3,
  kFirefly2,
  kFirefly3,
  kEmptyCage1,
  kEmptyCage2,
  kEmptyCage3,
  kEmptyCage4,
  kColor,
  /// Only ever a place to land.
  kSpawnerColor,
  kLureCount,
};
using TilesByLure = std::array<std::vector<int>, kLureCount>;

void AddPowerUp(const GameViewModel& model, int tile, TilesByLure& lures) {
  switch (model.GetTileDropType(tile)) {
    case DropType::DiscoBall:
      return lures[kDisco].push_back(tile);
    case DropType::TripleFirework:
      return lures[kTriple].push_back(tile);
    case DropType::DoubleFireworkHorizontal:
    case DropType::DoubleFireworkVertical:
      return lures[kDouble].push_back(tile);
    case DropType::SingleFirework:
      return lures[kSingle].push_back(tile);
    default:
      return;
  }
}

void AddFirefly(const DropView* drop, int tile, TilesByLure& lures) {
  constexpr Lure kPlain[] = {kFirefly1, kFirefly2, kFirefly3};
  constexpr Lure kSpecial[] = {kSpecialFirefly1, kSpecialFirefly2, kSpecialFirefly3};
  if (!drop || !drop->GetNode().IsActiveInHierarchy()) return;
  // Levels 2 and 3 give ranks 1 and 2; any other level counts as the first rank.
  const int rank = drop->dropLevel == 2 || drop->dropLevel == 3 ? drop->dropLevel - 1 : 0;
  if (drop->dropType == DropType::Firefly) lures[kPlain[rank]].push_back(tile);
  if (drop->dropType == DropType::Firefly4) lures[kSpecial[rank]].push_back(tile);
}

void AddCage(const ObstacleView* cage, int tile, TilesByLure& lures) {
  constexpr Lure kFull[] = {kBird1, kBird2, kBird3, kBird4};
  constexpr Lure kEmpty[] = {kEmptyCage1, kEmptyCage2, kEmptyCage3, kEmptyCage4};
  // Levels outside the tables are left out, as the level less one is the index below: a full cage
  // of level 2 goes to `kBird2`.
  if (!cage || cage->Level() < 1 || cage->Level() > std::ssize(kFull)) return;
  lures[(cage->HoldsCaptive() ? kFull : kEmpty)[cage->Level() - 1]].push_back(tile);
}

bool HoldsPlainColor(const TileData& tile) {
  // A lock or resin disqualifies a drop even if its colour is plain.
  return tile.tileType == TileType::Normal && IsColor(tile.dropData.dropType) &&
         tile.lockLevel == 0 && !tile.dropData.hasResin;
}

TilesByLure FindLures(const BoardView& board, bool onlyPowerUps) {
  const GameViewModel& model = board.Model();
  TilesByLure lures;
  for (const int tile : model.currentValidIndexList) {
    // Whatever lies under snow is left out of all the lists, and so cannot be found even by the
    // last resort.
    if (model.HasSnow(tile)) continue;
    AddPowerUp(model, tile, lures);
    if (!onlyPowerUps) {
      AddFirefly(board.GetDropViewByTileIndex(tile), tile, lures);
      AddCage(board.createdBirdCages.Find(tile), tile, lures);
    }
    const TileData& data = model.tiles[tile];
    // Spawner tiles get a list of their own, which the main search does not reach.
    if (HoldsPlainColor(data)) lures[data.isSpawner ? kSpawnerColor : kColor].push_back(tile);
  }
  return lures;
}

/// A quarter of the window, walked line by line. The numbers are positions in the window.
struct Sweep {
  int start;
  int alongLine;
  int toNextLine;
};
constexpr int kUp = kWindowSize;
constexpr int At(int row, int column) { return row * kWindowSize + column; }

// Row 0 is the bottom. Starting beside the vertical middle line, this quarter is walked leftwards
// and then down.
constexpr Sweep kUpperLeft{At(7, 3), -1, -kUp};
// Lower left, lower right, upper right: the way round from the upper left quarter. The quarters do
// not overlap, so no position comes up twice.
constexpr std::array<Sweep, 3> kCounterClockwise{
    {{At(3, 0), -kUp, 1}, {At(0, 4), 1, kUp}, {At(4, 7), kUp, -1}}};
constexpr std::array<Sweep, 3> kClockwise{
    {{At(7, 4), 1, -kUp}, {At(3, 7), -kUp, -1}, {At(0, 3), kUp, -1}}};

}  // namespace

// By score.

CellValueData HeroTargets::Rank(TileValueOwner owner) {
  // Both results are rebuilt from nothing, so they hold the scores of one owner at a time. The
  // window must have at least one tile, or there would be no front to return.
  cellValues.clear();
  cellValueList.clear();
  for (const int tile : Model().currentValidIndexList) {
    cellValues[tile] = values_.CalculateCellValueByLookingAround(owner, tile);
    cellValueList.push_back({tile, cellValues[tile]});
  }
  // Stable, so that tiles of equal score keep the order of the window's list.
  std::ranges::stable_sort(cellValueList, std::greater{}, &CellValueData::tileValue);
  return cellValueList.front();
}

int HeroTargets::BestUsableTile(TileValueOwner owner) {
  const CellValueData best = Rank(owner);
  // A negative score marks a tile that will not do. If even the best is negative, then so are all
  // the others.
  return best.tileValue < 0 ? kNoTile : best.tileIndex;
}

int HeroTargets::GetOrangutanAttackTileIndexByPowerUpType(DropType dropType) {
  // Stored in the shared valuation ahead of the ranking, which does the scoring.
  values_.orangutanDropType = dropType;
  return BestUsableTile(TileValueOwner::Orangutan);
}

int HeroTargets::GetGrumpyAttackTileIndex() {
  Rank(TileValueOwner::Grumpy);
  // Slots that find no tile keep `kNoTile`, rather than a target of the last attack.
  grumpyAttackTiles.fill(kNoTile);
  std::vector<const ObstacleView*> taken;
  auto slot = grumpyAttackTiles.begin();
  for (const CellValueData& cell : cellValueList) {
    if (const ObstacleView* body = LargeTargetOn(cell.tileIndex)) {
      // If the two best tiles lie on one basket, the second is passed over and the next tile on
      // the list gets the slot. Tiles without a large target are not compared, as each comes up
      // once.
      if (std::ranges::find(taken, body) != taken.end()) continue;
      taken.push_back(body);
    }
    *slot = cell.tileIndex;
    if (++slot == grumpyAttackTiles.end()) break;
  }
  return grumpyAttackTiles[0];
}

const ObstacleView* HeroTargets::LargeTargetOn(int tile) const {
  const ObstacleView* basket = Board().createdOrangeBaskets.Find(tile);
  return basket ? basket : Board().createdCoconutTrees.Find(tile);
}

DropType HeroTargets::SetSphynxDropType() {
  // Kept as well as returned, so that `SphynxDropType` gives the same direction until the next
  // draw.
  return values_.sphynxDropType = RulesRandom().Range(0, 2) == 0
                                      ? DropType::DoubleFireworkHorizontal
                                      : DropType::DoubleFireworkVertical;
}

// By colour.

std::vector<int> HeroTargets::GetAsianAttackTiles() const {
  const GameViewModel& model = Model();
  const DropType color = model.GetMergeHelper().GetDropTypeCanDiscoBallBlast(kNoTile);
  if (color == DropType::None) return {};

  std::vector<int> tiles;
  const auto visit = [&](const Sweep& sweep) {
    for (int line = 0; line < kWindowSize / 2; ++line) {
      for (int step = 0; step < kWindowSize / 2; ++step) {
        const int position = sweep.start + line * sweep.toNextLine + step * sweep.alongLine;
        // The position is an index into the window's list, not a tile of the board, so the list
        // has to hold the full window, row by row from the bottom.
        const int tile = model.currentValidIndexList[position];
        if (model.StoredDropType(tile) == color) tiles.push_back(tile);
      }
    }
  };
  visit(kUpperLeft);
  // The direction depends on whether the upper left quarter gave any tile, so that quarter has to
  // be visited first. If it is empty, the sweep goes on to the upper right instead of the lower
  // left.
  std::ranges::for_each(tiles.empty() ? kClockwise : kCounterClockwise, visit);
  return tiles;
}

// By chance.

int HeroTargets::GetNearToPowerUpTileIndex(bool notNear, bool onlyPowerUps, RatType ratType) const {
  TilesByLure lures = FindLures(Board(), onlyPowerUps);
  // Fireflies and cages are not shuffled: among equals, the first in the window is tried first.
  for (const Lure lure : {kDisco, kTriple, kDouble, kSingle, kColor}) {
    RulesRandom().Shuffle(lures[lure]);
  }
  // The water rat is kind enough to begin with the weakest power-up.
  if (ratType == RatType::Water) std::reverse(&lures[kDisco], &lures[kSingle] + 1);

  for (int lure = 0; lure <= kColor; ++lure) {
    for (const int tile : lures[lure]) {
      // With `notNear` the lure's own tile has to be exposed. Otherwise a free drop beside it is
      // wanted, and a lure without one is passed over for the next.
      const int target = !notNear ? FreeDropBeside(tile) : IsExposed(tile) ? tile : kNoTile;
      if (target != kNoTile) return target;
    }
  }
  // The last resort takes a drop for its own sake, whatever lies beside it, with spawner tiles
  // after all the others.
  for (const Lure lure : {kColor, kSpawnerColor}) {
    RulesRandom().Shuffle(lures[lure]);
    for (const int tile : lures[lure]) {
      if (IsFreeColorDrop(tile)) return tile;
    }
  }
  return kNoTile;
}

int HeroTargets::GetAvailableTileForOrangutanAttack() const {
  std::vector<int> tiles;
  for (const int tile : Model().currentValidIndexList) {
    const DropView* drop = Board().GetDropViewByTileIndex(tile);
    // Tile data and view are both asked, since the data do not tell whether the drop is still
    // moving.
    if (IsExposed(tile) && HoldsPlainColor(Model().tiles[tile]) && drop && !drop->isMoving)
      tiles.push_back(tile);
  }
  return tiles.empty() ? kNoTile : RulesRandom().Pick(tiles);
}

bool HeroTargets::IsExposed(int tile) const {
  const GameViewModel& model = Model();
  return !model.HasIvy(tile) && !model.HasSnow(tile) &&
         !(model.DoesTileHaveDrop(tile) && model.tiles[tile].dropData.hasResin);
}

bool HeroTargets::IsFreeColorDrop(int tile) const {
  const GameViewModel& model = Model();
  const DropView* drop = Board().GetDropViewByTileIndex(tile);
  // The colour itself is not tested. The last resort passes in plain colours anyway, while a
  // neighbour of a lure may be a drop of another type.
  return drop && !drop->isMoving && !drop->hasResin && model.IsIndexValidForMultipleBoard(tile) &&
         model.DoesTileHaveDrop(tile) && !model.HasSnow(tile) && !model.HasIvy(tile) &&
         model.tiles[tile].lockLevel == 0;
}

int HeroTargets::FreeDropBeside(int tile) const {
  // The first neighbour that fits is taken, in the order in which the model lists them.
  for (const int neighbour : Model().GetNearObstacles(tile)) {
    if (IsFreeColorDrop(neighbour)) return neighbour;
  }
  return kNoTile;
}

}  // namespace mv::BasicMatch3
