// The geometry of a move: what a swap merges and matches, and which tiles a power-up, a combo or
// the hero's bomb hits. It changes nothing on the board. Tiles are board indexes, and -1 is none.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "board/detection/swap_data.h"

namespace mv::BasicMatch3 {

class GameViewModel;
class PatternFinder;

/// Whether the tile shows a drop that no animation has claimed. An empty function says yes to all.
using HasFreeDropView = std::function<bool(int tileIndex)>;

class MergeHelper {
 public:
  /// Only remembers the two, which may still be under construction.
  MergeHelper(const GameViewModel& gvm, const PatternFinder& patternFinder)
      : gvm_(gvm), patternFinder_(patternFinder) {}

  // A swap. The two drops have already changed places in the model.

  /// Up to two merges, each with its parent on a swapped tile. Set `blastedPowerUp` first: a swap
  /// that fires a power-up has one merge at most.
  std::array<MergedData, 2> GetMerges(const SwapData& swapData) const;
  /// Up to two plain matches beside `swapData.merges`, so set those first.
  MatchTiles GetBlastedTiles(const SwapData& swapData) const;
  /// The power-up on `otherTile`, or else on `touchedTile`; of type `None` if neither holds one.
  /// The last two arguments matter to a disco ball only.
  BlastedPowerUpData GetBlastedPowerUpData(const SwapData& swapData,
                                           std::span<const DropType> excludedTypes = {},
                                           const HasFreeDropView& hasFreeDropView = {}) const;
  /// The area lies around `otherTile` and leaves out both swapped tiles.
  ComboData GetComboData(const SwapData& swapData) const;

  // Other blasts.

  /// What the power-up on this tile would hit by itself.
  std::vector<int> GetPowerUpHitTiles(int powerUpTile) const;
  /// The hero's bomb, for hero levels 1 to 4, without the tile it lands on.
  AreaTiles GetBlastedTilesForNorwegianByLevel(int powerUpTile, int level) const;
  /// The type of the drop on `otherTileIndex`. For -1, the most frequent colour of the zone that is
  /// not excluded, or `None`.
  DropType GetDropTypeCanDiscoBallBlast(int otherTileIndex,
                                        std::span<const DropType> excludedTypes = {}) const;

  /// The tile so many columns to the right and rows up; negative counts go left and down. Gives -1
  /// if either end is outside the zone, or if the far one is a hole with no obstacle in it.
  int GetAffectedTile(int tileIndex, int right, int up) const;

 private:
  /// Searches the whole window: the tile only decides whether a search is made.
  MergedData TryToMakeMerge(int tileIndex, const MergedData& earlier) const;

  const GameViewModel& gvm_;
  const PatternFinder& patternFinder_;
};

}  // namespace mv::BasicMatch3
