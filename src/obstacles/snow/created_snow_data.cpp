/*
 * Passes a collector's progress on to the sign, and marks a full area as ready to melt.
 */
#include "obstacles/snow/created_snow_data.h"

#include "engine/scene/node.h"
#include "obstacles/snow/snow_sign_prefab.h"

namespace mv::BasicMatch3 {

Node& CreatedSnowData::Target() const { return *signPrefab->dropImage; }

void CreatedSnowData::DisplayRemaining() {
  // With a target of 20 and 8 visibly collected, the sign shows 12.
  signPrefab->DisplayRemaining(targetCount - visibleCollectedCount);
}

void CreatedSnowData::ShowFull() {
  // SnowController::TryToRemove does not melt the area before this is set.
  canRemove = true;
  signPrefab->ShowSheckMark();
  for (const auto& [tile, patch] : area) patch.finishedEffect->SetActive(true);
}

}  // namespace mv::BasicMatch3
