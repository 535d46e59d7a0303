/*
 * Opens the settings on the player's turn and turns each tap into one of two ways out. Close and
 * continue end in HideSettingsPopup, quit ends in LevelEnding. All of them go through Decide
 * first, which empties popup_, so a later tap during the exit finds null and does nothing.
 */
#include "hud/popups/settings/settings_flow.h"

#include "engine/ui/builders.h"
#include "foundation/widgets/plea_panel.h"
#include "foundation/widgets/popup_cat.h"
#include "hud/popups/hud_popup_controller.h"
#include "hud/popups/level_ending.h"
#include "hud/popups/settings/settings_popup.h"
#include "hud/popups/warning/second_screen.h"
#include "play/board_input.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kBubbleFadeSeconds = 0.2f;

}  // namespace

void SettingsFlow::ShowSettingsPopup() {
  if (popups.isAnyPopupActive || !popups.CanPlayerMakeAction()) return;
  if (!gsc.IsLevelLoaded() || !gsc.input.IsBoardInteractable()) return;
  // The stake is read once here; HandleQuit later asks IsEventActive about this reading.
  popups.Flow<SecondScreen>().CheckEvents();
  popups.SpawnFade([this] { HandleClose(); }, [this] { HandleBack(); });
  popups.HideSettingButton();

  popup_ = AddStretch(*this, "SettingsPopup").GetNode().Add<SettingsPopup>();
  popup_->closeButton->onClick.Add(*this, [this] { HandleClose(); });
  popup_->quitButton->onClick.Add(*this, [this] { HandleQuit(); });
  popup_->continueButton->onClick.Add(*this, [this] { HandleContinue(); });
  popup_->levelQuitPopup->closeButton->onClick.Add(*this, [this] { HandleContinue(); });
  popup_->OnLevelQuitShown.Set(*this, [this] { popups.OnLevelQuitShown(); });
  popup_->OnLevelQuitHide.Set(*this, [this] { popups.OnLevelQuitHide(); });
  popup_->Show(popups.settingButton->GetNode().Position());
}

void SettingsFlow::HandleClose() {
  if (popup_ && popups.CanPlayerMakeAction()) HideSettingsPopup(Decide());
}

// As the newest close button that shows: the question's, while it is asked.
void SettingsFlow::HandleBack() {
  if (!popup_) return;
  Button& questionClose = *popup_->levelQuitPopup->closeButton;
  (questionClose.IsRunning() ? questionClose : *popup_->closeButton).Click();
}

void SettingsFlow::HandleContinue() {
  if (!popup_ || !popups.CanPlayerMakeAction()) return;
  // Decide has already emptied popup_, so this reference carries the popup through the wait.
  const Ref<SettingsPopup> popup = Decide();
  const float cheer = popup->levelQuitPopup->cat->PlayCatHappy();
  // The popup leaves only when the hero's cheer is over; PlayCatHappy returns its length.
  After(cheer, [this, popup] { HideSettingsPopup(*popup); }).RealTime();
}

void SettingsFlow::HandleQuit() {
  if (!popup_) return;
  // With progress at stake the first tap shows the warning and returns. IsEventActive is false
  // while the warning shows, so the second tap falls through and quits.
  if (popups.Flow<SecondScreen>().IsEventActive()) {
    return popups.Flow<SecondScreen>().Enable(
        *popup_->levelQuitPopup, {popup_->continueButton->GetNode(), popup_->quitButton->GetNode()},
        "quit");
  }
  Decide();
  popups.Flow<LevelEnding>().Quit();
}

SettingsPopup& SettingsFlow::Decide() {
  popups.Flow<SecondScreen>().Disable(kBubbleFadeSeconds);
  // Empties the member before the caller starts any exit.
  return *std::exchange(popup_, nullptr);
}

void SettingsFlow::HideSettingsPopup(SettingsPopup& popup) {
  popup.Hide();
  popups.RestoreSettingButton();
  popups.DestroyFade(kFadeExitDelay);
}

}  // namespace mv::BasicMatch3
