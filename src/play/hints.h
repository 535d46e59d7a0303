// Shows an idle player a move: its drops glow, and the one to move nudges towards its place.
#pragma once

#include <vector>

#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class Hints : public LevelPart {
 public:
  /// How long the player is left to look before the first hint.
  static constexpr float kIdleSeconds = 1;

  using LevelPart::LevelPart;

  bool HasAnyHint() const;
  void ScheduleShowingHint(float delay = kIdleSeconds, bool cancelPreviousSchedule = true);
  /// Shows one if the player could act on it, and comes back until it is cancelled.
  void ShowNewHint();
  /// Ends the timer, and the hint on screen.
  void CancelHintShow();

  /// The drop to move comes first.
  const DropViews& HintDrops() const { return hintDrops_; }

 private:
  bool CanShowHint() const;
  void ShowBestMove();
  TweenHandle Glow(DropView& drop);

  DropViews hintDrops_;
  /// The timer, the glows and the nudge.
  std::vector<TweenHandle> tweens_;
};

}  // namespace mv::BasicMatch3
