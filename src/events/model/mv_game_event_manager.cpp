/*
 * Runs the week's timetable: it works out which rows are open by the server's clock and turns them
 * into running events in the player's list. Init loads the stored record, fills the timetable and
 * fixes the week before it lets the kinds check themselves, because the checks read all three. A
 * check looks for a row that may start, and the matching Set method compares its key with the
 * stored one: a new key starts the event over, the same key resumes it. An event already in the
 * list blocks another of its kind.
 */
#include "events/model/mv_game_event_manager.h"

#include <algorithm>
#include <array>

#include "backend/analytics/brontel_event_manager.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr int kFeastKind = VictoryFeastEvent::kVictoryFeast;
constexpr int kFireworkKind = VictoryFeastEvent::kFireworkFest;

// Of the stored times only the hours and minutes count: an end at 23:58:59 closes at 23:58.
constexpr std::array<MVGameEventModel, 7> kRows{{
    {MVEventType::Streak, Monday, 11h + 59min, Tuesday, 23h + 58min + 59s},
    {MVEventType::Streak, Wednesday, 11h + 59min, Thursday, 23h + 58min + 59s},
    {MVEventType::Streak, Friday, 11h + 59min, Sunday, 23h + 58min + 59s},
    {MVEventType::VictoryOrFireworkFest, Saturday, 0h, Sunday, 23h + 58min + 59s, kFeastKind},
    {MVEventType::VictoryOrFireworkFest, Thursday, 0h, Friday, 23h + 58min + 59s, kFireworkKind},
    {MVEventType::KittyBank, Monday, 11h + 59min, Thursday, 23h + 58min + 59s},
    {MVEventType::KittyBank, Friday, 11h + 59min, Sunday, 23h + 58min + 59s},
}};

const std::vector<int> kStreakCaps{0};
const std::vector<int> kFeastCaps{50, 150, 300};
const std::vector<int> kFireworkCaps{50, 50, 50};
const std::vector<int> kKittyCaps{KittyBankEvent::kMilestones.begin(),
                                  KittyBankEvent::kMilestones.end()};

/// Fest stages: all three chests won, then the end popup raised.
constexpr int kFestFinished = VictoryFeastEvent::kStages;
// Stage 4, one past the last chest. It records that the end popup has been raised, so that it is
// raised once for each fest.
constexpr int kFestEndShown = kFestFinished + 1;

constexpr hours kCheatStartsBefore{1};
constexpr days kCheatLasts{3};

TimedEvents& Events() { return TimedEvents::Instance(); }
DateTime ServerNow() { return MVTimeManager::Instance().GetServerTime(); }

/// That day of this week, at the row's hour and minute.
DateTime ThisWeeks(weekday day, TimeSpan timeOfDay) {
  const DateTime now = ServerNow();
  // Moves from today to the wanted day within the same Monday-to-Sunday week. On a Wednesday
  // (position 2), Friday (4) lies 2 days ahead and Monday (0) 2 days back.
  const local_days date =
      floor<days>(now) + days(DayPosition(day) - DayPosition(weekday(floor<days>(now))));
  return date + floor<hours>(timeOfDay) + floor<minutes>(timeOfDay % 1h);
}

}  // namespace

// ISO numbers run from Monday 1 to Sunday 7, which gives 0 to 6 here. With Sunday last, a row from
// Friday to Sunday ends after it starts.
int DayPosition(weekday day) { return static_cast<int>(day.iso_encoding()) - 1; }

// Numbers a week by its Monday, so that all seven days share one number even across New Year. In a
// year that begins on a Wednesday (position 2), Monday the 6th is 5 days in: (5 + 2) / 7 + 1 = 2.
// The days before that Monday still count with the last week of the old year.
int WeekOfYearIndex(DateTime serverTime) {
  const local_days today = floor<days>(serverTime);
  const local_days monday = today - days(DayPosition(weekday(today)));
  const year_month_day date(monday);
  const local_days newYear = local_days(date.year() / January / 1);
  const int dayOfYear = static_cast<int>((monday - newYear).count());
  return (dayOfYear + DayPosition(weekday(newYear))) / 7 + 1;
}

void MVGameEventManager::Init() {
  const bool isStored = Prefs().HasKey(MVGameEventLocalDatas::kPreferenceKey);
  localDatas = MVGameEventLocalDatas::Load();
  // On a first run what Load has returned is stored at once.
  if (!isStored) SaveLocalData();
  // Replaces the list rather than adding to it, so another Init does not double the rows. The
  // rescue mission and the treasure append theirs afterwards. Rows are known by their position, as
  // with kFeastRow, so their order matters.
  gameEvents.assign(kRows.begin(), kRows.end());
  // The week is the server's, whose clock must stand first: a device's week would turn at its own
  // midnight and start the server's weekend over.
  MVTimeManager::Instance().SeedFromDevice();
  // Needed before the first check, since the treasure's key is made from it.
  currentWeekOfYearIndex = WeekOfYearIndex(ServerNow());

  RescueMissionEvent& rescue = Events().rescueMission;
  rescue.MvGameEventManager = *this;
  RescueMissionEvent::AddGameEvent();
  RescueMissionEvent::CheckEvent();

  HiddenTreasureEvent& treasure = Events().hiddenTreasure;
  // Comes before the two calls below, which reach the timetable and the stored record through it.
  treasure._mvGameEventManager = *this;
  _hiddenTreasureEvent = &treasure;
  _hiddenTreasureEvent->AddGameEvent();
  _hiddenTreasureEvent->CheckEvent();

  CheckAcornEvent();
  CheckVictoryFeastEvent();
  CheckKittyBankEvent();
}

// The checks.

void MVGameEventManager::CheckAcornEvent() {
  const int row =
      FirstRowToStart(MVEventType::Streak, [this](int index) { return CanSetEvent(index); });
  if (row >= 0) SetAcornEvent(row);
}

void MVGameEventManager::CheckVictoryFeastEvent() {
  // Runs first so that a fest with all chests won is already marked as shown. The start below then
  // finds stage 4 and does not set it running again.
  CheckFeastEndPopup();
  const int row = FirstRowToStart(MVEventType::VictoryOrFireworkFest,
                                  [this](int index) { return CanSetEvent(index); });
  if (row >= 0) SetVictoryFeastEvent(row);
}

void MVGameEventManager::CheckKittyBankEvent() {
  const int row =
      FirstRowToStart(MVEventType::KittyBank, [this](int index) { return CanSetEvent(index); });
  if (row >= 0) SetKittyBankEvent(row);
}

bool MVGameEventManager::IsRunning(MVEventType type) {
  return std::ranges::any_of(PlayerDataManager::Instance().currentEvent,
                             [type](const MVGameEvent& event) { return event.eventType == type; });
}

bool MVGameEventManager::CanSetEvent(int index) {
  const MVGameEventModel& row = gameEvents.at(index);
  // Makes the checks repeatable: a kind that is in the player's list is not started twice.
  if (IsRunning(row.eventType)) return false;
  const int level = PlayerDataManager::Instance().GetPlayerLevel(false);
  switch (row.eventType) {
    case MVEventType::Streak:
      // The named level itself is enough here and for the two kinds below. Kinds without a case
      // have no level condition in this method.
      if (level < kStreakFromLevel) return false;
      break;
    case MVEventType::VictoryOrFireworkFest:
      if (level < kFestFromLevel) return false;
      break;
    case MVEventType::KittyBank:
      if (level < kKittyBankFromLevel) return false;
      break;
    default:
      break;
  }
  return IsOpenNow(index);
}

bool MVGameEventManager::IsOpenNow(int index) const {
  const DateTime now = ServerNow();
  // Both ends count as open: a row that closes at 23:58 may still start at 23:58:00, but not a
  // second later.
  return now >= GetStartTimeOfEvent(index) && now <= GetEndTimeOfEvent(index);
}

DateTime MVGameEventManager::GetStartTimeOfEvent(int index) const {
  const MVGameEventModel& row = gameEvents.at(index);
  return ThisWeeks(row.startDay, row.startTime);
}

DateTime MVGameEventManager::GetEndTimeOfEvent(int index) const {
  const MVGameEventModel& row = gameEvents.at(index);
  return ThisWeeks(row.endDay, row.endTime);
}

int MVGameEventManager::GetDayDiff(weekday day1, weekday day2) {
  // Negative when the second day comes earlier in the week: Friday to Monday gives 0 - 4 = -4.
  return DayPosition(day2) - DayPosition(day1);
}

// The starts.

void MVGameEventManager::Start(int index, MVGameEvent event) {
  // The times come from the row, which is why the callers leave them out of the event they pass.
  event.startTime = GetStartTimeOfEvent(index);
  event.endTime = GetEndTimeOfEvent(index);
  // The copy is taken before the push, which moves the contents out of `event`.
  currentGameEvent = event;
  PlayerDataManager::Instance().currentEvent.push_back(std::move(event));
}

void MVGameEventManager::SetAcornEvent(int index) {
  // While the cheat is on the timetable starts nothing, so the events it placed stay as they are.
  if (Events().isGameEventCheatEnabled) return;
  const int key = KeyOf(index);
  // The key is the one already stored, so the streak goes on from the stored count and the opening
  // popup is not raised again.
  if (key == localDatas.acornStreakKey) {
    streakEventStarted = false;
  } else {
    Events().acornStreak.canShowAcornEvent = true;
    BrontelEventManager::Instance().AcornStreakStartedEvent();
    localDatas.acornStreak = 0;
    streakEventStarted = true;
    // Stored with the zeroed streak. Without it the next start would take the event for a new one
    // and wipe the wins made since.
    localDatas.acornStreakKey = key;
    SaveLocalData();
  }
  Start(index, {.eventType = MVEventType::Streak,
                .currentProgress = localDatas.acornStreak,
                .progressCaps = kStreakCaps});
}

void MVGameEventManager::SetVictoryFeastEvent(int index) {
  if (Events().isGameEventCheatEnabled) return;
  const int key = KeyOf(index);
  if (key == localDatas.victoryFeastIndexKey) {
    feastEventStarted = false;
    if (localDatas.victoryFeastLevel == kFestEndShown) return;
    // All chests are won, so the fest is not started again. Only its end popup is raised, and the
    // move to stage 4 makes later calls stop at the test above.
    if (localDatas.victoryFeastLevel == kFestFinished) {
      feastEventEnded = true;
      Events().victoryFeast.canShowVictoryFeastEndPopup = true;
      localDatas.victoryFeastLevel = kFestEndShown;
      SaveLocalData();
      return;
    }
  } else {
    Events().victoryFeast.canShowVictoryFeastEvent = true;
    BrontelEventManager::Instance().FeastAndFWEventNoParamEvents(
        index == kFeastRow ? "feast_eventStarted_popup" : "fw_festival_eventStarted_popup");
    feastEventStarted = true;
    // Clears stage and progress but not the key, which is set right after and saved with them.
    ResetFeastKeys();
    localDatas.victoryFeastIndexKey = key;
    SaveLocalData();
  }
  // Any row other than the feast's is treated as the firework fest, so a further fest row would
  // need a case of its own here.
  const bool isFeast = index == kFeastRow;
  Events().victoryFeast.feastOrFireworkKind = isFeast ? kFeastKind : kFireworkKind;
  SaveLocalData();
  Start(index, {.eventType = MVEventType::VictoryOrFireworkFest,
                .currentProgress = localDatas.victoryFeastProgress,
                .progressCaps = isFeast ? kFeastCaps : kFireworkCaps,
                .currentLevel = localDatas.victoryFeastLevel});
}

void MVGameEventManager::CheckFeastEndPopup() {
  const int key = localDatas.victoryFeastIndexKey;
  // Compares with both fest rows whether they are open or not. A firework fest finished on Friday
  // can thus still raise its end popup on Saturday, before the feast takes over the stored key.
  if (key != KeyOf(kFeastRow) && key != KeyOf(kFireworkFestRow)) return;
  feastEventStarted = false;
  if (localDatas.victoryFeastLevel != kFestFinished) return;
  feastEventEnded = true;
  Events().victoryFeast.canShowVictoryFeastEndPopup = true;
  // Moved on and saved at once, so that the next check returns at the stage test and the popup is
  // not raised twice.
  localDatas.victoryFeastLevel = kFestEndShown;
  SaveLocalData();
}

void MVGameEventManager::SetKittyBankEvent(int index) {
  if (Events().isGameEventCheatEnabled) return;
  const int key = KeyOf(index);
  if (key == localDatas.kittyBankIndexKey) {
    kittyEventStarted = false;
    // A bank that has been bought holds less than nothing, and waits for the next week.
    if (localDatas.kittyBankCollectedGem < 0) return;
    // A stored count above the capacity is cut back, for example 2100 to 2000, before it becomes
    // the event's progress.
    localDatas.kittyBankCollectedGem =
        std::min(localDatas.kittyBankCollectedGem, KittyBankEvent::kCapacity);
  } else {
    // Also lifts a bought bank from below nothing back to 0, so the new one can fill.
    ResetKittyGems();
    // The wish that its symbol's attention reads as the symbol is built: a new bank wiggles with
    // the other buttons once they start, until it is tapped.
    Prefs().SetInt(KittyBankEvent::kSymbolAttentionKey, 1);
    localDatas.kittyBankIndexKey = key;
    SaveLocalData();
  }
  // For a resumed bank this is the save that stores the count cut back above.
  SaveLocalData();
  Start(index, {.eventType = MVEventType::KittyBank,
                .currentProgress = localDatas.kittyBankCollectedGem,
                .progressCaps = kKittyCaps});
}

void MVGameEventManager::ResetFeastKeys() {
  localDatas.victoryFeastLevel = 0;
  localDatas.victoryFeastProgress = 0;
  SaveLocalData();
}

void MVGameEventManager::ResetKittyGems() {
  localDatas.kittyBankCollectedGem = 0;
  SaveLocalData();
}

void MVGameEventManager::SaveLocalData() {
  // The editor's test play has a scratch player, whose events must not reach the save.
  if (!PlayerDataManager::Instance().IsScratch()) localDatas.Store();
}

// The developers' panel.

MVGameEvent MVGameEventManager::CheatEvent(MVEventType type, std::vector<int> caps) {
  // On the server's clock, as every running record is, so that its countdowns tell three days.
  const DateTime now = ServerNow();
  // The start lies an hour back, so the event is already under way. Progress and level are not
  // passed and keep the record's defaults.
  return {.eventType = type,
          .startTime = now - kCheatStartsBefore,
          .endTime = now + kCheatLasts,
          .progressCaps = std::move(caps)};
}

void MVGameEventManager::EventForCheat() {
  // The flag makes the Set methods return early, so the timetable cannot add its own events to the
  // ones placed below.
  Events().isGameEventCheatEnabled = true;
  std::vector<MVGameEvent>& running = PlayerDataManager::Instance().currentEvent;
  // Empties the whole list. A running rescue mission or treasure goes as well and is not put back
  // here.
  running.clear();
  // Not saved on its own; ResetFeastKeys below stores the whole record, this count included.
  localDatas.acornStreak = 0;
  running.push_back(CheatEvent(MVEventType::Streak, kStreakCaps));
  ResetFeastKeys();
  Events().victoryFeast.feastOrFireworkKind = kFeastKind;
  running.push_back(CheatEvent(MVEventType::VictoryOrFireworkFest, kFeastCaps));
  ResetKittyGems();
  running.push_back(CheatEvent(MVEventType::KittyBank, kKittyCaps));
}

void MVGameEventManager::CheatChangeEventValues(int value, int level, MVEventType type) {
  // Asked of a kind that does not run, the store would hand over another kind's record.
  if (!IsRunning(type)) return;
  // Works on a copy, so the change takes effect only when SetGameEvent hands it back.
  MVGameEvent changed = PlayerDataManager::Instance().GetGameEventByType(type);
  changed.currentProgress = value;
  changed.currentLevel = level;
  PlayerDataManager::Instance().SetGameEvent(std::move(changed));
}

void MVGameEventManager::CheatFestivalKindEvents(int level, MVEventType type, int kind) {
  // These three kinds are cleared together, so at most one of them runs afterwards. This happens
  // before the type is looked at: a call with another type, or with an unknown fest kind, only
  // removes them.
  std::erase_if(PlayerDataManager::Instance().currentEvent, [](const MVGameEvent& event) {
    return event.eventType == MVEventType::VictoryOrFireworkFest ||
           event.eventType == MVEventType::RescueMission ||
           event.eventType == MVEventType::HiddenTreasure;
  });
  MVGameEvent event;
  if (type == MVEventType::VictoryOrFireworkFest && (kind == kFeastKind || kind == kFireworkKind)) {
    event = CheatEvent(type, kind == kFeastKind ? kFeastCaps : kFireworkCaps);
    event.currentLevel = level;
    Events().victoryFeast.feastOrFireworkKind = kind;
  } else if (type == MVEventType::RescueMission) {
    event = CheatEvent(
        type, {RescueMissionEvent::kProgressCaps.begin(), RescueMissionEvent::kProgressCaps.end()});
    // For the rescue mission the requested level goes into the progress, while the fests and the
    // treasure take it as their stage.
    event.currentProgress = level;
  } else if (type == MVEventType::HiddenTreasure) {
    event = CheatEvent(type, {HiddenTreasureEvent::kProgressCaps.begin(),
                              HiddenTreasureEvent::kProgressCaps.end()});
    event.currentLevel = level;
  } else {
    return;
  }
  PlayerDataManager::Instance().currentEvent.push_back(std::move(event));
}

}  // namespace mv
