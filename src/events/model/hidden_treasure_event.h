// The hidden treasure: defeated rats drop gems, which fill three chests one after another. The
// gems of a level count once it is won; the popup of the last chest waits for the menu. It keeps
// its own start rules beside the week's scheduler: its row of the timetable, and its week key,
// gems and chest stage in the scheduler's stored record.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "events/model/i_event.h"
#include "foundation/records/game_event.h"

namespace mv {

class MVGameEventManager;

struct HiddenTreasureEvent : IEvent {
  static constexpr MVEventType kType = MVEventType::HiddenTreasure;
  /// Chests, filled one after another.
  static constexpr int kStages = 3;
  /// Players up to this level are not given it.
  static constexpr int kStartLevel = 22;
  /// The gems of each chest.
  static constexpr std::array kProgressCaps{50, 150, 250};

  void CheckEvent() override;
  /// Starts the treasure of row `index`: anew in a new week, else where it stood, unless its
  /// end has been shown.
  void SetEvent(int index) override;
  void ResetEvent() override;
  void AddGameEvent() override;
  bool CanSetEvent(int index) override;
  /// Into the scheduler's record, which is stored.
  void Save();

  // What the rules keep for the run; the run has one of them.
  Ref<MVGameEventManager> _mvGameEventManager;
  /// This visit's start was a new week's.
  bool EventStarted = false;
  int _indexKey = 108;
  int _progress = 0;
  int _level = 0;

  /// Its popup waits for the menu's next visit: its opening, or its last chest filled.
  bool canShowHiddenTreasure = false;

  bool IsPopupDue() const { return canShowHiddenTreasure; }
};

}  // namespace mv
