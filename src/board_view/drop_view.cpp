// A drop's way through the pool, and its looks.
#include "board_view/drop_view.h"

#include "board/records/tile_data.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Sorting kDiscoSorting{Layer::DiscoLights, 9999};

// Accepts null because some drops lack some looks: a layered drop has no swap look, and a merge
// light exists on power-ups alone.
void Show(const Ref<Node>& node, bool isShown = true) {
  if (node) node->SetActive(isShown);
}
void Hide(const Ref<Node>& node) { Show(node, false); }
bool IsShown(const Ref<Node>& node) { return node && node->IsActiveSelf(); }

/// A look carries its sprite itself, a level object on its first child.
Sprite& SpriteOf(const Node& look) { return *look.GetInChildren<Sprite>(); }

}  // namespace

void DropView::Activate() {
  ResetForPool();
  ClearFade();
  HideLooks();
  discoLooks_.HideAll();
  Hide(mergeLight);
  SetForCollecting(MaskInteraction::VisibleInsideMask);
  // A drop that faded away, or was lifted off the board, must not come back that way.
  for (const Ref<Node>& look : {idleObject, swapObjecct, spawnerObject}) {
    if (look) SpriteOf(*look).color.Edit().a = 1;
  }
  for (const Ref<Node>& level : levelObjects) {
    SpriteOf(*level).color.Edit().a = 1;
    SpriteOf(*level).maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  // Deactivate leaves the node's tweens running, so they are ended here, before they can disturb
  // the new use.
  KillTweensOf(GetNode());
  isInUse_ = true;
  GetNode().SetActive(true);
  SetAlpha(1);
  sortGroup->SetEnabled(true);
  sortGroup->sorting = {Layer::Drops, tileIndex};
}

void DropView::Deactivate() {
  ResetForPool();
  sortGroup->SetEnabled(false);
  HideLevelObjects();
  isInUse_ = false;
  GetNode().SetActive(false);
}

void DropView::ResetForPool() {
  // These steps call back into this view. Left alive, one could show a level or allow hits on a
  // drop that is already back in the pool.
  for (const TweenHandle& step : {fireflyStep_, recoveryStep_, aftermathStep_}) step.Kill();
  ReleaseAttachedEffects();
  ReleaseDiscoGlow();
  // Special drops keep their level through the pool, so whoever takes one should set it with
  // SetDropLevel.
  if (!IsSpecialDrop(dropType)) dropLevel = kNoDropLevel;
  isBeingCollected = isLocked = canBeHit = willExplode = isMoving = hasResin = false;
  isBlastable = true;
  speed = kRestSpeed;
  Hide(dropTrailsOrangutan);
  Hide(resin);
  GetNode().SetLocalScale(1);
  GetNode().SetLocalRotation(0);
}

// A level below 1 is stored and the pictures stay as they are, so the end of the last hit can
// still play.
void DropView::SetDropLevel(int level) {
  dropLevel = level;
  if (level < 1) return;
  HideLevelObjects();
  if (Node* current = CurrentLevelObject()) {
    idleObject = current;
    current->SetActive(true);
    // The new level has a sprite of its own, which must take over the alpha last set.
    SetAlpha(alphaValue_);
  }
}

void DropView::ShowIdleState() {
  HideLooks();
  if (IsColorDrop()) canBeHit = true;
  if (Node* current = CurrentLevelObject()) {
    canBeHit = true;
    // Comes before the current level is shown, since it hides that one with the rest and stops
    // their animators.
    HideLevelObjects();
    current->SetActive(true);
    ReleaseAttachedEffects();
    SpriteOf(*current).color.Edit().a = 1;
  } else {
    Show(idleObject);
    SetAlpha(1);
  }
}

void DropView::ShowHintState() {
  ReleaseAttachedEffects();
  HideLooks();
  if (swapObjecct) {
    Show(swapObjecct);
  } else if (Node* current = CurrentLevelObject()) {
    current->SetActive(true);
    // The sprite to highlight changes with the level, so it is looked up at each hint.
    swapObjectSpriteRenderer = SpriteOf(*current);
  }
}

void DropView::ShowSpawnerState(bool forOrangutan) {
  ReleaseAttachedEffects();
  ClearFade();
  HideLooks();
  HideLevelObjects();
  // From level 2 up the drop shows its own level object. At level 1, or without layers, the
  // spawner look stands in.
  if (Node* current = CurrentLevelObject(); current && dropLevel >= 2) {
    current->SetActive(true);
    SpriteOf(*current).color.Edit().a = 1;
  } else {
    Show(spawnerObject);
    SetAlpha(1);
  }
  if (forOrangutan) SpriteOf(*spawnerObject).maskInteraction = MaskInteraction::None;
}

void DropView::SetAlpha(float alpha) {
  alphaValue_ = alpha;
  // At level 1 the spawner look is switched on first, so that ShownSprite picks it and the alpha
  // lands there.
  if (dropLevel == 1 && CurrentLevelObject()) Show(spawnerObject);
  if (Sprite* sprite = ShownSprite()) sprite->color.Edit().a = alpha;
}

void DropView::DoFade(float seconds, float alpha) {
  // The fade does not touch `alphaValue_`, so a later SetDropLevel applies the alpha from the last
  // SetAlpha, not the one faded to.
  if (Sprite* sprite = ShownSprite()) Tween(*sprite).Fade(alpha, seconds);
}

void DropView::ClearFade() {
  for (const Ref<Node>& look : {idleObject, swapObjecct, spawnerObject}) {
    if (look) KillTweensOf(SpriteOf(*look));
  }
  for (const Ref<Node>& level : levelObjects) KillTweensOf(SpriteOf(*level));
  StopLevelAnimators();
}

void DropView::SetAsResined() {
  hasResin = true;
  Show(resin);
}

void DropView::SetForCollecting(MaskInteraction interaction) {
  for (const Ref<Node>& look : {idleObject, swapObjecct, spawnerObject}) {
    if (look) SpriteOf(*look).maskInteraction = interaction;
  }
  // Being collected also ends the motion, which makes the drop count as still for
  // IsValidForDiscoBlast.
  isMoving = false;
}

void DropView::ResetPowerUp() {
  Show(idleObject);
  Hide(swapObjecct);
}

void DropView::StartDiscoBallTransform(DropType otherDropType) {
  BeginDiscoLook();
  Show(discoLooks_.transforming.For(otherDropType));
}

// Takes the same type as the StartDiscoBallTransform before it, because it hides the transforming
// look of that type and no other.
void DropView::StartDiscoBallBlastingIdle(DropType otherDropType) {
  BeginDiscoLook();
  Show(discoLooks_.blastingIdle.For(otherDropType));
  Hide(discoLooks_.transforming.For(otherDropType));
}

void DropView::StartDiscoDiscoCombo(char discoBallPos) {
  BeginDiscoLook();
  Node* look = discoLooks_.Combo(discoBallPos);
  // BeginDiscoLook has hidden the idle look, so an unknown side brings it back rather than leaving
  // the ball invisible.
  Show(look ? look : idleObject.Get());
}

void DropView::ResetDiscoBall() {
  HideLooks();
  discoLooks_.HideAll();
  Show(idleObject);
}

void DropView::BeginDiscoLook() {
  HideLooks();
  sortGroup->sorting = kDiscoSorting;
}

Node* DropView::CurrentLevelObject() const {
  // Level 0, a negative level and one above the number of level objects all give null. With three
  // objects, levels 1 to 3 map to indices 0 to 2.
  const bool exists = dropLevel >= 1 && dropLevel <= std::ssize(levelObjects);
  return exists ? levelObjects[dropLevel - 1].Get() : nullptr;
}

// For a layered drop this is the current level's sprite even if that is hidden, unless the spawner
// look is showing at level 1. For others it is the first look that is shown, or null if none is,
// so callers must test it.
Sprite* DropView::ShownSprite() const {
  if (Node* current = CurrentLevelObject()) {
    return &SpriteOf(dropLevel == 1 && IsShown(spawnerObject) ? *spawnerObject : *current);
  }
  for (const Ref<Node>& look : {idleObject, swapObjecct, spawnerObject}) {
    if (IsShown(look)) return &SpriteOf(*look);
  }
  return nullptr;
}

void DropView::ShowCurrentLevel() { Show(CurrentLevelObject()); }

void DropView::HideLevelObjects() {
  for (const Ref<Node>& level : levelObjects) Hide(level);
  StopLevelAnimators();
}

void DropView::HideLooks() {
  for (const Ref<Node>& look : {idleObject, swapObjecct, spawnerObject}) Hide(look);
}

// Switches the animators off without hiding anything, which lets ClearFade use it on a level that
// stays in view.
void DropView::StopLevelAnimators() {
  for (const Ref<Node>& level : levelObjects) {
    if (Animator* animator = level->Get<Animator>()) animator->SetEnabled(false);
  }
}

}  // namespace mv::BasicMatch3
