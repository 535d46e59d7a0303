/*
 * Scores tiles as targets for an attacker and answers a few questions about the columns of the
 * board. CalculateCellValueByLookingAround turns away unusable tiles, then picks a scoring shape
 * by owner: the tile alone, a bomb's area, or a power-up placed there. These shapes are sums of
 * CalculateTileValue, which finds the owner's row through RowFor and adds up what an Appraisal
 * reports for the tile. No score is stored, so a result holds only until the board changes. Set
 * sphynxDropType and orangutanDropType before scoring for those two owners. Tiles are numbered row
 * by row from the bottom, so adding columnCount moves one row up.
 */
#include "battle/hero/targets/tile_valuation.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "battle/hero/targets/tile_appraisal.h"
#include "board/detection/merge_helper.h"
#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "foundation/player/player_data_manager.h"
#include "play/game_scene_controller.h"
#include "play/gravity/fall_targets.h"

namespace mv::BasicMatch3 {
namespace {

struct Step {
  int right, up;
};
constexpr Step kNeighbours[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

bool IsDropOfType(const DropView* drop, DropType type) { return drop && drop->dropType == type; }

}  // namespace

std::string CellValueData::ToString() const {
  return fmt::format("tile:{} = {} ", tileIndex, tileValue);
}

// No cat at all is a valid answer here, TileValueOwner::None, and differs from nullopt, which
// marks a cat without an entry. Orangutan is an owner too, but no cat maps to it, so its callers
// have to name it themselves.
std::optional<TileValueOwner> FindTileOwnerValue(CatType cat) {
  switch (cat) {
    case CatType::None:
      return TileValueOwner::None;
    case CatType::ScottishFold:
      return TileValueOwner::Scottish;
    case CatType::Siamese:
      return TileValueOwner::Siamese;
    case CatType::Sphynx:
      return TileValueOwner::Sphynx;
    case CatType::GrumpyCat:
      return TileValueOwner::Grumpy;
    case CatType::NorwegianForest:
      return TileValueOwner::Norwegian;
    case CatType::VanCat:
      return TileValueOwner::Van;
    default:
      return std::nullopt;
  }
}

TileValueOwner GetTileOwnerValue(CatType cat) {
  if (const std::optional<TileValueOwner> owner = FindTileOwnerValue(cat)) return *owner;
  throw std::out_of_range(fmt::format("cat: {} has no tile values", static_cast<int>(cat)));
}

// What stands on one tile.

const TileValueData* TileValuation::RowFor(TileValueOwner owner, int tileIndex) const {
  using enum TileValueOwner;
  const GameViewModel& model = Model();
  // The range test has to come first, since it guards the index into tiles. Scoring passes
  // neighbours and flight tiles here unchecked and relies on a tile off the board ending as a null
  // row, which the callers turn into 0.
  if (!model.IsOnBoard(tileIndex) || model.tiles[tileIndex].lockLevel > 0) return nullptr;
  // All who place a power-up share one row.
  const bool places = owner == Sphynx || owner == Orangutan || owner == Van;
  return model.tvm.GetDataByOwner(places ? Scottish : owner);
}

int TileValuation::CalculateTileValueByElementType(TileValueOwner owner, int tileIndex,
                                                   ElementType elementType,
                                                   int elementLevel) const {
  const TileValueData* row = RowFor(owner, tileIndex);
  if (!row) return 0;
  const auto [value, level] = Appraisal(*this, *row, tileIndex).Of(elementType);
  // Level 0 means the thing has no levels, so its value counts whatever the caller asked for. A
  // thing at level 2 gives its value for elementLevel 2 and 0 for elementLevel 1.
  return level == 0 || level == elementLevel ? value : 0;
}

int TileValuation::CalculateTileValue(int tileIndex, TileValueOwner owner,
                                      bool checkOnlyPowerUps) const {
  const TileValueData* row = RowFor(owner, tileIndex);
  if (!row) return 0;
  const Appraisal appraisal(*this, *row, tileIndex);
  // The loop below depends on the order of ElementType. DiscoBall has to stay the first power-up
  // and SingleFirework the last entry: a kind added after it would not be summed, and one put
  // between the two would count as a power-up.
  const auto first = checkOnlyPowerUps ? ElementType::DiscoBall : ElementType::CageWithBird;
  int sum = 0;
  for (int kind = static_cast<int>(first); kind <= static_cast<int>(ElementType::SingleFirework);
       ++kind) {
    sum += appraisal.Of(ElementType{kind}).value;
  }
  return sum;
}

// The score of a target.

int TileValuation::CalculateCellValueByLookingAround(TileValueOwner owner, int tileIndex) const {
  using enum TileValueOwner;
  // kUnusableTile is the lowest int, so it loses to a usable tile that is merely worth 0. Compare
  // it, but do not add to it: a negative addend would overflow.
  if (!CanBeTargeted(tileIndex)) return kUnusableTile;
  switch (owner) {
    case Norwegian:
      return ScoreBomb(tileIndex);
    case Siamese:
    case Grumpy:
      return ScoreDirectHit(owner, tileIndex);
    case Scottish:
      return ScorePlacing(owner, tileIndex, DropType::SingleFirework);
    case Van:
      return ScorePlacing(owner, tileIndex, DropType::TripleFirework);
    case Sphynx:
      return ScorePlacing(owner, tileIndex, sphynxDropType);
    case Orangutan:
      return ScorePlacing(owner, tileIndex, orangutanDropType);
    default:
      return 0;
  }
}

bool TileValuation::CanBeTargeted(int tile) const {
  const GameViewModel& model = Model();
  if (!model.IsOnBoard(tile) || model.tiles[tile].lockLevel > 0 || model.HasSnow(tile))
    return false;
  const BoardView& board = Board();
  // A tile that is neither normal nor an obstacle still qualifies if a basket, coconut tree or
  // bird cage covers it. A lock or snow has ruled the tile out before this point.
  return model.IsNormalTile(tile) || model.HasObstacle(tile) ||
         board.createdOrangeBaskets.Has(tile) || board.createdCoconutTrees.Has(tile) ||
         board.createdBirdCages.Has(tile);
}

// The power-up replaces the drop, so the tile needs a plain colour drop free of ivy and resin. The
// index is not checked here; CanBeTargeted has to accept the tile first.
bool TileValuation::CanTakePowerUp(int tile) const {
  const DropData& drop = Model().tiles[tile].dropData;
  return !Model().HasIvy(tile) && !drop.hasResin && IsColor(drop.dropType);
}

int TileValuation::ScoreDirectHit(TileValueOwner owner, int tile) const {
  // Clearing a tile under a generator brings its power-up nearer.
  const bool feedsGenerator =
      !gsc.fallTargets.HasOwlEggAtTile(tile) && gsc.fallTargets.HasGeneratorUpside(tile);
  // The bonus of 1 mostly decides between tiles of equal value. A tile that holds an owl egg does
  // not get it, even under a generator.
  return CalculateTileValue(tile, owner, false) + (feedsGenerator ? 1 : 0);
}

int TileValuation::ScoreBomb(int tile) const {
  int score = CalculateTileValue(tile, TileValueOwner::Norwegian, false);
  // The bomb's list leaves out its centre, which is why the target was scored separately above.
  for (const int other : GetNorwegianBombTiles(tile)) {
    score += CalculateTileValue(other, TileValueOwner::Norwegian, false);
  }
  return score;
}

int TileValuation::ScorePlacing(TileValueOwner owner, int tile, DropType powerUp) const {
  if (!CanTakePowerUp(tile)) return kUnusableTile;
  const bool bursts = powerUp == DropType::SingleFirework || powerUp == DropType::TripleFirework;
  const bool fliesAcross = powerUp == DropType::DoubleFireworkHorizontal;
  const bool fliesUp = powerUp == DropType::DoubleFireworkVertical;
  // An orangutan with any other drop scores 0 rather than kUnusableTile, so the tile stays a legal
  // but worthless choice. Other owners go on and are scored for the tile and the power-ups beside
  // it.
  if (owner == TileValueOwner::Orangutan && !bursts && !fliesAcross && !fliesUp) return 0;

  int score = CalculateTileValue(tile, owner, false);
  // A rocket does not burst, so its neighbours matter only as partners for a combo.
  for (const auto [right, up] : kNeighbours) {
    const int neighbour = Model().GetMergeHelper().GetAffectedTile(tile, right, up);
    score += CalculateTileValue(neighbour, owner, !bursts);
  }
  // The first tile of a flight is also a neighbour from the loop above. A power-up there therefore
  // adds its value twice: once as a partner, once as something the rocket hits.
  if (fliesAcross) score += ScoreFlight(owner, tile, 1, 0) + ScoreFlight(owner, tile, -1, 0);
  if (fliesUp) score += ScoreFlight(owner, tile, 0, 1) + ScoreFlight(owner, tile, 0, -1);
  return score;
}

int TileValuation::ScoreFlight(TileValueOwner owner, int tile, int right, int up) const {
  int score = 0;
  // Starts at 1 because ScorePlacing has already counted the tile itself. A cheese ends the
  // flight, but its own value is added before the break.
  for (int steps = 1; steps < kWindowSize; ++steps) {
    const int hit = Model().GetMergeHelper().GetAffectedTile(tile, right * steps, up * steps);
    score += CalculateTileValue(hit, owner, false);
    if (Model().StoredDropType(hit) == DropType::Cheese) break;
  }
  return score;
}

// Questions about the board.

std::vector<int> TileValuation::GetNorwegianBombTiles(int targetTileIndex) const {
  const int level = PlayerDataManager::Instance().GetSelectedCat().catLevel;
  return Model()
      .GetMergeHelper()
      .GetBlastedTilesForNorwegianByLevel(targetTileIndex, level)
      .Tiles();
}

bool TileValuation::IsOnOwlEggLine(int tileIndex) const {
  const GameViewModel& model = Model();
  const std::vector<int>& seats = model.levelData.owlEggSeats;
  if (seats.empty()) return false;

  // Looks upwards for a resting egg, starting one row above, so an egg on the tile itself does not
  // count. A moving egg or one under ivy is passed over and the search goes on. With 9 columns,
  // tile 40 looks at 49, then 58, and so on.
  for (int above = tileIndex + model.columnCount;; above += model.columnCount) {
    if (above >= TileAboveWindow() || StopsOwlEggs(above)) return false;
    const DropView* drop = Board().GetDropViewByTileIndex(above);
    if (IsDropOfType(drop, DropType::OwlEgg) && !drop->isMoving && !model.HasIvy(above)) break;
  }
  // Then looks downwards for a seat, starting on the tile itself, so a tile that is a seat
  // succeeds at once. Leaving the window or meeting a blocked tile first means no egg can pass.
  for (int tile = tileIndex; std::ranges::find(seats, tile) == seats.end();) {
    tile -= model.columnCount;
    if (tile < model.startRow * model.columnCount || StopsOwlEggs(tile)) return false;
  }
  return true;
}

bool TileValuation::StopsOwlEggs(int tile) const {
  const auto isAnchoredHere = [=](const ObstacleView& view) { return view.tileIndex == tile; };
  // A tile that is not normal blocks the egg, unless a coconut tree or basket has its own
  // tileIndex exactly there.
  return !Model().IsNormalTile(tile) && !Board().createdCoconutTrees.Any(isAnchoredHere) &&
         !Board().createdOrangeBaskets.Any(isAnchoredHere);
}

bool TileValuation::HasObstacleForVerticalFirework(int tileIndex) const {
  const int columns = Model().columnCount;
  for (int above = tileIndex + columns; above < TileAboveWindow(); above += columns) {
    if (IsDropOfType(Board().GetDropViewByTileIndex(above), DropType::Cheese)) return true;
  }
  return false;
}

// This is the first index past the window, so callers compare with < or >=. With startRow 2, a
// window of 9 rows and 9 columns it is (2 + 9) * 9 = 99, and the top row ends at 98.
int TileValuation::TileAboveWindow() const {
  return (Model().startRow + kWindowSize) * Model().columnCount;
}

const std::vector<Ref<DropView>>& TileValuation::GetActiveDropViews() const {
  // Prunes the board's own list in place, so do not call this while iterating over
  // createdDropViews. The null test keeps empty entries and guards the call to GetNode.
  std::erase_if(Board().createdDropViews, [](const Ref<DropView>& drop) {
    return drop && !drop->GetNode().IsActiveInHierarchy();
  });
  return Board().createdDropViews;
}

}  // namespace mv::BasicMatch3
