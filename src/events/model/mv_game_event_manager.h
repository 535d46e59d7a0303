// The week's timetable of timed events. Each visit of the main menu builds it, starts the events
// whose windows are open on the server's clock, and raises their start and end popups; the
// running records stay in the player store for the rest of the run, and each kind's stored
// progress belongs to the run of its row and week that its key names.
#pragma once

#include <chrono>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/records/game_event.h"

namespace mv {

class IEvent;

/// The week of the year that the server's week, Monday to Sunday, counts as: that of its Monday,
/// with 1 January in week 1 and every later week beginning on a Monday. A year whose 1 January is
/// not a Monday has no week 1: its first days belong to the last week of the year before.
int WeekOfYearIndex(DateTime serverTime);

/// Monday 0 to Sunday 6.
int DayPosition(std::chrono::weekday day);

class MVGameEventManager : public Component {
 public:
  /// The player levels from which each kind starts.
  static constexpr int kStreakFromLevel = 34;
  static constexpr int kFestFromLevel = 22;
  static constexpr int kKittyBankFromLevel = 42;

  /// Rows of the timetable by the run they stand for.
  static constexpr int kFeastRow = 3;
  static constexpr int kFireworkFestRow = 4;

  /// The whole start-up of the week's events, as the menu is created.
  void Init();

  void CheckAcornEvent();
  void CheckVictoryFeastEvent();
  void CheckKittyBankEvent();
  /// Whether row `index` may start now: its kind is not running yet, the player has its level,
  /// and its window is open.
  bool CanSetEvent(int index);
  /// This week's bounds of a row, on the server's clock; both belong to the window.
  DateTime GetStartTimeOfEvent(int index) const;
  DateTime GetEndTimeOfEvent(int index) const;
  static int GetDayDiff(std::chrono::weekday day1, std::chrono::weekday day2);
  /// The server's clock stands within this week's window of the row, at either bound too.
  bool IsOpenNow(int index) const;
  /// An event of that kind has been started in this run.
  static bool IsRunning(MVEventType type);
  /// The first row of `type` that `canSet` lets start, or -1. `canSet` is asked of every row up to
  /// that one before its kind is looked at, since asking the kitty bank restarts its countdown.
  template <class CanSet>
  int FirstRowToStart(MVEventType type, CanSet&& canSet) const {
    for (int index = 0; index < static_cast<int>(gameEvents.size()); ++index) {
      if (canSet(index) && gameEvents[index].eventType == type) return index;
    }
    return -1;
  }

  void SetAcornEvent(int index);
  void SetVictoryFeastEvent(int index);
  void SetKittyBankEvent(int index);
  /// A fest finished in this week's row raises its end popup once, even after its window.
  void CheckFeastEndPopup();
  void ResetFeastKeys();
  void ResetKittyGems();
  void SaveLocalData();

  // For the developers' panel. Its events run from an hour ago for three days.
  /// A streak, a feast and a kitty bank in place of the week's events; the week starts none for
  /// the rest of the run.
  void EventForCheat();
  /// The running event of `type` takes that progress and level. Nothing happens if none runs.
  void CheatChangeEventValues(int value, int level, MVEventType type);
  /// One fest, rescue mission or hidden treasure in place of those running: a fest of `kind`
  /// at stage `level`, a rescue mission with `level` wins, or a treasure at chest `level`.
  void CheatFestivalKindEvents(int level, MVEventType type, int kind);

  std::vector<MVGameEventModel> gameEvents;
  MVGameEvent currentGameEvent;
  MVGameEventLocalDatas localDatas;
  int currentWeekOfYearIndex = 1;
  // What this visit saw start or end; for the developers' eyes.
  bool streakEventStarted = false, streakEventEnded = false;
  bool feastEventStarted = true, feastEventEnded = false;
  bool kittyEventStarted = true, kittyEventEnded = false;
  /// The hidden treasure's rules.
  IEvent* _hiddenTreasureEvent = nullptr;

 private:
  /// A new running record of the row's kind with this week's bounds, appended to the running list.
  void Start(int index, MVGameEvent event);
  /// The developers' records run from an hour ago for three days.
  static MVGameEvent CheatEvent(MVEventType type, std::vector<int> caps);
  int KeyOf(int index) const { return index + 100 * currentWeekOfYearIndex; }
};

}  // namespace mv
