/*
 * Decides when the treasure may start and carries its state between the scheduler's stored record
 * and the running event. CheckEvent has the scheduler look for a row that CanSetEvent accepts and
 * passes it to SetEvent, which resumes or resets the state and adds the event to the player's
 * list. The scheduler reference must be set before any of this, and AddGameEvent must run before
 * CheckEvent, or there is no row to find.
 */
#include "events/model/hidden_treasure_event.h"

#include "events/model/mv_game_event_manager.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Of its stored times only the hours and minutes count.
constexpr MVGameEventModel kRow{.eventType = HiddenTreasureEvent::kType,
                                .startDay = Monday,
                                .startTime = 0h + 0min + 59s,
                                .endDay = Tuesday,
                                .endTime = 11h + 59min + 59s};

/// Stages past the last chest: all three filled, then the end shown.
constexpr int kAllFilled = HiddenTreasureEvent::kStages;

}  // namespace

void HiddenTreasureEvent::AddGameEvent() { _mvGameEventManager->gameEvents.push_back(kRow); }

void HiddenTreasureEvent::CheckEvent() {
  const int row =
      _mvGameEventManager->FirstRowToStart(kType, [this](int index) { return CanSetEvent(index); });
  if (row >= 0) SetEvent(row);
}

bool HiddenTreasureEvent::CanSetEvent(int index) {
  if (MVGameEventManager::IsRunning(kType)) return false;
  // The start level itself is still refused: level 22 gets nothing, level 23 does.
  if (PlayerDataManager::Instance().GetPlayerLevel(false) <= kStartLevel) return false;
  return _mvGameEventManager->IsOpenNow(index);
}

void HiddenTreasureEvent::SetEvent(int index) {
  // Leaves before anything is loaded or saved, so that events set up by the cheat are not joined
  // by one from the timetable.
  if (TimedEvents::Instance().isGameEventCheatEnabled) return;
  MVGameEventManager& scheduler = *_mvGameEventManager;
  _progress = scheduler.localDatas.hiddenTreasureProgress;
  _level = scheduler.localDatas.hiddenTreasureLevel;
  _indexKey = scheduler.localDatas.hiddenTreasureIndexKey;
  // Row and week in one number: row 8 in week 23 gives 8 + 2300 = 2308. The row's position is part
  // of the key, so moving rows in the timetable makes a stored key look like a new week's.
  const int key = index + 100 * scheduler.currentWeekOfYearIndex;
  EventStarted = key != _indexKey;
  // In the same week, stage 3 still gets through, so that its end can be shown; stage 4 does not.
  if (!EventStarted) {
    // A treasure whose end has been shown waits for the next week.
    if (_progress < 0 || _level > kAllFilled) return;
  } else {
    canShowHiddenTreasure = true;
    // Set before ResetEvent, which saves, so that the new key is stored together with the zeroed
    // gems and stage.
    _indexKey = key;
    ResetEvent();
  }
  scheduler.currentGameEvent = {.eventType = kType,
                                .startTime = scheduler.GetStartTimeOfEvent(index),
                                .endTime = scheduler.GetEndTimeOfEvent(index),
                                .currentProgress = _progress,
                                .progressCaps = {kProgressCaps.begin(), kProgressCaps.end()},
                                .currentLevel = _level,
                                .index = _indexKey};
  Save();
  // From here on IsRunning finds the treasure, and CanSetEvent refuses a second start.
  PlayerDataManager::Instance().currentEvent.push_back(scheduler.currentGameEvent);
}

void HiddenTreasureEvent::ResetEvent() {
  _progress = 0;
  _level = 0;
  Save();
}

void HiddenTreasureEvent::Save() {
  MVGameEventLocalDatas& stored = _mvGameEventManager->localDatas;
  stored.hiddenTreasureLevel = _level;
  stored.hiddenTreasureProgress = _progress;
  stored.hiddenTreasureIndexKey = _indexKey;
  _mvGameEventManager->SaveLocalData();
}

}  // namespace mv
