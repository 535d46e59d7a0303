#include "play/developer_hooks.h"

#include <fmt/format.h>

#include "battle/health_manager.h"
#include "board/rules/game_manager.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/board_shuffle.h"
#include "play/game_scene_controller.h"
#include "play/gravity/spawning.h"
#include "play/hints.h"
#include "play/turn_end.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kHintAfterPanelSeconds = 1;

}  // namespace

void OnCheatClosed(GameSceneController& gsc) {
  gsc.isCheatActive = false;
  if (gsc.hints.HasAnyHint() || !gsc.spawning.AllSpawnersHaveDrop()) {
    gsc.hints.ScheduleShowingHint(kHintAfterPanelSeconds, true);
  } else {
    gsc.shuffle.ShuffleBoard();
  }
}

void FinishGameForCheat(GameSceneController& gsc) {
  gsc.hm.allRatsDead = true;
  gsc.tutorialController->HideCurrentTutorial();
  gsc.tutorialController->RemoveSteps();
  gsc.hudController->KillAllRats();
  gsc.turnEnd.CheckLevelSuccess();
}

void LoseGameForCheat(GameSceneController& gsc) {
  HudPopupController& popups = *gsc.hudController->popupController;
  popups.canShowOutOfMovesPopup = false;
  gsc.GetGameManager().hudData.movesCount = 0;
  gsc.turnEnd.UpdateHUD();
  popups.ShowOutOfMovesPopup();
}

std::string FrameRateText(float deltaTime) {
  return fmt::format("{:.0f}/{:.1f}", 1 / deltaTime, deltaTime * 1000);
}

}  // namespace mv::BasicMatch3
