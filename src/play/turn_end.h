// What happens once a move has come to rest. One pass lets everything that is waiting take its
// turn, from the tutorial to the rats; a second then declares the win, offers more moves, shuffles,
// or gives control back.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class TurnEnd : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// For each tick in which all animations have stopped.
  void SchedulePasses();

  /// Starts the win, once, when the rats are dead and the last flight has landed.
  bool CheckLevelSuccess();
  /// The player has bought more moves. Whoever counts them up releases the hold that this takes.
  void OnPlayOn();
  /// After every change of the move count. With `pulse` the number swells for a moment.
  void UpdateHUD(bool pulse = false);

  /// The gauge is full and the hero has a target.
  bool IsHeroAboutToStrike() const;
  /// Darkens the board and then lets the hero attack.
  void FocusOnHeroAttack(float delay);
  /// The board is not darkened for an attack.
  bool IsFocusFree() const;

  /// A rat's time has come, and nothing stands in the way of its attack.
  bool IsRatAttackPending() const;
  /// Does nothing unless one is due and the board is quiet.
  void TryToPlaySpecialRatAnimation();

  /// Gravity, spawning and automatic matches may run. False while a step is starting.
  bool canCheckMoving = true;
  /// The level has been won.
  bool successScreenFirstTime = false;
  /// The camera is on its way to the next zone.
  bool willChangeBoard = false;

 private:
  void RunStepPass();
  // Each of these is true if it has started something.
  bool StartNextStep();
  bool TryDelayedBoosters();
  bool TryTutorialStep();
  bool TryCollectors();
  bool TryBoardChange();
  bool TryHeroAttack();
  bool TryRatAttacks();
  void ApplyLeavesAndMoles();
  void OnZoneReached();

  void RunClosingPass();
  bool IsOutOfMoves() const;
  void OfferMoreMoves();
  void ResumePlay();
  bool NeedsShuffle() const;
  void GiveControlBack();

  /// No hero attack, shuffle or full snow patch comes first.
  bool IsStageClear() const;
  bool IsCollectorWaiting() const;
  /// The flights to the rats have landed too.
  bool IsEverythingAtRest() const;
  bool BoardWillChange() const;
  bool RatsAreAlive() const;

  bool canCheckSupports_ = true;
  bool canCheckAllAnimationsStopped_ = true;
  TweenHandle fewMovesWarning_;
};

}  // namespace mv::BasicMatch3
