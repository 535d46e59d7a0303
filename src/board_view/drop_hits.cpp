// The drops that come in layers: how fireflies, cheese and disco flowers take a hit.
#include <span>

#include "board_view/drop_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kFireflyIdleSeconds = 2.3333333f;
constexpr float kFireflyHitSeconds = 0.35f;
constexpr float kCheeseChangeDelay = 0.16f;
constexpr float kCheeseHitSeconds = 0.35f;
constexpr float kFlowerHitSeconds = 0.84f;
constexpr float kFlowerExplosionSeconds = 3;

struct ScaleStep {
  Vec2 scale;
  float seconds;
  float delay;
};
// Each delay counts from the hit, not from the end of the step before: here the steps run from 0
// to 0.06 s, 0.06 to 0.09 s and 0.1 to 0.116 s.
constexpr ScaleStep kLastCheeseSquash[] = {
    {{1.05f, 0.98f}, 0.06f, 0}, {{1.06f, 1.06f}, 0.03f, 0.06f}, {{1, 1}, 0.016f, 0.1f}};
constexpr ScaleStep kCheeseSquash[] = {
    {{1.05f, 0.95f}, 0.06f, 0}, {{0.95f, 1.02f}, 0.06f, 0.06f}, {{1, 1}, 0.03f, 0.13f}};
constexpr ScaleStep kCheeseWobble[] = {
    {{0.95f, 1.05f}, 0.1f, 0}, {{1.05f, 0.95f}, 0.1f, 0.1f}, {{1, 1}, 0.13f, 0.2f}};

void Squash(Node& node, std::span<const ScaleStep> steps) {
  for (const ScaleStep& step : steps) {
    node.Tween(node).Scale(step.scale, step.seconds).Delay(step.delay);
  }
}

int FireflyCount(DropType type) { return type == DropType::Firefly4 ? 3 : 1; }

void Return(Ref<Node>& effect) {
  // The reference is emptied as the effect is handed over, so a second call finds null and cannot
  // give the same effect back twice.
  if (effect) Pool().DeactivateAnimationObject(std::exchange(effect, {}));
}

}  // namespace

void DropView::ShowFireflyIdle() {
  // The idle play belongs to the last layer, and to a moment when no hit is being played out.
  if (!IsFirefly(dropType) || dropLevel != 1 || !canBeHit) return;
  EndFireflySteps();
  idleEffect_ = Pool().GetFireflyIdle(FireflyCount(dropType));
  idleEffect_->SetPosition(GetNode().Position());
  idleEffect_->SetLocalScale(1);
  idleEffect_->SetParent(GetNode());
  HideLevelObjects();
  fireflyStep_ = After(kFireflyIdleSeconds, [this] { HideFireflyIdle(); });
}

void DropView::HideFireflyIdle() {
  EndFireflySteps();
  ShowCurrentLevel();
}

void DropView::HandleHit() {
  // The exchange closes the drop to further hits until a timer in its handler opens it again, so
  // two hits in quick succession take off one layer.
  if (!std::exchange(canBeHit, false) || dropLevel < 1) return;
  if (IsFirefly(dropType)) HitFirefly();
  if (dropType == DropType::Cheese) HitCheese();
  if (IsDiscoFlower(dropType)) HitDiscoFlower();
}

void DropView::HitFirefly() {
  EndFireflySteps();
  HideLevelObjects();
  // Asks for the explosion of the layer being lost, so it must come before `dropLevel` goes down.
  AttachExplosion(Pool().GetFireflyExplosion(FireflyCount(dropType), dropLevel));
  if (SortingGroup* group = explosion_ ? explosion_->Get<SortingGroup>() : nullptr) {
    group->sorting.Edit().order = tileIndex;
  }
  --dropLevel;
  fireflyStep_ = After(kFireflyHitSeconds, [this] {
    Return(explosion_);
    if (dropLevel < 1) return;
    ShowCurrentLevel();
    // Has to be set before ShowFireflyIdle, which does nothing while the drop cannot be hit.
    canBeHit = true;
    ShowFireflyIdle();
  });
}

void DropView::HitCheese() {
  recoveryStep_.Kill();
  if (--dropLevel == 0) return Squash(*levelObjects[0], kLastCheeseSquash);

  const auto showOnly = [this](int index) -> Node& {
    HideLevelObjects();
    levelObjects[index]->SetActive(true);
    return *levelObjects[index];
  };
  // Index 1 is the look of level 2, the layer just lost. It is squashed first, and after 0.16 s
  // the look of level 1 takes its place, well before hits count again at 0.35 s.
  Squash(showOnly(1), kCheeseSquash);
  aftermathStep_ = After(kCheeseChangeDelay, [showOnly] { Squash(showOnly(0), kCheeseWobble); });
  recoveryStep_ = After(kCheeseHitSeconds, [this] {
    if (dropLevel > 0) canBeHit = true;
  });
}

void DropView::HitDiscoFlower() {
  recoveryStep_.Kill();
  aftermathStep_.Kill();
  // An explosion stays for 3 s but the flower can be hit again after 0.84 s, so the last one may
  // still be out. Its timer is killed above, or it would take the new explosion away early.
  Return(explosion_);
  HideLevelObjects();
  const bool hasDisco = dropType == DropType::DiscoFlower;
  AttachExplosion(Pool().GetDiscoFlowerExplosion(dropLevel, hasDisco));
  --dropLevel;
  recoveryStep_ = After(kFlowerHitSeconds, [this] {
    if (dropLevel < 1) return;
    ShowCurrentLevel();
    canBeHit = true;
  });
  aftermathStep_ = After(kFlowerExplosionSeconds, [this] { Return(explosion_); });
}

// Overwrites `explosion_` without returning what it held, so callers release the old one first. A
// null explosion is accepted.
void DropView::AttachExplosion(Ref<Node> explosion) {
  explosion_ = explosion;
  if (!explosion) return;
  explosion->SetPosition(GetNode().Position());
  explosion->SetLocalScale(1);
}

void DropView::EndFireflySteps() {
  fireflyStep_.Kill();
  ReleaseAttachedEffects();
}

void DropView::ReleaseAttachedEffects() {
  Return(idleEffect_);
  Return(explosion_);
}

void DropView::ReleaseDiscoGlow() { Return(glowForDiscoFirework); }

}  // namespace mv::BasicMatch3
