#include "hud/popups/hud_popup_controller.h"

#include "engine/audio/sound_manager.h"
#include "foundation/general_helper.h"
#include "foundation/localization/language_popup.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kGloatSeconds = 1.5f;

}  // namespace

void HudPopupController::OnCreate() {
  GeneralHelper::Instance().backPressedWithNoAction.Add(*this, [this] {
    if (!gsc.tutorialController->IsTutorialActive()) ShowSettingsPopup();
  });
}

void HudPopupController::ShowSettingsPopup() {
  if (isAnyPopupActive || !gsc.IsLevelLoaded()) return;
  SetPopupActive(true);
  Run(WaitUntilClosed(OpenLanguagePopup(GetNode()).GetNode()));
}

void HudPopupController::ShowOutOfMovesPopup() {
  SetPopupActive(true);
  Sounds().Play("Level Failed");
  gsc.hudController->PlayOutOfMovesRatAnimation();
  After(kGloatSeconds, [this] { LeaveLevel(gsc); });
}

void HudPopupController::SetPopupActive(bool isActive) {
  isAnyPopupActive = isActive;
  if (const Callback& notify = isActive ? OnPopupShown : OnPopupHide) notify();
}

Routine HudPopupController::WaitUntilClosed(Ref<Node> popup) {
  while (popup) co_await NextTick();
  SetPopupActive(false);
}

}  // namespace mv::BasicMatch3
