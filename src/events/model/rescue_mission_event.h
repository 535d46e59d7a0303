// The rescue mission: levels won in a row, with checkpoints on the way. A lost level falls back to
// the last checkpoint. It keeps its own start rules beside the week's scheduler: its row of the
// timetable, and its week key and progress in the scheduler's stored record.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "foundation/records/game_event.h"

namespace mv {

class MVGameEventManager;

struct RescueMissionEvent {
  static constexpr MVEventType kType = MVEventType::RescueMission;
  /// The stored count of the level scene: each start takes one off and each win adds one back, so
  /// that below 1 the last level played was not won, whether it was lost, quit or killed.
  static constexpr char kRescueCountKey[] = "RescueCount";
  /// Players below this level are not sent on it.
  static constexpr int kStartLevel = 22;
  /// The checkpoints, in levels won; the last ends the mission.
  static constexpr std::array kProgressCaps{2, 5, 9};

  /// Appends its row to the scheduler's timetable.
  static void AddGameEvent();
  /// Starts the first of its rows that may start now.
  static void CheckEvent();
  /// Whether row `index` may start now. Changes nothing.
  static bool CanSetEvent(int index);
  /// Starts the mission of row `index`: anew in a new week, else where it stood.
  static void SetEvent(int index);
  static void ResetEvent();
  /// Into the scheduler's record, which is stored.
  static void Save();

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

  // What the rules keep for the run, shared by all who ask.
  Ref<MVGameEventManager> MvGameEventManager;
  /// This visit's start was a new week's: the queue opens its panel on the map rather than on the
  /// result.
  bool EventStarted = false;
  int _indexKey = 107;
  int _progress = 0;

  /// Its opening popup waits for the menu's next visit.
  bool canShowRescueMission = false;
  /// The progress at which a panel last placed its marker, for the rest of the run; below 0
  /// before the first. The marker jumps once for each change.
  int markerProgress = -1;

  bool IsPopupDue() const { return canShowRescueMission; }
};

}  // namespace mv
