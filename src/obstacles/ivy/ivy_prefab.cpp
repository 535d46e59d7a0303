#include "obstacles/ivy/ivy_prefab.h"

#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

/// Over every drop: their order is their tile's index.
constexpr Sorting kSorting{Layer::Drops, 9000};

}  // namespace

void IvyPrefab::OnCreate() {
  sprite_ = GetNode().Add<Sprite>();
  sprite_->sorting = kSorting;
  sprite_->maskInteraction = MaskInteraction::VisibleInsideMask;
}

void IvyPrefab::SetData() {
  isLocked = false;
  sprite_->SetPicture(level == 2 ? "ivy/double" : "ivy/single");
  EnableSprite();
}

void IvyPrefab::HandleHit() {
  if (TakeLayer()) DisableSprite();
}

}  // namespace mv::BasicMatch3
