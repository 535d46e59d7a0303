/*
 * Freezes a tile together with its drop and later lets both go. Pin and Release work as a pair,
 * and both accept a null drop, in which case only the tile is affected.
 */
#include "obstacles/ivy/drop_holder_rules.h"

#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "play/game_scene_controller.h"
#include "play/gravity/gravity.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/power_ups.h"

namespace mv::BasicMatch3 {

void DropHolderRules::Pin(int tile, DropView* drop) const {
  gsc.tileLocks.LockTile(tile);
  if (!drop) return;
  drop->isLocked = true;
  gsc.gravity.Abandon(*drop);
  // Tweens end before the scale and place are reset, since one still running would overwrite them.
  KillTweensOf(drop->GetNode());
  drop->GetNode().SetLocalScale(1);
  Board().AlignDropViewInsideTileView(tile);
}

void DropHolderRules::Release(int tile, DropView* drop) const {
  std::erase(gsc.powerUps.selectedDropsByDisco, tile);
  gsc.tileLocks.UnlockTile(tile);
  if (drop) drop->isLocked = false;
}

}  // namespace mv::BasicMatch3
