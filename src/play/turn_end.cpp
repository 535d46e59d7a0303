/*
 * Polls the board after a move through two passes that are limited in rate, and starts waiting
 * steps one at a time. SchedulePasses arms the passes; RunStepPass tries the steps in a fixed
 * order, and the closing pass decides how the turn goes on. There is no queue: a step that cannot
 * start now is found again by a later pass, from the state of the locks, the focus mask and the
 * collectors. After a step starts, canCheckMoving is false for a moment, which also keeps new
 * closing passes from being scheduled.
 */
#include "play/turn_end.h"

#include "battle/health_manager.h"
#include "battle/hero/hero_attacks.h"
#include "battle/rats/rat_attacks.h"
#include "battle/zone_position_manager.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/board_camera.h"
#include "play/board_input.h"
#include "play/board_shuffle.h"
#include "play/boosters/pre_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/hints.h"
#include "play/moves/blasts.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kPassDelay = 0.13f;
/// How long the board is held while a step gets under way.
constexpr float kStepStartSeconds = 0.2f;

constexpr float kLeavesBurstSeconds = 1;
constexpr float kNoLeavesSeconds = 0.001f;
constexpr float kZoneMoveSeconds = 1;
constexpr float kZoneChangeSeconds = 1.2f;

constexpr float kFocusDelay = 0.5f;
constexpr float kFocusFadeSeconds = 0.14f;
constexpr Color kFocusMaskColor = kWhite.WithAlpha(0.7f);
constexpr float kFullGauge = 0.99f;

}  // namespace

// Each flag merges the ticks of 0.13 seconds into one pass and is released just before that pass
// runs. Since the board may change during the delay, the passes test it again themselves.
void TurnEnd::SchedulePasses() {
  if (canCheckSupports_ && !Hud().IsAnyPopupActive()) {
    canCheckSupports_ = false;
    After(kPassDelay, [this] {
      canCheckSupports_ = true;
      RunStepPass();
    });
  }
  // The step pass above lacks these two conditions, so it goes on after CheckLevelSuccess has
  // disabled touch, while this one does not.
  if (canCheckAllAnimationsStopped_ && canCheckMoving &&
      !gsc.input.GetTouchHelper().IsAlwaysDisabled()) {
    canCheckAllAnimationsStopped_ = false;
    After(kPassDelay, [this] {
      canCheckAllAnimationsStopped_ = true;
      RunClosingPass();
    });
  }
}

void TurnEnd::RunStepPass() {
  if (!gsc.locks.AllAnimationsStopped() || Hud().IsAnyPopupActive()) return;
  // A pass that comes while the hold is on skips StartNextStep, so no second step starts on top of
  // the first.
  if (canCheckMoving && !StartNextStep()) return;
  canCheckMoving = false;
  After(kStepStartSeconds, [this] { canCheckMoving = true; });
}

// The order is the rule of the turn: the first step that starts ends the search. Leaves and moles
// change only if the first four had nothing to start, and the rats strike only in a pass in which
// the hero does not.
bool TurnEnd::StartNextStep() {
  if (TryDelayedBoosters() || TryTutorialStep() || TryCollectors() || TryBoardChange()) return true;
  ApplyLeavesAndMoles();
  return TryHeroAttack() || TryRatAttacks();
}

bool TurnEnd::TryDelayedBoosters() {
  if (Model().levelData.delayCountPregameBoosters < 1 || !gsc.preGameBoosters.IsThrowDue())
    return false;
  gsc.preGameBoosters.ThrowPreGameBoosters();
  return true;
}

bool TurnEnd::TryTutorialStep() {
  TutorialController& tutorial = *gsc.tutorialController;
  // What fell into place since the step was shown may have taken what it asks for.
  if (!tutorial.HasTutorial() || (tutorial.IsTutorialActive() && !tutorial.LeaveOutStepOnShow())) {
    return false;
  }
  LeavesController& leaves = gsc.obstacles.leaves;
  // Pending changes go in before the step is shown, so that it appears on the board as it will
  // stay.
  if (leaves.hasChanges) leaves.ApplyChanges();
  gsc.obstacles.moles.ApplyChanges();
  if (!tutorial.ShowCurrentTutorial()) return false;
  leaves.canSpreadNextTurn = true;
  gsc.hints.CancelHintShow();
  return true;
}

bool TurnEnd::TryCollectors() {
  // CheckAutoMatchesBeforeAttack is asked last, when a collector could otherwise act. If it
  // returns true, the collector waits for another pass.
  if (!IsFocusFree() || !IsCollectorWaiting() || gsc.blasts.CheckAutoMatchesBeforeAttack())
    return false;
  DropCollection& collectors = gsc.collectors;
  if (collectors.IsSnowWaitingForRemove()) {
    collectors.TryToRemoveSnow();
  } else if (collectors.IsOrangutanWaitingForAttack()) {
    collectors.ThrowOrangutanPowerUps();
  } else {
    // IsCollectorWaiting held above, so with no snow and no orangutan waiting it must be a cannon,
    // and rats are alive.
    collectors.FireCannons();
  }
  return true;
}

bool TurnEnd::TryBoardChange() {
  if (!BoardWillChange() || !RatsAreAlive() || !IsEverythingAtRest() ||
      gsc.collectors.IsSnowWaitingForRemove()) {
    return false;
  }
  willChangeBoard = true;
  gsc.locks.DisableUpdating();
  gsc.input.isSwapping = false;
  gsc.input.TakeControl();

  // The explosion has to be the left operand. With the two swapped, it would not be called at all
  // when createdLeaves is empty.
  const bool leavesBurst =
      gsc.obstacles.ExplodeAllLeavesAtBoard() && !Board().createdLeaves.IsEmpty();
  if (leavesBurst) gsc.obstacles.leaves.canSpreadNextTurn = false;
  // With leaves bursting, the camera leaves after 1 second, arrives at 2, and the board is
  // released at 2.2. Without them these times are 0.001, 1.001 and 1.201.
  const float delay = leavesBurst ? kLeavesBurstSeconds : kNoLeavesSeconds;

  Model().ChangeBoard();
  gsc.collectors.HideOrangutanTexts();
  gsc.camera.MoveToCurrentZone(kZoneMoveSeconds).Delay(delay).OnComplete([this] {
    OnZoneReached();
  });
  // Runs 0.2 seconds after the camera's arrival, when OnZoneReached is done. Until then
  // willChangeBoard keeps ResumePlay from shuffling or giving control back. EnableUpdating ends
  // the hold taken at the start of the change.
  After(delay + kZoneChangeSeconds, [this] {
    if (!gsc.hints.HasAnyHint()) gsc.shuffle.ShuffleBoard();
    willChangeBoard = false;
    gsc.locks.EnableUpdating();
  });
  return true;
}

void TurnEnd::OnZoneReached() {
  gsc.camera.ShowOrHideOtherBoardOwlEggs(false);
  // Closes the count of the zone just left: with 14 hits, the list gains a 14 and the total starts
  // again from 0.
  Hud().boardHitList.push_back(std::exchange(Hud().boardTotalHits, 0));
  gsc.obstacles.leaves.canSpreadNextTurn = true;
  gsc.camera.CameraAnimationStopped();
  // The rats stand on a canvas, which has yet to follow the camera's last step.
  RefitCanvases();
  gsc.collectors.TryToShowOrangutanTexts();
  gsc.collectors.UpdateCannonTargetZones();
  // Rebuilt only now that the camera has stopped and the canvases have been refitted.
  ZonePositionManager::Instance().Clear();
  ZonePositionManager::Instance().Initialize();
}

void TurnEnd::ApplyLeavesAndMoles() {
  if (!IsStageClear()) return;
  if (gsc.obstacles.leaves.hasChanges) gsc.obstacles.leaves.ApplyChanges();
  gsc.obstacles.moles.ApplyChanges();
}

// A pending board change puts the attack off, since TryBoardChange has to start first.
bool TurnEnd::TryHeroAttack() {
  const bool isDue = Hud().CanHeroAttack() && gsc.locks.AllAnimationsStoppedForCatControl() &&
                     IsStageClear() && gsc.hero.HasAvaliableTileForCatAttack() &&
                     !gsc.tutorialController->IsTutorialActive();
  if (!isDue || gsc.blasts.CheckAutoMatchesBeforeAttack() || BoardWillChange() || !RatsAreAlive())
    return false;
  FocusOnHeroAttack(kFocusDelay);
  return true;
}

void TurnEnd::FocusOnHeroAttack(float delay) {
  // Raised before the delay and lowered only after Attack, so that the counter covers the whole
  // wait, 0.64 seconds for a delay of 0.5, and leaves no gap before the attack.
  gsc.locks.IncreaseAnimationCounter("focusmask");
  Image& mask = *gsc.focusMask;
  mask.color = Color{0, 0, 0, 0};
  // Active from the start, though still transparent, so IsFocusFree is false during the delay too.
  mask.GetNode().SetActive(true);
  Tween(mask).Color(kFocusMaskColor, kFocusFadeSeconds).Delay(delay).OnComplete([this] {
    Hud().Attack();
    gsc.locks.DecreaseAnimationCounter("focusmask");
  });
}

bool TurnEnd::TryRatAttacks() {
  if (!IsRatAttackPending() || !IsStageClear() || gsc.blasts.CheckAutoMatchesBeforeAttack())
    return false;
  if (BoardWillChange() || !gsc.locks.AllAnimationsStoppedForPopups()) return false;
  Hud().TryRatsAttack();
  return true;
}

// ResumePlay asks this as well, and holds back control while it is true.
bool TurnEnd::IsRatAttackPending() const {
  return Hud().HasAnyRatWillAttack() && gsc.rats.HasAvaliableTileForRatAttack() && IsFocusFree() &&
         !gsc.tutorialController->IsTutorialActive();
}

bool TurnEnd::IsHeroAboutToStrike() const {
  // A gauge of 0.995 counts as full, one of 0.98 does not.
  return Hud().GetGaugeValue() >= kFullGauge && gsc.hero.HasAvaliableTileForCatAttack();
}

bool TurnEnd::IsFocusFree() const { return !gsc.focusMask->GetNode().IsActiveInHierarchy(); }

bool TurnEnd::IsStageClear() const {
  return IsFocusFree() && !gsc.shuffle.IsShuffling() && !gsc.collectors.IsSnowWaitingForRemove();
}

bool TurnEnd::IsCollectorWaiting() const {
  const DropCollection& collectors = gsc.collectors;
  // Cannons wait only while rats are alive; snow and orangutans count even after the last rat is
  // dead.
  return !gsc.shuffle.IsShuffling() &&
         (collectors.IsSnowWaitingForRemove() || collectors.IsOrangutanWaitingForAttack() ||
          (collectors.IsCannonWaitingForAttack() && RatsAreAlive()));
}

bool TurnEnd::IsEverythingAtRest() const {
  return gsc.locks.AllAnimationsStoppedForPopups() && gsc.locks.AllAnimationsStopped();
}

bool TurnEnd::BoardWillChange() const { return Model().isMultiboard && Board().BoardWillChange(); }

bool TurnEnd::RatsAreAlive() const { return !gsc.hm.allRatsDead; }

}  // namespace mv::BasicMatch3
