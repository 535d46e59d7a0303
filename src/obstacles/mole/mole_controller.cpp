/*
 * Sends moles that are out back into the ground when a move has passed without a hit on them.
 * OnPlayerMoved arms each mole and notes which ones lie under snow; a hit during the turn disarms
 * its mole; ApplyChanges then acts on those still armed.
 */
#include "obstacles/mole/mole_controller.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "engine/audio/sound_manager.h"
#include "obstacles/mole/mole_prefab.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"

namespace mv::BasicMatch3 {

void MoleController::OnPlayerMoved() {
  if (Board().createdMoles.IsEmpty()) return;
  hasPlayerMoved_ = true;
  molesUnderSnow_.clear();
  for (MolePrefab* mole : Board().createdMoles.All()) {
    mole->canChangeToIn = true;
    if (Model().HasSnow(mole->tileIndex)) molesUnderSnow_.push_back(mole->tileIndex);
  }
}

void MoleController::ApplyChanges() {
  if (!std::exchange(hasPlayerMoved_, false)) return;
  bool anyWentIn = false;
  for (MolePrefab* mole : Board().createdMoles.All()) {
    const int tile = mole->tileIndex;
    // Read and armed again before the checks below, so that a skipped mole also starts afresh.
    const bool wasLeftAlone = std::exchange(mole->canChangeToIn, true);
    if (!wasLeftAlone || mole->level != MolePrefab::kOut || mole->isLocked) continue;
    // Snow at either end of the turn spares the mole.
    if (Model().HasSnow(tile) || std::ranges::count(molesUnderSnow_, tile) > 0) continue;
    mole->PlayInAnimation();
    gsc.tileLocks.HoldFor(MolePrefab::kChangeSeconds, tile);
    anyWentIn = true;
  }
  if (!anyWentIn) return;
  gsc.locks.HoldFor(MolePrefab::kChangeSeconds, "MoleInAnim");
  Sounds().Play("mole_in");
}

}  // namespace mv::BasicMatch3
