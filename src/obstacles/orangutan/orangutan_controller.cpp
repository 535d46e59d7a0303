/*
 * Links the board's orangutans to the shared collector logic and answers for them as a group at
 * the end of a turn. Initialize hands their views to the base class, so it must run after the
 * board has created them. The other calls go through the group to start waiting throws or to hide
 * and show the counters.
 */
#include "obstacles/orangutan/orangutan_controller.h"

#include "battle/hero/hero_attacks.h"
#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "engine/text/text.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/orangutan/orangutan_prefab.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {

OrangutanController::OrangutanController(GameSceneController& controller)
    : CollectorController(
          controller, {.isStoppedBySnow = true, .swallowsDrops = false, .flightLock = nullptr}) {}

void OrangutanController::Initialize() {
  for (OrangutanPrefab* orangutan : Board().createdOrangutans.All())
    collectors_.emplace_back(orangutan);
}

bool OrangutanController::IsWaitingForAttack() const {
  // The search for a tile runs only if at least one orangutan cannot collect at the moment.
  return !std::ranges::all_of(collectors_, [](const auto& one) { return one->canCollect; }) &&
         gsc.hero.targets.GetAvailableTileForOrangutanAttack() >= 0;
}

void OrangutanController::TryToThrowWaitingPowerUps() {
  for (OrangutanPrefab* orangutan : Board().createdOrangutans.All()) {
    if (orangutan->IsWaiting()) orangutan->ThrowPowerUps();
  }
}

void OrangutanController::HideTexts() {
  for (OrangutanPrefab* orangutan : Board().createdOrangutans.All()) {
    orangutan->targetCountText->GetNode().SetActive(false);
  }
}

void OrangutanController::TryToShowTexts() {
  for (OrangutanPrefab* orangutan : Board().createdOrangutans.All()) {
    Text& counter = *orangutan->targetCountText;
    // Counters outside the present zone are switched off here, even if they were showing.
    counter.GetNode().SetActive(Model().IsIndexValidForMultipleBoard(orangutan->tileIndex));
    // Starts from clear, or a counter that was already opaque would not fade in.
    counter.color.Edit().a = 0;
    Tween(counter).Fade(1, 0.3f);
  }
}

void OrangutanController::CountForQuests() { gsc.questManager->OrangutanCollectSolo(1); }

}  // namespace mv::BasicMatch3
