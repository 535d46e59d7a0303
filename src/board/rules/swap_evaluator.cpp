/*
 * Tries an exchange of two drops on the model itself and reports what it gives: a plain move, a
 * combo, the blast of one power-up, merges or matches. Evaluate swaps, asks GetSwapData and swaps
 * back, so the detection helpers read the board as it would stand after the move. GetSwapData
 * returns early for a plain move or a combo, while a single blast is gathered together with the
 * merges and matches.
 */
#include "board/rules/swap_evaluator.h"

#include <algorithm>

#include "board/detection/merge_helper.h"
#include "board/model/game_view_model.h"
#include "board/rules/board_view_state.h"

namespace mv::BasicMatch3 {
namespace {

/// The drops that a disco ball takes neither merge nor match.
void YieldToDiscoBall(SwapData& swapData) {
  const AreaTiles& taken = swapData.blastedPowerUp.blastedTiles;
  for (MergedData& merge : swapData.merges) {
    // A merge whose parent tile is taken loses all its tiles. Other merges lose just the taken
    // ones, which turn into kNoTile.
    if (taken.Contains(merge.parentTile)) merge.mergedTiles.Clear();
    std::ranges::replace_if(
        merge.mergedTiles, [&](int tile) { return taken.Contains(tile); }, kNoTile);
  }
  swapData.ClearBlastedTiles();
}

}  // namespace

SwapData SwapEvaluator::Evaluate(int touchedTile, int otherTile) {
  SwapDrops(touchedTile, otherTile);
  const SwapData swapData = GetSwapData(touchedTile, otherTile);
  // A swap is its own inverse, and a pair with a tile off the board is left alone both times.
  SwapDrops(touchedTile, otherTile);
  return swapData;
}

void SwapEvaluator::SwapDrops(int firstTileIndex, int secondTileIndex) {
  if (!gvm_.IsOnBoard(firstTileIndex) || !gvm_.IsOnBoard(secondTileIndex)) return;
  std::swap(gvm_.tiles[firstTileIndex].dropData.dropType,
            gvm_.tiles[secondTileIndex].dropData.dropType);
}

SwapData SwapEvaluator::GetSwapData(int touchedTile, int otherTile) const {
  SwapData swapData{.touchedTile = touchedTile, .otherTile = otherTile};
  // The drops have already changed places, so an empty touched tile means that its drop went into
  // an empty one.
  if (gvm_.GetTileDropType(otherTile) != DropType::None &&
      gvm_.GetTileDropType(touchedTile) == DropType::None) {
    swapData.canMoveSingleDrop = true;
    return swapData;
  }

  const int powerUps =
      gvm_.DoesTileHaveAnyPowerUp(touchedTile) + gvm_.DoesTileHaveAnyPowerUp(otherTile);
  if (powerUps == 2) {
    swapData.combo = gvm_.GetMergeHelper().GetComboData(swapData);
    // Two power-ups that make no combo go on below, like a single one.
    if (swapData.ContainsCombo()) return swapData;
  }
  if (powerUps > 0) {
    const BlastedPowerUpData blast = GetBlastedPowerUpData(swapData);
    // Against an obstacle the disco ball gets no blast, but merges and matches are still looked
    // for.
    const bool hasNoColorToTake =
        blast.typeOfPowerUp == PowerUpType::DiscoBall &&
        (gvm_.IsDropObstacle(touchedTile) || gvm_.IsDropObstacle(otherTile));
    if (!hasNoColorToTake) swapData.blastedPowerUp = blast;
  }

  GetMergesAndMatches(swapData);
  if (swapData.blastedPowerUp.typeOfPowerUp == PowerUpType::DiscoBall) YieldToDiscoBall(swapData);
  return swapData;
}

void SwapEvaluator::GetMergesAndMatches(SwapData& swapData) const {
  const MergeHelper& mergeHelper = gvm_.GetMergeHelper();
  swapData.merges = mergeHelper.GetMerges(swapData);
  swapData.blastedTiles = mergeHelper.GetBlastedTiles(swapData);
  for (const MergedData& merge : swapData.merges) {
    if (merge.typeOfMerge == MergeType::None) continue;
    std::ranges::replace_if(
        swapData.blastedTiles, [&](int tile) { return merge.Contains(tile); }, kNoTile);
  }
}

BlastedPowerUpData SwapEvaluator::GetBlastedPowerUpData(
    const SwapData& swapData, std::span<const DropType> excludedTypes) const {
  const auto hasFreeDropView = [this](int tile) {
    const BoardViewState::Drop view = views_.DropViewAt(tile);
    return view.exists && !view.isLocked;
  };
  return gvm_.GetMergeHelper().GetBlastedPowerUpData(swapData, excludedTypes, hasFreeDropView);
}

}  // namespace mv::BasicMatch3
