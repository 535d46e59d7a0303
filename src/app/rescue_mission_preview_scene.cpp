/*
 * Shows the rescue mission's panel and brings it back whenever it is closed. A mission that
 * already runs is used as it is; otherwise one is pushed into the player's current events before
 * the panel is created, and taken out again when the scene goes.
 */
#include "app/rescue_mission_preview_scene.h"

#include <algorithm>

#include "engine/ui/builders.h"
#include "events/model/rescue_mission_event.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_panel.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/time/mv_time_manager.h"

namespace mv {
namespace {

constexpr int kStepsWon = 6;

/// Takes away, with the scene, the mission that the scene put in place.
class LentMission : public Component {
 public:
  void OnDestroy() override {
    std::erase_if(PlayerDataManager::Instance().currentEvent, [](const MVGameEvent& event) {
      return event.eventType == RescueMissionEvent::kType;
    });
  }
};

}  // namespace

void BuildRescueMissionPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost::Of(layer).SetLayer(layer);

  PlayerDataManager& player = PlayerDataManager::Instance();
  if (!player.IsGameEventActive(RescueMissionEvent::kType)) {
    const DateTime now = MVTimeManager::Instance().GetServerTime();
    // Start and end are the same moment, so the mission has no time left; its six steps lie past
    // the caps 2 and 5 and short of 9.
    player.currentEvent.push_back({.eventType = RescueMissionEvent::kType,
                                   .startTime = now,
                                   .endTime = now,
                                   .currentProgress = kStepsWon,
                                   .progressCaps = {2, 5, 9}});
    // Added only when the scene pushed the mission itself, as its OnDestroy erases every event of
    // this type.
    root.Add<LentMission>();
  }
  TimedEvents::Instance().rescueMission.EventStarted = false;
  RescueMissionPanel& panel =
      RescueMissionPanel::Create(layer, RescueMissionPanel::Opening::StartQueue);
  // The handler tests its Ref first, so nothing is reopened once the panel is gone.
  panel.closed.Set(panel, [shown = Ref<RescueMissionPanel>(panel)] {
    if (shown) shown->Reopen();
  });
}

}  // namespace mv
