/*
 * Draws a tile's grass at its current level and takes one layer off per accepted hit, changing the
 * picture slightly later and unlocking only while grass is left.
 */
#include "obstacles/grass/grass_prefab.h"

#include <fmt/core.h>

#include "engine/render/sprite.h"
#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kLockSeconds = 0.4f;
/// Taller grass leans over its neighbours.
constexpr int kOrderPerLevel = 65;

}  // namespace

void GrassPrefab::SetData(int grassLevel) {
  level = grassLevel;
  sprite_ = GetNode().Add<Sprite>();
  sprite_->maskInteraction = MaskInteraction::VisibleInsideMask;
  sprite_->flipX = tileIndex % 2 == 1;
  Redraw();
}

void GrassPrefab::HandleHit() {
  if (!TakeLayer()) return;
  After(kRedrawDelay, [this] { Redraw(); });
  if (level > 0) UnlockAfter(kLockSeconds);
}

void GrassPrefab::Redraw() {
  sprite_->SetPicture(level > 0 ? fmt::format("grass/turf_{}", level) : "");
  // Tile 10 at level 2 gets 10 + 2 * 65 = 140, above the 75 of the same tile at level 1.
  sprite_->sorting = {Layer::Grass, tileIndex + level * kOrderPerLevel};
}

}  // namespace mv::BasicMatch3
