#include "events/model/rescue_mission_event.h"

#include <algorithm>

#include "foundation/player/player_data_manager.h"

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

}  // namespace mv
