// Lets animations hold tiles. Nothing falls out of a held tile, into it or spawns on it, and the
// turn waits for it. Holds are counted, and nothing resets them: match each with one release.
#pragma once

#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class TileLocks : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// With `lockIfHasDrop`, only if a drop view is registered there.
  void LockTile(int tileIndex, bool lockIfHasDrop = false);
  void LockTile(const TileView& tileView, bool lockIfHasDrop = false);
  /// A free tile stays free.
  void UnlockTile(int tileIndex);
  void UnlockTile(const TileView& tileView);
  /// Locks the tile now and unlocks it `seconds` later.
  void HoldFor(float seconds, int tileIndex);

  /// These two pass over holes.
  void LockAllTiles();
  void UnlockAllTiles();

  bool IsLocked(int tileIndex) const;

  /// Appends `lockTiles` to `tileViews`.
  static void EvaluateLockTiles(const TileViews& lockTiles, TileViews& tileViews);
};

}  // namespace mv::BasicMatch3
