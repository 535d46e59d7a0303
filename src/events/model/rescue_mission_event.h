// The rescue mission: levels won in a row, with checkpoints on the way. A lost level falls back to
// the last checkpoint.
#pragma once

#include "foundation/records/game_event.h"

namespace mv {

// TODO(events): starting it, winning in it, and its screens.
struct RescueMissionEvent {
  static constexpr MVEventType kType = MVEventType::RescueMission;

  /// It is running, and has come some way since its last checkpoint.
  static bool HasProgressToLose();
  /// Falls back to the last checkpoint. It must be running.
  static void Lose();

  /// Its opening popup waits for the menu's next visit.
  bool canShowRescueMission = false;

  bool IsPopupDue() const { return canShowRescueMission; }
};

}  // namespace mv
