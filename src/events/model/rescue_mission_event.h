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

  // What the rules keep for the run, shared by all who ask.
  Ref<MVGameEventManager> MvGameEventManager;
  /// This visit's start was a new week's.
  bool EventStarted = false;
  int _indexKey = 107;
  int _progress = 0;

  /// Its opening popup waits for the menu's next visit.
  bool canShowRescueMission = false;

  bool IsPopupDue() const { return canShowRescueMission; }
};

}  // namespace mv
