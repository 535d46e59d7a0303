// The rules of one level as the play loop sees them: the board, the moves, the rats, the swap that
// the player is making, and what a blast does to the model.
//
// The level scene loads the record (board/records/level_loader.h), builds this from it, and sets
// the delegates.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "board/model/game_view_model.h"
#include "board/rules/hud_data.h"
#include "board/rules/swap_evaluator.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace mv::BasicMatch3 {

class GameManager : public Referable {
 public:
  /// The tiles to which a tutorial step confines a swap, or null. An empty list allows none.
  using ActiveTiles = const std::vector<int>*;

  /// `level` is 0 for a test level. `views` must outlive this, and is not asked during the call.
  /// `boughtMoves` come on top of the level's own. Throws `LevelError` if the record is not fit
  /// for play.
  GameManager(LevelData levelData, int level, const BoardViewState& views, int boughtMoves = 0);

  GameViewModel& GetViewModel() { return gvm_; }
  const GameViewModel& GetViewModel() const { return gvm_; }

  // Swaps. The model stays as it is until the play loop commits one with `SwapDrops`.

  /// The player has pressed on this tile.
  void StartPossibleSwap(int firstTileIndex);
  void CancelPossibleSwap() { touchedTile_ = kNoTile; }
  /// The player is dragging; the answer comes through the delegates, with input switched off.
  void TrySwapping(Vec2 swapDirection, ActiveTiles activeTiles = nullptr);
  /// The paw never bounces: where it cannot go, input is just switched on again.
  void TrySwappingByPaw(Vec2 swapDirection, ActiveTiles activeTiles = nullptr);
  void SwapDrops(int firstTileIndex, int secondTileIndex) {
    swaps.SwapDrops(firstTileIndex, secondTileIndex);
  }

  // Moves.

  void DecreaseMoveCount();
  void IncreaseMoveCount() { SetMovesCount(hudData.movesCount + 1); }
  /// Books playing on, and adds the first of its five moves; the HUD counts up the other four.
  /// The first of the moves that playing on buys; the others are given one by one as they land.
  void Add5Moves();
  /// How many times this level has been played on.
  int GetPlayOnCount() const { return extraMovesUsedCount_; }
  /// Nothing on the board can be played any more, and the level goes the way of one out of moves.
  void SpendAllMoves() { SetMovesCount(0); }
  bool HasMovesFinished() const { return hudData.movesCount == 0; }
  bool CanMakeMove() const { return hudData.movesCount > 0; }

  // The show after a win.

  static PowerUpType ConvertToPowerUpType(DropType dropType) { return ToPowerUpType(dropType); }
  /// The little stars that firing this drop earns.
  static int GetStarCountForPowerUp(DropType dropType);
  /// The little stars that star 2 or 3 holds; -1 for any other.
  int GetStarCapacity(int star) const;
  bool IsTileEligibleForTransformingIntoPowerUp(int tileIndex) const;
  /// In random order.
  std::vector<int> GetEligibleTilesForTransformingIntoPowerUps() const;

  // Rats.

  bool HasAliveRatByType(RatType ratType) const;
  int GetRemainingRatsHealth() const;

  // Tiles.

  /// Leaves the drop's level as it is.
  void SetDropAs(int tileIndex, DropType dropType) {
    if (gvm_.IsOnBoard(tileIndex)) gvm_.tiles[tileIndex].dropData.dropType = dropType;
  }
  /// An open cell that waits for a drop.
  bool ShouldBeFilled(int tileIndex) const {
    return gvm_.DoesTileHavePowerUp(tileIndex, DropType::None);
  }
  /// An open spawner, or the way out of a portal that still has drops coming.
  bool IsTileSpawner(int tileIndex) const {
    if (gvm_.DoesTileHaveObstacle(tileIndex)) return false;
    return gvm_.tiles[tileIndex].isSpawner ||
           (portalEntries_[tileIndex] != kNoTile && IsPortalFed(tileIndex));
  }
  DropType GetTileDropType(int tileIndex) const { return gvm_.GetTileDropType(tileIndex); }
  bool DoesTileHaveDrop(int tileIndex) const { return gvm_.DoesTileHaveDrop(tileIndex); }
  bool DoesTileHaveObstacle(int tileIndex) const { return gvm_.DoesTileHaveObstacle(tileIndex); }
  bool DoesTileHaveAnyPowerUp(int tileIndex) const {
    return gvm_.DoesTileHaveAnyPowerUp(tileIndex);
  }
  bool DoesTileHavePowerUp(int tileIndex, DropType dropType) const {
    return gvm_.DoesTileHavePowerUp(tileIndex, dropType);
  }
  void CreateSpreadingLeaf(int tileIndex) { gvm_.CreateSpreadingLeaf(tileIndex); }
  /// Given the lock of the tile's drop view: sets it if both the view and the model carry resin.
  void LockForResin(int tileIndex, bool& isViewLocked) const;
  /// Clears it if the view still shows resin that the model has lost.
  void UnlockForResin(int tileIndex, bool& isViewLocked) const;

  // Blasts.

  BlastedPowerUpData GetBlastedPowerUpData(const SwapData& swapData,
                                           std::span<const DropType> excludedTypes = {}) const {
    return swaps.GetBlastedPowerUpData(swapData, excludedTypes);
  }
  /// Takes the tiles with nothing to hit out of any power-up's blast. Gives the tiles to lock for
  /// it: a firework's whole area as it was, and none for a disco ball.
  std::vector<int> FixExplosionForDisco(BlastedPowerUpData& blast) const;

  struct DiscoTarget {
    int tileIndex;
    /// Its drop has left the model; the caller unregisters the view after taking it.
    bool isCleared;
  };
  /// Takes a disco ball's plain drops off the board, and gives every tile it hits, to be locked.
  /// Those held by resin or ivy stay, and are added to `selectedDropsByDisco`. Does nothing for a
  /// firework.
  std::vector<DiscoTarget> ClearDataForDiscoExplosion(const BlastedPowerUpData& blast,
                                                      std::vector<int>& selectedDropsByDisco);

  /// Hears every swap that could be tried, also one that sets nothing off and must bounce back.
  Delegate<const SwapData&> possibleLegalSwapDelegate;
  Delegate<const SwapData&> swapByPawDelegate;
  /// Hears a drag towards something that cannot be swapped.
  Delegate<int, Vec2> illegalSwapDelegate;
  Delegate<> disableUserInteractionDelegate;
  Delegate<> enableUserInteractionDelegate;

  /// The moves left, after every change.
  Signal<int> movesChanged;
  /// How many times this level has been played on, counting the one that has just begun.
  Signal<int> playedOn;

 private:
  /// Switches input off, and on again if the touched tile may not move after all.
  bool BeginSwap(Vec2 direction, ActiveTiles activeTiles);
  std::optional<SwapData> EvaluateDrag(Vec2 direction, ActiveTiles activeTiles);
  void SetMovesCount(int movesCount);
  bool IsPortalFed(int outTile) const;

  const BoardViewState& views_;
  GameViewModel gvm_;
  /// For each tile, the way in to the portal that comes out there.
  std::vector<int> portalEntries_;
  mutable std::vector<int> portalsBeingAsked_;
  int touchedTile_ = kNoTile;
  int extraMovesUsedCount_ = 0;

 public:
  const int currentLevel;
  HudData hudData{.rats = gvm_.levelData.rats};
  SwapEvaluator swaps{gvm_, views_};
};

}  // namespace mv::BasicMatch3
