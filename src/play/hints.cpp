/*
 * Runs a repeating timer that shows a possible move and takes it away again. Each round clears the
 * last hint, shows a move if the player could act on it, and books the next round either way.
 * Every tween started is kept in `tweens_` and each glowing drop in `hintDrops_`, so that one
 * cancel can undo everything.
 */
#include "play/hints.h"

#include "battle/health_manager.h"
#include "board/detection/pattern_finder.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/render/sprite.h"
#include "foundation/records/booster.h"
#include "foundation/sorting_layers.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kRepeatSeconds = 2.4f;
constexpr float kPulseSeconds = 0.3f;
// An even number, so that each yoyo ends where it began: 4 passes of 0.3 seconds take 1.2, half of
// the 2.4 between hints.
constexpr int kPulsePasses = 4;
constexpr float kGlowAmount = 0.3f;
constexpr float kNudge = 0.1f;
constexpr Sorting kLifted{Layer::Animation, 11};
constexpr Sorting kAtRest{Layer::Drops, 1};

void SetGlow(const DropView& drop, float amount) {
  if (!drop.swapObjectSpriteRenderer) return;
  drop.swapObjectSpriteRenderer->material =
      amount > 0 ? Material{Material::Kind::Glow, amount} : Material{};
}

Callback ShowIdle(Ref<DropView> drop) {
  return [drop] {
    if (drop) drop->ShowIdleState();
  };
}

}  // namespace

bool Hints::HasAnyHint() const {
  return Model().GetPatternFinder().FindHint().parentTileIndex >= 0;
}

void Hints::ScheduleShowingHint(float delay, bool cancelPreviousSchedule) {
  if (cancelPreviousSchedule) CancelHintShow();
  tweens_.push_back(After(delay, [this] { ShowNewHint(); }));
}

void Hints::ShowNewHint() {
  CancelHintShow();
  if (CanShowHint()) ShowBestMove();
  // Cancelling here would take down the hint that was just shown.
  ScheduleShowingHint(kRepeatSeconds, false);
}

void Hints::CancelHintShow() {
  for (const TweenHandle& tween : std::exchange(tweens_, {})) tween.Kill();
  for (const Ref<DropView>& drop : std::exchange(hintDrops_, {})) {
    if (!drop) continue;
    // The glow goes even from a drop that is back in the pool, or it could still glow when used
    // again.
    SetGlow(*drop, 0);
    // Something else has taken it over, and would never end if its tweens were killed.
    if (!drop->IsInUse() || drop->isMoving) continue;
    drop->sortGroup->sorting = kAtRest;
    KillTweensOf(drop->GetNode());
    drop->GetNode().SetLocalScale(1);
    // A nudge that is cut short leaves the drop off its place.
    Board().AlignDropViewInsideTileView(drop->tileIndex);
    drop->ShowIdleState();
  }
}

bool Hints::CanShowHint() const {
  return gsc.locks.CanUpdate() && gsc.input.IsBoardInteractable() &&
         gsc.locks.AllAnimationsStopped() && Hud().activeBoosterType == BoosterType::None &&
         !gsc.hm.allRatsDead && Rules().CanMakeMove() && !gsc.isCheatActive &&
         !gsc.tutorialController->IsTutorialActive() && !gsc.collectors.IsSnowWaitingForRemove();
}

void Hints::ShowBestMove() {
  const HintData hint = Model().GetPatternFinder().FindHint();
  const auto dropIn = [&](int cell) {
    // Hints count cells within the list of valid tiles, not tiles of the board; a negative one
    // stands for none.
    return cell < 0 ? nullptr : Board().GetDropViewByTileIndex(Model().currentValidIndexList[cell]);
  };
  DropView* parent = dropIn(hint.parentTileIndex);
  if (!parent) return;

  parent->sortGroup->sorting = kLifted;
  // Glowing the parent first puts it at the head of `hintDrops_`.
  Glow(*parent);
  for (const int cell : hint.childrenIndexes) {
    if (DropView* child = dropIn(cell)) Glow(*child).OnComplete(ShowIdle(child));
  }
  Node& node = parent->GetNode();
  tweens_.push_back(Tween(node)
                        .Move(node.Position() + hint.swapHintDirection * kNudge, kPulseSeconds)
                        .Loops(kPulsePasses, LoopType::Yoyo)
                        .OnComplete(ShowIdle(parent)));
}

TweenHandle Hints::Glow(DropView& drop) {
  hintDrops_.emplace_back(drop);
  drop.ShowHintState();
  const auto apply = [view = Ref(drop)](float amount) {
    if (view) SetGlow(*view, amount);
  };
  // The caller gets a handle to the same tween that is kept for cancelling.
  return tweens_.emplace_back(
      TweenValue(0, kGlowAmount, kPulseSeconds, apply).Loops(kPulsePasses, LoopType::Yoyo));
}

}  // namespace mv::BasicMatch3
