// The acorn streak: the levels won in a row while it runs. The streak goes into the boosters that
// the next level throws in as it starts, and a level that is lost after the throw loses it.
#pragma once

#include "foundation/records/game_event.h"

namespace mv {

struct AcornStreakEvent {
  static constexpr MVEventType kType = MVEventType::Streak;
  /// Wins past this add nothing.
  static constexpr int kLongestStreak = 3;

  /// Its opening popup waits for the menu's next visit. Raised as the week starts it.
  bool canShowAcornEvent = false;

  bool IsPopupDue() const { return canShowAcornEvent; }
};

}  // namespace mv
