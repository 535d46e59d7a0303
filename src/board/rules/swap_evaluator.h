// Works out what exchanging two drops would set off.
#pragma once

#include <span>

#include "board/detection/swap_data.h"

namespace mv::BasicMatch3 {

class BoardViewState;

class SwapEvaluator {
 public:
  SwapEvaluator(GameViewModel& gvm, const BoardViewState& views) : gvm_(gvm), views_(views) {}

  /// Makes the swap on trial, and leaves the model as it was.
  SwapData Evaluate(int touchedTile, int otherTile);

  /// Exchanges the drop types only: each tile keeps its level and resin.
  void SwapDrops(int firstTileIndex, int secondTileIndex);

  /// For two tiles whose drops have already changed places.
  SwapData GetSwapData(int touchedTile, int otherTile) const;
  /// Fills in the merges and the plain matches, with no tile in both.
  void GetMergesAndMatches(SwapData& swapData) const;
  /// The blast of the swap's power-up. A disco ball by itself takes none of `excludedTypes`.
  BlastedPowerUpData GetBlastedPowerUpData(const SwapData& swapData,
                                           std::span<const DropType> excludedTypes = {}) const;

 private:
  GameViewModel& gvm_;
  const BoardViewState& views_;
};

}  // namespace mv::BasicMatch3
