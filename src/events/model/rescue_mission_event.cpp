/*
 * Runs the rescue mission from its weekly start, through wins and losses, to its end. CheckEvent
 * finds a row that may start, and SetEvent turns it into a running record in the player store,
 * which the win and loss methods then change directly. The week key and starting progress sit in
 * the shared TimedEvents state, and Save copies them to the scheduler's local data. The state's
 * MvGameEventManager must be set before any of the start-up methods is called.
 */
#include "events/model/rescue_mission_event.h"

#include <algorithm>

#include "events/model/mv_game_event_manager.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Of its stored times only the hours and minutes count.
constexpr MVGameEventModel kRow{.eventType = RescueMissionEvent::kType,
                                .startDay = Tuesday,
                                .startTime = 11h + 59min + 59s,
                                .endDay = Wednesday,
                                .endTime = 23h + 59min + 59s};

RescueMissionEvent& State() { return TimedEvents::Instance().rescueMission; }
MVGameEventManager& Scheduler() { return *State().MvGameEventManager; }

MVGameEvent& Mission() {
  return PlayerDataManager::Instance().GetGameEventByType(MVEventType::RescueMission);
}

// The highest cap not above the progress, or 0 before the first: with caps 2, 5 and 9, progress 4
// gives 2 and progress 1 gives 0.
int LastCheckpoint(const MVGameEvent& mission) {
  int reached = 0;
  for (const int cap : mission.progressCaps) {
    if (cap <= mission.currentProgress) reached = std::max(reached, cap);
  }
  return reached;
}

}  // namespace

void RescueMissionEvent::AddGameEvent() { Scheduler().gameEvents.push_back(kRow); }

void RescueMissionEvent::CheckEvent() {
  const int row = Scheduler().FirstRowToStart(kType, &CanSetEvent);
  if (row >= 0) SetEvent(row);
}

bool RescueMissionEvent::CanSetEvent(int index) {
  if (MVGameEventManager::IsRunning(kType)) return false;
  if (PlayerDataManager::Instance().GetPlayerLevel(false) < kStartLevel) return false;
  return Scheduler().IsOpenNow(index);
}

void RescueMissionEvent::SetEvent(int index) {
  if (TimedEvents::Instance().isGameEventCheatEnabled) return;
  MVGameEventManager& scheduler = Scheduler();
  RescueMissionEvent& state = State();
  state._progress = scheduler.localDatas.rescueMissionProgress;
  state._indexKey = scheduler.localDatas.rescueMissionIndexKey;
  const int key = index + 100 * scheduler.currentWeekOfYearIndex;
  // The key joins week and row, so row 7 in week 12 gives 1207. A key unlike the stored one means
  // a new run; an equal key resumes the stored progress and raises no opening popup.
  state.EventStarted = state.canShowRescueMission = key != state._indexKey;
  if (state.EventStarted) {
    // Set before ResetEvent, which saves the key together with the zeroed progress.
    state._indexKey = key;
    ResetEvent();
  } else if (state._progress < 0) {
    return;
  }
  scheduler.currentGameEvent = {.eventType = kType,
                                .startTime = scheduler.GetStartTimeOfEvent(index),
                                .endTime = scheduler.GetEndTimeOfEvent(index),
                                .currentProgress = state._progress,
                                .progressCaps = {kProgressCaps.begin(), kProgressCaps.end()},
                                .currentLevel = 0,
                                .index = state._indexKey};
  Save();
  PlayerDataManager::Instance().currentEvent.push_back(scheduler.currentGameEvent);
}

void RescueMissionEvent::ResetEvent() {
  State()._progress = 0;
  Save();
}

void RescueMissionEvent::Save() {
  MVGameEventManager& scheduler = Scheduler();
  scheduler.localDatas.rescueMissionProgress = State()._progress;
  scheduler.localDatas.rescueMissionIndexKey = State()._indexKey;
  scheduler.SaveLocalData();
}

bool RescueMissionEvent::HasProgressToLose() {
  if (!PlayerDataManager::Instance().IsGameEventActive(MVEventType::RescueMission)) return false;
  const MVGameEvent& mission = Mission();
  const auto isAhead = [&](int cap) { return cap > mission.currentProgress; };
  // At 5 nothing is at stake, at 7 two wins are. The second test rules out progress beyond the
  // last cap.
  return mission.currentProgress > LastCheckpoint(mission) &&
         std::ranges::any_of(mission.progressCaps, isAhead);
}

void RescueMissionEvent::Lose() {
  Mission().currentProgress = LastCheckpoint(Mission());
  PlayerDataManager::Instance().SaveRescueMissionEvent();
}

void RescueMissionEvent::LoseUnwonLevel() {
  if (Prefs().GetInt(kRescueCountKey, 0) < 1) Lose();
}

RescueMissionEvent::WinStep RescueMissionEvent::CountWin() {
  MVGameEvent& mission = Mission();
  if (IsOver(mission)) return {.wasOver = true};
  WinStep step;
  if (Prefs().GetInt(kRescueCountKey, 0) >= 1) {
    step.advanced = true;
    // Going from 4 to 5 meets the second cap and gives chest 2; going from 5 to 6 meets none and
    // leaves 0.
    const int progress = ++mission.currentProgress;
    const auto cap = std::ranges::find(mission.progressCaps, progress);
    if (cap != mission.progressCaps.end()) {
      step.chestLevel = static_cast<int>(cap - mission.progressCaps.begin()) + 1;
    }
    if (IsOver(mission)) TimedEvents::Instance().rescueMission.canShowRescueMission = true;
  }
  // Written after the test above, so that the first win after a loss only restores the count and
  // the next one advances.
  Prefs().SetInt(kRescueCountKey, 1);
  PlayerDataManager::Instance().SaveRescueMissionEvent();
  Prefs().Commit();
  return step;
}

// Progress 4 is stage 1 and progress 5 is stage 2; at 9 all three caps are passed and the limit
// holds it at 2. Without caps the stage is 0.
int RescueMissionEvent::StageOf(const MVGameEvent& mission) {
  const auto passed = std::ranges::count_if(
      mission.progressCaps, [&](int cap) { return cap <= mission.currentProgress; });
  const int last = std::max<int>(0, std::ssize(mission.progressCaps) - 1);
  return std::min<int>(passed, last);
}

// Looks at the last cap alone, so that one must be the largest. A record without caps is never
// over.
bool RescueMissionEvent::IsOver(const MVGameEvent& mission) {
  return !mission.progressCaps.empty() && mission.currentProgress >= mission.progressCaps.back();
}

}  // namespace mv
