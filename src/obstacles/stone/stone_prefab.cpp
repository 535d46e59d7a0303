/*
 * Shows a stone by its level, and on a hit hides the sprite for a moment while an effect stands in
 * for it. The sprite is made in OnCreate, before SetData can draw on it.
 */
#include "obstacles/stone/stone_prefab.h"

#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kLockSeconds = 0.25f;
/// Until then the effect shows the stone.
constexpr float kRedrawDelay = 0.33333334f;

}  // namespace

void StonePrefab::OnCreate() {
  spriteRenderer = GetNode().AddChild("Sprite").Add<Sprite>();
  ChangeSortingOrder({Layer::Drops, 1}, MaskInteraction::VisibleInsideMask);
}

void StonePrefab::SetData(int stoneLevel) {
  level = stoneLevel;
  spriteRenderer->SetPicture(level == 1 ? "stone/cracked" : "stone/whole");
}

void StonePrefab::HandleHit(bool isDart) {
  // The lock is lifted before TakeLayer is asked, which is how a dart gets through.
  if (isDart) isLocked = false;
  if (!TakeLayer()) return;
  SetData(level);
  spriteRenderer->SetEnabled(false);
  UnlockAfter(kLockSeconds);
  // The level is read when the delay ends, so a stone that has reached 0 by then stays hidden.
  After(kRedrawDelay, [this] { spriteRenderer->SetEnabled(level > 0); });
}

void StonePrefab::ChangeSortingOrder(Sorting sorting, MaskInteraction mask) {
  spriteRenderer->sorting = sorting;
  spriteRenderer->maskInteraction = mask;
}

}  // namespace mv::BasicMatch3
