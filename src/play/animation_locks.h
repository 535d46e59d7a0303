// Counts the reasons for which the turn must wait, and the holds that freeze the board.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

enum class LockList {
  /// Holds back the player's input and the end of the turn.
  InteractionControl,
  /// Holds back the win, the out-of-moves offer, a change of board and the rats' attacks.
  Popups,
  /// Holds back the hero's attack.
  CatControl,
};

class AnimationLocks : public LevelPart {
 public:
  struct Entry {
    std::string reason;
    LockList named;
    /// While tutorial steps remain, every reason holds back the input, whatever list it names.
    LockList entered;
  };

  using LevelPart::LevelPart;

  /// A reason added twice is removed twice.
  void IncreaseAnimationCounter(std::string reason, LockList list = LockList::InteractionControl);
  /// Does nothing if the reason is not held.
  void DecreaseAnimationCounter(std::string_view reason,
                                LockList list = LockList::InteractionControl);
  /// Adds the reason now and removes it `seconds` later.
  void HoldFor(float seconds, std::string reason, LockList list = LockList::InteractionControl);

  /// No reason holds back the input, no tile is locked or waits for a spawn, and no drop moves.
  bool AllAnimationsStopped() const;
  bool AllAnimationsStoppedForPopups() const { return IsEmpty(LockList::Popups); }
  bool AllAnimationsStoppedForCatControl() const { return IsEmpty(LockList::CatControl); }

  /// Freezes gravity, spawning, matching and input until as many `EnableUpdating` calls are made.
  void DisableUpdating();
  void EnableUpdating();
  /// False from the start of the level until the first hold is released.
  bool CanUpdate() const { return canEnableUpdate_; }

  /// Oldest first.
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  bool IsEmpty(LockList list) const;

  std::vector<Entry> entries_;
  int updateEnabler_ = 0;
  bool canEnableUpdate_ = false;
};

}  // namespace mv::BasicMatch3
