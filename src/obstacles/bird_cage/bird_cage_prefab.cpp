/*
 * Keeps one cage's level, lock and timers, and shows the frame that matches the level. SetData
 * comes first; HandleHit then takes levels off, and the bird's idle play is borrowed from the pool
 * and given back. Whenever the level or the borrowed play changes, ShowLevel has to follow.
 */
#include "obstacles/bird_cage/bird_cage_prefab.h"

#include "obstacles/bird_cage/bird_cage_looks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kLockSeconds = 0.3f;
constexpr float kFirstIdleDelay = 0.32f;
constexpr float kIdleSeconds = 1.3333334f;
constexpr Vec2 kJolt{0.14f, -0.14f};

}  // namespace

void BirdCagePrefab::SetData(int startLevel, bool hasBird, DropType color) {
  level = startLevel;
  containsBird = hasBird;
  dropType = color;
  GetNode().Add<SortingGroup>().sorting = {Layer::Drops, tileIndex};
  if (containsBird) level1BirdImage_ = AddCagedBird(GetNode(), color);
  for (int look = 1; look <= level; ++look)
    levels_.emplace_back(AddCageFrame(GetNode(), look, color));
  ShowLevel();
  canPlayIdleAnimation = level == 1 && containsBird;
}

void BirdCagePrefab::HandleHit(bool forDart) {
  if (!forDart && (isLocked || level < 1)) return;
  // A dart can hit during the lock; without this the earlier timer would end the new lock too
  // soon.
  unlock_.Kill();
  firstIdle_.Kill();
  canPlayIdleAnimation = false;
  RemoveIdleAnimation();
  isLocked = true;
  level = std::max(level - 1, 0);
  ShowLevel();
  // A broken cage stays locked, since no unlock is scheduled.
  if (level == 0) return;

  Tween(*levels_[level - 1]).PunchScale(kJolt, kLockSeconds);
  unlock_ = UnlockAfter(kLockSeconds);
  if (level == 1 && containsBird)
    firstIdle_ = After(kFirstIdleDelay, [this] { SetIdleAnimation(); });
}

void BirdCagePrefab::SetIdleAnimation() {
  RemoveIdleAnimation();
  canPlayIdleAnimation = false;
  idleAnimation_ = Pool().GetBirdCageIdlePrefab();
  idleAnimation_->SetPosition(GetNode().Position() + kCageIdleOffset);
  idleAnimation_->Require<BirdCageIdleAnimation>().ChangeColor(dropType);
  // Runs once idleAnimation_ is set, so that the resting bird is hidden while the borrowed one
  // plays.
  ShowLevel();
  idleEnd_ = After(kIdleSeconds, [this] {
    RemoveIdleAnimation();
    ShowLevel();
    canPlayIdleAnimation = level == 1 && containsBird;
  });
}

void BirdCagePrefab::RemoveIdleAnimation() {
  idleEnd_.Kill();
  Pool().DeactivateAnimationObject(std::exchange(idleAnimation_, {}));
}

void BirdCagePrefab::ShowLevel() {
  for (int i = 0; i < std::ssize(levels_); ++i) levels_[i]->SetActive(i + 1 == level);
  if (level1BirdImage_) level1BirdImage_->SetActive(level == 1 && !idleAnimation_);
}

}  // namespace mv::BasicMatch3
