// The kinds of timed event that the game knows, one row each, and what they share for the run.
// Each kind keeps its own state and rules in a file of its own beside this one; the list is where
// the menu's queue and the level ask after all of them at once.
#pragma once

#include <span>
#include <string_view>

#include "events/model/acorn_streak_event.h"
#include "events/model/hidden_treasure_event.h"
#include "events/model/kitty_bank_event.h"
#include "events/model/rescue_mission_event.h"
#include "events/model/victory_feast_event.h"
#include "foundation/records/game_event.h"
#include "foundation/singleton.h"

namespace mv {

/// What every kind of timed event answers for itself.
struct TimedEventEntry {
  MVEventType type = MVEventType::None;
  /// One of its popups waits for the menu's next visit: its opening, its end or a milestone.
  bool (*isPopupDue)() = nullptr;
};

/// One row for each kind of event, in the order of `MVEventType`.
std::span<const TimedEventEntry> TimedEventList();

/// Throws `std::logic_error`, naming the kind, where a kind of event has no row, or two, or a row
/// leaves its question out. The game checks its own list as it starts.
void CheckTimedEventList(std::span<const TimedEventEntry> list);

/// For the lists that the screens keep of the events: throws `std::logic_error`, naming the list
/// and the kind, unless each kind of event comes exactly once in `kinds`.
void CheckEveryEventKindOnce(std::string_view list, std::span<const MVEventType> kinds);

/// Whether any kind of event has a popup waiting.
bool IsAnyEventPopupDue(std::span<const TimedEventEntry> list = TimedEventList());

/// What the events keep for the rest of the run, beside the running records of the player store.
class TimedEvents : public Singleton<TimedEvents> {
 public:
  AcornStreakEvent acornStreak;
  VictoryFeastEvent victoryFeast;
  KittyBankEvent kittyBank;
  RescueMissionEvent rescueMission;
  HiddenTreasureEvent hiddenTreasure;
  /// The developers' panel has put events of its own in place: for the rest of the run, the week
  /// starts none.
  bool isGameEventCheatEnabled = false;
};

}  // namespace mv
