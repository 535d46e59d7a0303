/*
 * Plays a mole's clips and keeps its level and lock in step with them. A hit brings it out or
 * drives it off, and PlayInAnimation raises the level again. Each clip is drawn in front of the
 * drops and then falls back to the tile's own order, which is why tileIndex must be set before
 * SetData.
 */
#include "obstacles/mole/mole_prefab.h"

#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

/// The moment at which a mole that was driven off dives into the ground.
constexpr float kDiveDelay = 0.34f;

}  // namespace

void MolePrefab::SetData(int startLevel) {
  level = startLevel;
  figure_ = GetNode().Add<Skeleton>("creatures/mole");
  figure_->maskInteraction = MaskInteraction::VisibleInsideMask;
  figure_->mixTime = 0;
  figure_->Play(RestClip(), Loop::Yes);
  ChangeSortingLayerToDrop();
  dirt_ = AddQuietParticles(GetNode(), "mole/dirt");
}

void MolePrefab::HandleHit() {
  if (!TakeLayer()) return;
  canChangeToIn = false;
  dirt_->Play();
  // The level is already lowered: 2 has become 1, and the mole comes out. From 1 it becomes 0, and
  // the lock is then never lifted.
  if (level == kOut) {
    Act("Out");
    Sounds().Play("mole_out");
    UnlockAfter(kChangeSeconds);
  } else {
    Act("Destroy");
    Sounds().Play("mole_digging");
    After(kDiveDelay, [this] { dirt_->Play(); });
  }
}

void MolePrefab::PlayInAnimation() {
  if (isLocked || level == kIn) return;
  // Set before Act, which queues the rest clip of the current level.
  level = kIn;
  isLocked = true;
  Act("In");
  UnlockAfter(kChangeSeconds);
}

void MolePrefab::SetIdleAnimation() { Act("Idle"); }

void MolePrefab::Act(std::string_view clip) {
  figure_->sorting = {Layer::Animation, 0};
  figure_->Play(clip).OnComplete(*this, [this] { ChangeSortingLayerToDrop(); });
  if (level > 0) figure_->Queue(RestClip(), Loop::Yes);
}

void MolePrefab::ChangeSortingLayerToDrop() { figure_->sorting = {Layer::Drops, tileIndex}; }

}  // namespace mv::BasicMatch3
