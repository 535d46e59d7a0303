// Turns the pointer into swaps, double taps and booster uses, and gives and takes the player's
// control.
#pragma once

#include <optional>

#include "board/rules/touch_helper.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class BoardInput : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Once the board's views stand.
  void Initialize();
  /// Throws before `Initialize`.
  TouchHelper& GetTouchHelper() { return touchHelper_.value(); }
  bool IsBoardInteractable() const { return touchHelper_ && touchHelper_->IsEnabled(); }
  /// The tile under the pointer, or `kNoTile`. Drags are measured from here.
  int TileUnderPointer();

  /// Acts on this tick's pointer. True if nothing else should happen in this tick.
  bool HandlePointer();
  /// Switches off the board and the booster buttons.
  void TakeControl();
  void GiveControl();

  /// Ends the drag: the rules are answering it.
  void DisableUserInteraction() { isSwapping = false; }
  /// Ends the drag, and forgets the tile it began on.
  void EnableUserInteraction();
  /// The present touch has closed a tutorial bubble, and starts no swap.
  void CancelTutorialClickToContinueSwapping() { fromTutorialTouch_ = true; }
  /// Every tick: a touch may end while the board takes no input.
  void WatchForRelease();

  /// A touch on the board has started a possible swap.
  bool isSwapping = false;

 private:
  bool HandlePaw();
  bool HandleBareHand();
  void FireByDoubleTap();
  bool IsFreshPress() const;
  Vec2 DragDirection() const;

  std::optional<TouchHelper> touchHelper_;
  bool fromTutorialTouch_ = false;
};

}  // namespace mv::BasicMatch3
