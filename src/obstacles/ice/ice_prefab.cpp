/*
 * Keeps a block's sprites in step with its level and captive. A hit hides the block, and while
 * layers remain a delayed redraw picks the new look and shows it again.
 */
#include "obstacles/ice/ice_prefab.h"

#include "foundation/sorting_layers.h"
#include "obstacles/ice/ice_looks.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kRedrawDelay = 0.2f;
constexpr float kLockSeconds = 0.4f;

}  // namespace

void IcePrefab::SetData(const IceData& data) {
  level = data.level;
  dropData = data.dropData;
  containsButterfly = data.containsButterfly;
  GetNode().Add<SortingGroup>().sorting = {Layer::Drops, tileIndex};
  block_ = GetNode().AddChild("Block");
  Redraw();
}

void IcePrefab::HandleHit() {
  if (!TakeLayer()) return;
  block_->SetActive(false);
  // The last layer leaves the block hidden and books no redraw or unlock.
  if (level == 0) return;
  After(kRedrawDelay, [this] { Redraw(); });
  UnlockAfter(kLockSeconds);
}

// If even the empty look is not found for this level, the previous number stays.
void IcePrefab::Redraw() {
  // Ice round a drop that has no frozen look still shows how thick it is.
  spriteIndex = FindIceLook(level, containsButterfly, dropData.dropType)
                    .value_or(FindIceLook(level, false, DropType::None).value_or(spriteIndex));
  ShowIceLook(*block_, spriteIndex);
  block_->SetActive(true);
}

}  // namespace mv::BasicMatch3
