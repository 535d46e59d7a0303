/*
 * Shakes a tree and its leaves when it is hit, and ignores further hits for 0.65 s. SetData must
 * come first, because it makes the figure and the leaves that the other methods play.
 */
#include "obstacles/coconut_tree/coconut_tree.h"

#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kShakeSeconds = 0.65f;

}  // namespace

void CoconutTree::SetData(int columnCount) {
  tileArea_ = SquareBody::From(tileIndex, columnCount);
  figure_ = GetNode().Add<Skeleton>("creatures/coconut_tree");
  figure_->sorting = {Layer::Drops, tileIndex};
  figure_->maskInteraction = MaskInteraction::VisibleInsideMask;
  leafParticle_ = AddQuietParticles(GetNode(), "coconut_tree/leaves");
}

void CoconutTree::HandleHit() {
  if (isLocked) return;
  isLocked = true;
  // Only the layer changes, so the order by tile is still there when the timer puts the layer
  // back.
  figure_->sorting.Edit().layer = Layer::Animation;
  figure_->Play("Coconut_hit");
  leafParticle_->Play();
  Sounds().Play("coconut_tree_shake");
  After(kShakeSeconds, [this] {
    figure_->sorting.Edit().layer = Layer::Drops;
    isLocked = false;
  });
}

void CoconutTree::SetIdleAnimation() { figure_->Play("Coconut_idle"); }

}  // namespace mv::BasicMatch3
