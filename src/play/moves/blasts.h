// Plain matches, which pop, and larger shapes, which merge into a power-up. Their drops leave the
// model at once; the views live on until their animation returns them to the pool.
#pragma once

#include <span>

#include "board/detection/swap_data.h"
#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class Blasts : public LevelPart {
 public:
  using LevelPart::LevelPart;

  // These two give the seconds to wait. While a drop of the shape is not at rest they change
  // nothing and give 0, and the automatic search finds the shape again later.
  float BlastTiles(MatchTiles blastedTiles);
  float MergeTiles(const MergedData& mergeData);

  /// Called every tick; starts one match or merge that has formed by itself, every so often.
  void FindAutomatches();
  /// True means "not yet": a match was found and started, or the board may not be searched now.
  bool CheckAutoMatchesBeforeAttack();

  /// What a drop of this colour does, as it goes, to the obstacles on a tile beside it.
  void HitNeighbour(int tile, DropType color, bool lockBasketTiles = false);
  /// Null is ignored.
  void SendToPool(DropView* drop);

  /// Empties the tile in the model and in the views' registry. The view is the caller's to end.
  void ClearCell(int tile);
  /// Makes the view the tile's drop, in the model and in the registry.
  void FillCell(int tile, DropView& drop);
  /// The tile's drop is under resin or ivy, which takes a hit in its place.
  bool IsCovered(int tile) const;
  /// The view of a power-up that is about to form: idle, not blastable and not registered.
  DropView& CreateMergedDrop(MergeType type, int tile);

  /// How far the match sounds have climbed in this turn.
  int matchSoundCounter = 0;

 private:
  bool StartNextMatch();
  bool AreAtRest(std::span<const int> tiles) const;
  void TakeDrops(std::span<const int> tiles, DropViews& drops, TileViews& tileViews);
  void KeepWholeMatches(MatchTiles& tiles) const;
  void HitAround(int tile, DropType color);
  void HitAroundMerge(const MergedData& merge);
  TileSlots<15> CollectableTiles(const MergedData& merge) const;
  float FormPowerUp(const MergedData& merge);

  bool runMMHelper_ = true;
};

}  // namespace mv::BasicMatch3
