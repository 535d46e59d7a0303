// The turn's closing pass: the win, the end of the moves, the shuffle, or the next move.
#include "backend/analytics/brontel_event_manager.h"
#include "battle/hero/hero_attacks.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "hud/popups/level_ending.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "hud/tutorial/tutorial_controller.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "platform/platform.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/board_shuffle.h"
#include "play/game_scene_controller.h"
#include "play/gravity/spawning.h"
#include "play/hints.h"
#include "play/level_start.h"
#include "play/moves/blasts.h"
#include "play/moves/move_handling.h"
#include "play/moves/power_ups.h"
#include "play/success_sequence.h"
#include "play/turn_end.h"

namespace mv::BasicMatch3 {
namespace {

// Seconds between finding the moves used up and testing again whether to open the offer.
constexpr float kOutOfMovesDelay = 0.05f;
constexpr float kFewMovesDelay = 1;
constexpr int kFewMoves = 5;
// Takes the place of kFewMoves once extraMovesBuyCount is not zero, so four moves left bring the
// warning before a purchase but not after one.
constexpr int kFewBoughtMoves = 2;

}  // namespace

// Picks one outcome by priority: win, offer, then resume. As long as something still moves,
// control is taken from the player, even if a popup is open. A pass that finds nothing to do
// simply ends, and a later one tests everything afresh.
void TurnEnd::RunClosingPass() {
  if (!gsc.locks.AllAnimationsStopped()) {
    gsc.input.isSwapping = false;
    gsc.input.TakeControl();
    return;
  }
  if (Hud().IsAnyPopupActive()) return;

  // The snow test has to stay first, because CheckLevelSuccess starts the win as it answers. Snow
  // that is still to be removed puts the win off to a later pass.
  if (!gsc.collectors.IsSnowWaitingForRemove() && CheckLevelSuccess()) {
    gsc.tutorialController->HideCurrentTutorial();
    gsc.tutorialController->RemoveSteps();
  } else if (IsOutOfMoves() && Hud().popupController->canShowOutOfMovesPopup) {
    OfferMoreMoves();
  } else if (!gsc.input.IsBoardInteractable() && !gsc.isCheatActive && !IsHeroAboutToStrike()) {
    ResumePlay();
  }
}

// Tests and starts the win in one call, so it must not be used as a mere query. Later calls return
// false through successScreenFirstTime.
bool TurnEnd::CheckLevelSuccess() {
  if (RatsAreAlive() || successScreenFirstTime || !IsEverythingAtRest()) return false;
  KillTweensOf(*gsc.focusMask);
  gsc.focusMask->GetNode().SetActive(false);
  // SchedulePasses looks at this state and schedules no more closing passes once it is set.
  gsc.input.GetTouchHelper().AlwaysDisable();
  gsc.input.isSwapping = false;
  // Set before either branch runs, so that a call that comes back here out of one of them finds
  // the win already started.
  successScreenFirstTime = true;
  if (GeneralHelper::Instance().isLevelEditor) {
    gsc.success.ReturnToEditor();
    return true;
  }

  gsc.success.ShowLevelSuccessStory();
  gsc.gameEventController->LevelSuccess();
  gsc.questManager->WinLevel(Model().levelData.levelType);
  PlayerDataManager::Instance().hasWonLastGame = true;
  return true;
}

bool TurnEnd::IsOutOfMoves() const {
  return Rules().HasMovesFinished() && RatsAreAlive() && gsc.locks.AllAnimationsStoppedForPopups();
}

void TurnEnd::OfferMoreMoves() {
  // Cleared at once, so that passes within the delay do not start a second offer. The delayed call
  // sets it again if it shows nothing; otherwise OnPlayOn does so after a purchase.
  Hud().popupController->canShowOutOfMovesPopup = false;
  // An attack that is still to come may yet win the level.
  const bool isAttackWaiting =
      IsCollectorWaiting() ||
      (Hud().CanHeroAttack() && gsc.hero.HasAvaliableTileForCatAttack() && IsFocusFree());
  // isAttackWaiting keeps its value from before the delay, while the other conditions are tested
  // anew when the delay is over.
  After(kOutOfMovesDelay, [this, isAttackWaiting] {
    if (!isAttackWaiting && IsOutOfMoves() && gsc.locks.AllAnimationsStopped() &&
        !Hud().IsAnyPopupActive() && !gsc.collectors.IsSnowWaitingForRemoveEndGame()) {
      // Moves bought for a board that nothing can be played on would only bring the offer back.
      if (gsc.shuffle.IsBoardClosed()) return Hud().popupController->Flow<LevelEnding>().Lose();
      Hud().popupController->ShowOutOfMovesPopup();
    } else {
      // Lets the next closing pass try again, for example once the waiting attack is done.
      Hud().popupController->canShowOutOfMovesPopup = true;
    }
  });
}

// Each early return leaves the board without control until a later pass gets further. The order
// matters: shuffling comes before the tutorial test, so a board without a hint is shuffled even
// during a tutorial step.
void TurnEnd::ResumePlay() {
  if (willChangeBoard || IsCollectorWaiting()) return;
  if (IsRatAttackPending() && !gsc.shuffle.IsShuffling()) return;
  if (NeedsShuffle()) return gsc.shuffle.ShuffleBoard();
  if (gsc.tutorialController->IsTutorialActive()) return;

  // The animation takes this pass for itself. Its flag is cleared only when it really starts, and
  // control comes back in a later pass.
  if (gsc.moves.canPlaySpecialRatAnimation) {
    TryToPlaySpecialRatAnimation();
  } else if (RatsAreAlive() && !Rules().HasMovesFinished() && !BoardWillChange()) {
    GiveControlBack();
  }
}

bool TurnEnd::NeedsShuffle() const {
  return RatsAreAlive() && gsc.locks.CanUpdate() && !gsc.shuffle.IsShuffling() &&
         !gsc.obstacles.isBasketMoving && !gsc.collectors.IsSnowWaitingForRemove() &&
         !gsc.hints.HasAnyHint() && gsc.spawning.AllSpawnersHaveDrop();
}

void TurnEnd::TryToPlaySpecialRatAnimation() {
  if (!gsc.moves.canPlaySpecialRatAnimation || !IsEverythingAtRest()) return;
  gsc.moves.canPlaySpecialRatAnimation = false;
  Hud().PlaySpecialRatAnimation();
}

// Resets what was gathered during the turn, so that the next one starts with empty disco lists and
// the first match sound.
void TurnEnd::GiveControlBack() {
  gsc.input.GiveControl();
  gsc.powerUps.catchedDropsByDisco.clear();
  gsc.powerUps.selectedDropsByDisco.clear();
  gsc.blasts.matchSoundCounter = 0;
  gsc.obstacles.leaves.canSpreadNextTurn = true;
  Board().MarkLeavesAsSpreadable();
  gsc.hints.ScheduleShowingHint();
}

void TurnEnd::OnPlayOn() {
  gsc.locks.DisableUpdating();
  Rules().Add5Moves();
  BrontelEventManager::Instance().isExtraMovesUsed = true;
  // The offer can then come again when the bought moves run out too.
  Hud().popupController->canShowOutOfMovesPopup = true;
}

void TurnEnd::UpdateHUD(bool pulse) {
  Hud().SetMovesCount(Rules().hudData.movesCount, pulse);
  const int limit =
      PlayerDataManager::Instance().extraMovesBuyCount != 0 ? kFewBoughtMoves : kFewMoves;
  // Each change restarts the wait. Two changes 0.4 seconds apart give one check, a second after
  // the later one, which reads the count as it is by then.
  fewMovesWarning_.Kill();
  fewMovesWarning_ = After(kFewMovesDelay, [this, limit] {
    const int moves = Rules().hudData.movesCount;
    if (moves > 0 && moves <= limit && !Hud().CanHeroAttack())
      Hud().topBar->heroPanel->AnimateRemaining5Moves();
  });
}

}  // namespace mv::BasicMatch3
