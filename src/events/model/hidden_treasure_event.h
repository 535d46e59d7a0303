// The hidden treasure: defeated rats drop gems, which fill three chests one after another. The
// gems of a level count once it is won; the popup of the last chest waits for the menu.
#pragma once

#include "foundation/records/game_event.h"

namespace mv {

struct HiddenTreasureEvent {
  static constexpr MVEventType kType = MVEventType::HiddenTreasure;
  /// Chests, filled one after another.
  static constexpr int kStages = 3;

  /// Its popup waits for the menu's next visit: its opening, or its last chest filled.
  bool canShowHiddenTreasure = false;

  bool IsPopupDue() const { return canShowHiddenTreasure; }
};

}  // namespace mv
