// The rescue mission: levels won in a row, with checkpoints on the way. A lost level falls back to
// the last checkpoint.
#pragma once

#include "foundation/records/game_event.h"

namespace mv {

struct RescueMissionEvent {
  static constexpr MVEventType kType = MVEventType::RescueMission;
  /// The stored count of the level scene: each start takes one off and each win adds one back, so
  /// that below 1 the last level played was not won, whether it was lost, quit or killed.
  static constexpr char kRescueCountKey[] = "RescueCount";

  /// It is running, and has come some way since its last checkpoint.
  static bool HasProgressToLose();
  /// Falls back to the last checkpoint. It must be running.
  static void Lose();
  /// Applies the loss of a level that was started and never won, which a kill leaves pending. It
  /// must be running.
  static void LoseUnwonLevel();

  /// What a won level did to the mission on the summary.
  struct WinStep {
    /// The mission had already ended: the summary shows nothing of it.
    bool wasOver = false;
    /// The win moved it on; the first win after a loss does not.
    bool advanced = false;
    /// 1 to 3 for the chest of the checkpoint reached, else 0.
    int chestLevel = 0;
  };
  /// The summary's step after a win: counts the level unless it follows a loss, and stores the
  /// mission. It must be running.
  static WinStep CountWin();

  /// The stage that `progress` shows: how many checkpoints it has passed, the last stage for a
  /// finished mission.
  static int StageOf(const MVGameEvent& mission);
  static bool IsOver(const MVGameEvent& mission);

  /// Its opening popup waits for the menu's next visit.
  bool canShowRescueMission = false;
  /// The week's check found a new mission: the queue opens its panel on the map rather than on
  /// the result.
  bool eventStarted = false;
  /// The progress at which a panel last placed its marker, for the rest of the run; below 0
  /// before the first. The marker jumps once for each change.
  int markerProgress = -1;

  bool IsPopupDue() const { return canShowRescueMission; }
};

}  // namespace mv
