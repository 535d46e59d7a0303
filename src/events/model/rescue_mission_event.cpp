#include "events/model/rescue_mission_event.h"

#include <algorithm>

#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

MVGameEvent& Mission() {
  return PlayerDataManager::Instance().GetGameEventByType(MVEventType::RescueMission);
}

int LastCheckpoint(const MVGameEvent& mission) {
  int reached = 0;
  for (const int cap : mission.progressCaps) {
    if (cap <= mission.currentProgress) reached = std::max(reached, cap);
  }
  return reached;
}

}  // namespace

bool RescueMissionEvent::HasProgressToLose() {
  if (!PlayerDataManager::Instance().IsGameEventActive(MVEventType::RescueMission)) return false;
  const MVGameEvent& mission = Mission();
  const auto isAhead = [&](int cap) { return cap > mission.currentProgress; };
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
    const int progress = ++mission.currentProgress;
    const auto cap = std::ranges::find(mission.progressCaps, progress);
    if (cap != mission.progressCaps.end()) {
      step.chestLevel = static_cast<int>(cap - mission.progressCaps.begin()) + 1;
    }
    if (IsOver(mission)) TimedEvents::Instance().rescueMission.canShowRescueMission = true;
  }
  Prefs().SetInt(kRescueCountKey, 1);
  PlayerDataManager::Instance().SaveRescueMissionEvent();
  Prefs().Commit();
  return step;
}

int RescueMissionEvent::StageOf(const MVGameEvent& mission) {
  const auto passed = std::ranges::count_if(
      mission.progressCaps, [&](int cap) { return cap <= mission.currentProgress; });
  const int last = std::max<int>(0, std::ssize(mission.progressCaps) - 1);
  return std::min<int>(passed, last);
}

bool RescueMissionEvent::IsOver(const MVGameEvent& mission) {
  return !mission.progressCaps.empty() && mission.currentProgress >= mission.progressCaps.back();
}

}  // namespace mv
