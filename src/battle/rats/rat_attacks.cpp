#include "battle/rats/rat_attacks.h"

#include "battle/rats/rat_prefab.h"
#include "engine/scene/node.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {

void RatAttacks::HandleRatDead(RatPrefab& rat, const RatData& data) {
  gsc.questManager->DefeatRats(1, data.ratType);
  gsc.gameEventController->ProgressHiddenTreasure(data.ratType, rat.GetNode().Position(),
                                                  data.zone);
  gsc.collectors.TryToDisableCannonByZone(data.zone);
}

}  // namespace mv::BasicMatch3
