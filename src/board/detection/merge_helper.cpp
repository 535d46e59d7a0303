// What a swap merges and matches. The areas of blasts are in hit_areas.cpp.

#include "board/detection/merge_helper.h"

#include <algorithm>

#include "board/detection/pattern_finder.h"
#include "board/model/game_view_model.h"

namespace mv::BasicMatch3 {
namespace {

/// The tiles that a swap has used so far: two merges and two matches at most.
class UsedTiles {
 public:
  void Add(std::span<const int> tiles) {
    for (const int tile : tiles) {
      // Gaps in a merge or match are -1 and are skipped. There is room for two merges of 16 tiles
      // and six tiles more; beyond that `at` throws.
      if (tile >= 0) tiles_.at(count_++) = tile;
    }
  }
  void Add(const MergedData& merge) {
    Add({&merge.parentTile, 1});
    Add(merge.mergedTiles);
  }
  std::span<const int> All() const { return {tiles_.data(), count_}; }

 private:
  std::array<int, 2 * 16 + 6> tiles_{};
  std::size_t count_ = 0;
};

}  // namespace

std::array<MergedData, 2> MergeHelper::GetMerges(const SwapData& swapData) const {
  const int touched = swapData.touchedTile;
  const int other = swapData.otherTile;
  std::array<MergedData, 2> merges;
  if (swapData.ContainsBlastedPowerUp()) {
    // The tile of the power-up makes no merge, so only the other swapped drop is tried: in a swap
    // of 12 and 13 with the power-up on 13, `dropTile` is 12.
    const int dropTile = touched == swapData.blastedPowerUp.parentTile ? other : touched;
    merges[0] = TryToMakeMerge(dropTile, {});
  } else {
    merges[0] = TryToMakeMerge(touched, {});
    merges[1] = TryToMakeMerge(other, merges[0]);
  }
  for (MergedData& merge : merges) merge.ChangePivot(touched, other);
  return merges;
}

MergedData MergeHelper::TryToMakeMerge(int tileIndex, const MergedData& earlier) const {
  if (tileIndex < 0 || !gvm_.IsIndexValidForMultipleBoard(tileIndex) ||
      gvm_.DoesTileHaveAnyPowerUp(tileIndex) || gvm_.IsDropObstacle(tileIndex)) {
    return {};
  }
  UsedTiles used;
  used.Add(earlier);
  const MergedData merge = patternFinder_.FindMatch(used.All()).merge;
  // The finder passes over a place only if its origin or all of its drops are excluded, so a find
  // can still share a drop with the earlier merge. Such a find is given up without a further
  // search.
  const bool sharesADrop =
      std::ranges::any_of(used.All(), [&](int tile) { return merge.Contains(tile); });
  return merge.typeOfMerge == MergeType::None || sharesADrop ? MergedData{} : merge;
}

MatchTiles MergeHelper::GetBlastedTiles(const SwapData& swapData) const {
  UsedTiles used;
  for (const MergedData& merge : swapData.merges) used.Add(merge);
  MatchTiles blasted;
  for (int pass = 0; pass < 2; ++pass) {
    const MatchTiles match = patternFinder_.FindMatch(used.All()).blastedTiles;
    used.Add(match);
    // Gaps in `match` only write -1 over -1 here: after a first match of three, slots 3 to 5 are
    // still free for the second.
    for (const int tile : match) blasted.Add(tile);
  }
  return blasted;
}

}  // namespace mv::BasicMatch3
