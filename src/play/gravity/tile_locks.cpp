/*
 * Keeps a count of holds in the model's tiles, so that overlapping locks from different callers
 * can end in any order.
 */
#include "play/gravity/tile_locks.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"

namespace mv::BasicMatch3 {

void TileLocks::LockTile(int tileIndex, bool lockIfHasDrop) {
  if (lockIfHasDrop && !Board().GetDropViewByTileIndex(tileIndex)) return;
  ++Model().tiles.at(tileIndex).lockLevel;
}

void TileLocks::LockTile(const TileView& tileView, bool lockIfHasDrop) {
  LockTile(tileView.tileIndex, lockIfHasDrop);
}

void TileLocks::UnlockTile(int tileIndex) {
  // Stops at zero; a negative count would swallow the next lock.
  if (int& holds = Model().tiles.at(tileIndex).lockLevel; holds > 0) --holds;
}

void TileLocks::UnlockTile(const TileView& tileView) { UnlockTile(tileView.tileIndex); }

void TileLocks::HoldFor(float seconds, int tileIndex) {
  // With holds of 0.5 and 0.2 seconds begun together, the tile comes free after 0.5.
  LockTile(tileIndex);
  After(seconds, [this, tileIndex] { UnlockTile(tileIndex); });
}

void TileLocks::LockAllTiles() {
  for (int tile = 0; tile < Model().TileCount(); ++tile) {
    if (Model().IsNormalTile(tile)) LockTile(tile);
  }
}

void TileLocks::UnlockAllTiles() {
  for (int tile = 0; tile < Model().TileCount(); ++tile) {
    if (Model().IsNormalTile(tile)) UnlockTile(tile);
  }
}

bool TileLocks::IsLocked(int tileIndex) const {
  const GameViewModel& model = Model();
  // The board test comes first because `[]` does not check the index, whereas `at` in the calls
  // above throws.
  return model.IsOnBoard(tileIndex) && model.tiles[tileIndex].lockLevel > 0;
}

void TileLocks::EvaluateLockTiles(const TileViews& lockTiles, TileViews& tileViews) {
  tileViews.insert(tileViews.end(), lockTiles.begin(), lockTiles.end());
}

}  // namespace mv::BasicMatch3
