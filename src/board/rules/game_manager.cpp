/*
 * Holds the rules side of a level: a press stores the touched tile, a drag is judged against it,
 * and the outcome leaves through a delegate with the board unchanged. Input is switched off before
 * a drag is judged, and whoever receives a swap has to switch it on again. Changes to the move
 * count go through SetMovesCount, which keeps the HUD data and the signal in step. The blast
 * functions compare the drop views with the model, because the two can differ while a blast is
 * under way.
 */
#include "board/rules/game_manager.h"

#include <algorithm>

#include "board/records/level_validation.h"
#include "board/rules/board_view_state.h"
#include "engine/core/random.h"
#include "foundation/player/player_data_manager.h"

namespace mv::BasicMatch3 {
namespace {

/// By `PowerUpType`.
constexpr std::array kStarCountsFromPowerUp{1, 1, 2, 2, 3, 4};
/// For a test level that names none.
constexpr int kDefaultGaugeCapacity = 50;

// Passes the record through so that the check runs inside the initializer list, before the view
// model is built from it.
LevelData Validated(LevelData level) {
  ValidateForPlay(level);
  return level;
}

// Cats share capacities by their place in a group: types 1 and kCatsPerGroup + 1 both use entry 0.
// An entry that is missing or not positive falls back to the level's general capacity, then to the
// default.
int GaugeCapacity(const LevelData& level, CatType cat) {
  const int place = std::max(0, static_cast<int>(cat) - 1) % kCatsPerGroup;
  if (place < std::ssize(level.catGaugeCapacities) && level.catGaugeCapacities[place] > 0) {
    return level.catGaugeCapacities[place];
  }
  return level.gaugeCapacity > 0 ? level.gaugeCapacity : kDefaultGaugeCapacity;
}

bool Allows(GameManager::ActiveTiles activeTiles, int tile) {
  return !activeTiles || std::ranges::count(*activeTiles, tile) > 0;
}

}  // namespace

// Members are built in the order of declaration, and portalEntries_, hudData and swaps all use
// gvm_, so it must stay declared before them.
GameManager::GameManager(LevelData levelData, int level, const BoardViewState& views,
                         int boughtMoves)
    : views_(views),
      gvm_(Validated(std::move(levelData))),
      portalEntries_(gvm_.TileCount(), kNoTile),
      currentLevel(level) {
  for (const PortalData& portal : gvm_.levelData.portals) {
    // The first portal listed for a way out wins: with 3 to 20 and then 5 to 20, tile 20 keeps
    // entry 3. outIndex is used unchecked and must be on the board.
    if (int& entry = portalEntries_[portal.outIndex]; entry == kNoTile) entry = portal.inIndex;
  }
  const CatType cat = PlayerDataManager::Instance().GetSelectedCat().catType;
  hudData.gaugeCapacity = GaugeCapacity(gvm_.levelData, cat);
  // The signal goes out before anyone can have connected, so the starting count has to be read
  // from hudData.
  SetMovesCount(boughtMoves + gvm_.levelData.movesCount);
}

void GameManager::StartPossibleSwap(int firstTileIndex) {
  // An unsuitable tile also wipes out the previous press.
  touchedTile_ = gvm_.IsTileSuitableToSwap(firstTileIndex) ? firstTileIndex : kNoTile;
}

void GameManager::TrySwapping(Vec2 swapDirection, ActiveTiles activeTiles) {
  if (!BeginSwap(swapDirection, activeTiles)) return;
  if (const std::optional<SwapData> swap = EvaluateDrag(swapDirection, activeTiles)) {
    possibleLegalSwapDelegate(*swap);
  } else {
    illegalSwapDelegate(touchedTile_, swapDirection);
  }
}

void GameManager::TrySwappingByPaw(Vec2 swapDirection, ActiveTiles activeTiles) {
  if (!BeginSwap(swapDirection, activeTiles)) return;
  if (const std::optional<SwapData> swap = EvaluateDrag(swapDirection, activeTiles)) {
    swapByPawDelegate(*swap);
  } else {
    enableUserInteractionDelegate();
  }
}

bool GameManager::BeginSwap(Vec2 direction, ActiveTiles activeTiles) {
  // These refusals come before input is touched, so no delegate is called for them.
  if (direction == Vec2{0, 0} || !CanMakeMove()) return false;
  disableUserInteractionDelegate();
  // Asked again because the board may have changed under the finger since the press.
  if (gvm_.IsTileSuitableToSwap(touchedTile_) && Allows(activeTiles, touchedTile_)) return true;
  enableUserInteractionDelegate();
  return false;
}

std::optional<SwapData> GameManager::EvaluateDrag(Vec2 direction, ActiveTiles activeTiles) {
  const int columns = gvm_.columnCount;
  const int first = touchedTile_;
  const int second =
      first + static_cast<int>(direction.x) + columns * static_cast<int>(direction.y);
  // Keeps a sideways drag from wrapping round the edge. With 8 columns, 15 dragged right gives 16,
  // which is in another row and another column. A step off the bottom is not caught: 3 dragged
  // down gives -5, and -5 / 8 is 0, just as 3 / 8 is, so IsTileSuitableToSwap is asked about such
  // indices too.
  const bool isInLine = second / columns == first / columns || second % columns == first % columns;
  if (!isInLine || !gvm_.IsTileSuitableToSwap(second) || !Allows(activeTiles, second)) {
    return std::nullopt;
  }
  return swaps.Evaluate(first, second);
}

void GameManager::SetMovesCount(int movesCount) {
  hudData.movesCount = std::max(0, movesCount);
  movesChanged.Emit(hudData.movesCount);
}

void GameManager::DecreaseMoveCount() {
  SetMovesCount(hudData.movesCount - 1);
  // Only a spent move counts for the board; adding moves or dropping them all leaves that count
  // alone.
  gvm_.IncreaseBoardMoveCount();
}

void GameManager::Add5Moves() {
  // The move is added first, so listeners to playedOn already find one to play.
  IncreaseMoveCount();
  playedOn.Emit(++extraMovesUsedCount_);
}

int GameManager::GetStarCountForPowerUp(DropType dropType) {
  return kStarCountsFromPowerUp[static_cast<int>(ConvertToPowerUpType(dropType))];
}

int GameManager::GetStarCapacity(int star) const {
  if (star == 2) return gvm_.levelData.star2Capacity;
  return star == 3 ? gvm_.levelData.star3Capacity : -1;
}

bool GameManager::IsTileEligibleForTransformingIntoPowerUp(int tileIndex) const {
  return gvm_.IsIndexValidForMultipleBoard(tileIndex) && IsColor(gvm_.GetTileDropType(tileIndex));
}

std::vector<int> GameManager::GetEligibleTilesForTransformingIntoPowerUps() const {
  std::vector<int> eligible;
  for (const int tile : gvm_.currentValidIndexList) {
    if (IsTileEligibleForTransformingIntoPowerUp(tile)) eligible.push_back(tile);
  }
  RulesRandom().Shuffle(eligible);
  return eligible;
}

bool GameManager::HasAliveRatByType(RatType ratType) const {
  return std::ranges::any_of(
      hudData.rats, [=](const RatData& rat) { return rat.ratType == ratType && rat.IsAlive(); });
}

int GameManager::GetRemainingRatsHealth() const {
  int health = 0;
  for (const RatData& rat : hudData.rats) health += rat.health;
  return health;
}

// Needs a tile that is the way out of a portal, as IsTileSpawner makes sure. CanDropReach may come
// back here through IsTileSpawner, so the tiles being asked about are kept on a stack. If 20 is
// fed from below 45, and 45 from below 20, the second question about 20 answers false and ends the
// loop.
bool GameManager::IsPortalFed(int outTile) const {
  const int inTile = portalEntries_[outTile];
  // Portals can form a ring, and a ring does not feed itself.
  if (gvm_.HasObstacle(inTile) || std::ranges::count(portalsBeingAsked_, outTile) > 0) return false;
  portalsBeingAsked_.push_back(outTile);
  const bool isFed = views_.CanDropReach(inTile);
  portalsBeingAsked_.pop_back();
  return isFed;
}

// In all other cases the flag stays as it was passed in, so a lock held for another reason
// survives.
void GameManager::LockForResin(int tileIndex, bool& isViewLocked) const {
  if (views_.DropViewAt(tileIndex).hasResin && gvm_.tiles.at(tileIndex).dropData.hasResin) {
    isViewLocked = true;
  }
}

void GameManager::UnlockForResin(int tileIndex, bool& isViewLocked) const {
  if (views_.DropViewAt(tileIndex).hasResin && !gvm_.tiles.at(tileIndex).dropData.hasResin) {
    isViewLocked = false;
  }
}

std::vector<int> GameManager::FixExplosionForDisco(BlastedPowerUpData& blast) const {
  const bool isDisco = blast.typeOfPowerUp == PowerUpType::DiscoBall;
  const auto hasSomethingToHit = [&](int tile) {
    // Where there is a view, it alone decides; the model and the grass are asked only for tiles
    // without one.
    if (const BoardViewState::Drop view = views_.DropViewAt(tile); view.exists) {
      return !isDisco || view.isValidForDiscoBlast;
    }
    return gvm_.IsValidForDiscoBlast(tile, gvm_.StoredDropType(tile)) || views_.HasGrassView(tile);
  };
  // Copied before the loop below blanks tiles, or a firework would lock only what it hits.
  const std::vector<int> toLock = isDisco ? std::vector<int>{} : blast.blastedTiles.Tiles();
  for (int& tile : blast.blastedTiles) {
    if (tile != kNoTile && !hasSomethingToHit(tile)) tile = kNoTile;
  }
  return toLock;
}

// The selection is added to, not replaced, and a tile with both resin in its view and ivy goes in
// twice.
std::vector<GameManager::DiscoTarget> GameManager::ClearDataForDiscoExplosion(
    const BlastedPowerUpData& blast, std::vector<int>& selectedDropsByDisco) {
  std::vector<DiscoTarget> targets;
  if (blast.typeOfPowerUp != PowerUpType::DiscoBall) return targets;
  for (const int tile : blast.blastedTiles.Tiles()) {
    const BoardViewState::Drop view = views_.DropViewAt(tile);
    if (view.hasResin) selectedDropsByDisco.push_back(tile);
    if (view.exists && gvm_.HasIvy(tile)) selectedDropsByDisco.push_back(tile);

    DropData& drop = gvm_.tiles.at(tile).dropData;
    const bool isCleared = !gvm_.DoesTileHaveAnyPowerUp(tile) && !drop.hasResin &&
                           !gvm_.HasIvy(tile) && !IsSpecialDrop(drop.dropType);
    // Only the type is reset; the drop's level keeps its old value.
    if (isCleared) drop.dropType = DropType::None;
    targets.push_back({tile, isCleared});
  }
  return targets;
}

}  // namespace mv::BasicMatch3
