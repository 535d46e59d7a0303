// The fest, in one of its two kinds: the victory feast counts fish for the power-ups that the
// player merges, the firework fest counts the fireworks that go off. Three stages, each closed by
// a chest, and the progress of each stage is kept until the stage is complete.
#pragma once

#include "foundation/records/game_event.h"

namespace mv {

struct VictoryFeastEvent {
  static constexpr MVEventType kType = MVEventType::VictoryOrFireworkFest;
  /// The values of `feastOrFireworkKind`.
  static constexpr int kVictoryFeast = 0;
  static constexpr int kFireworkFest = 1;
  /// Stages, each with its chest; the fest is over once the last is won.
  static constexpr int kStages = 3;

  /// Which kind of fest runs this week, set as the week starts it.
  int feastOrFireworkKind = kVictoryFeast;
  /// Its opening popup, and the popup of its end, wait for the menu's next visit.
  bool canShowVictoryFeastEvent = false, canShowVictoryFeastEndPopup = false;

  bool IsPopupDue() const { return canShowVictoryFeastEvent || canShowVictoryFeastEndPopup; }
};

}  // namespace mv
