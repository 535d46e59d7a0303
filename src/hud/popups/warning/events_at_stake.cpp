/*
 * Gathers what the level's event controller and the player's data hold into one value. A feast or
 * treasure event that is off leaves its fields at zero, so EventsAtStake::Any passes over it.
 */
#include "hud/popups/warning/events_at_stake.h"

#include "events/model/rescue_mission_event.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/match3_scene_game_event_controller.h"

namespace mv::BasicMatch3 {

EventsAtStake EventsAtStake::Of(const Match3SceneGameEventController& events) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  EventsAtStake stake{.rescueMission = RescueMissionEvent::HasProgressToLose()};
  stake.acornStreak = events.tempAcornStreak;
  if (events.isFestEnabled) {
    // Only this level's gain counts: 12 at the start and 17 now make 5.
    stake.feastDiff = events.tempFestEvent.currentProgress - events.initFestEvent.currentProgress;
    stake.feastLevel = events.initFestEvent.currentLevel;
    stake.isFireworkFest = events.festKind != 0;
  }
  if (player.IsGameEventActive(MVEventType::HiddenTreasure)) {
    stake.hiddenTreasureGems = events.collectedHiddenTreasureGemCountThisLevel;
    stake.hiddenTreasureLevel = player.GetGameEventByType(MVEventType::HiddenTreasure).currentLevel;
  }
  return stake;
}

}  // namespace mv::BasicMatch3
