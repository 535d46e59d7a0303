/*
 * Ties the level's popup flows to the shared backdrop and to the HUD around it. OnCreate sets up
 * the popup host and registers the flows, so Flow works only after it has run. A hold on the
 * backdrop is a number from the host: fade_ keeps the one taken by SpawnFade, popupBgs_ is a stack
 * of those taken by ShowPopupBg, and closing hands the number back. The host reports changes to
 * SetPopupActive, which updates the flag and tells the listeners.
 */
#include "hud/popups/hud_popup_controller.h"

#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "hud/hud_controller.h"
#include "hud/popups/level_flows.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kGateSeconds = 1;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.3f;
/// Taps stay off the board a little longer.
constexpr float kLingerSeconds = 0.1f;
constexpr float kPopupBgSeconds = 0.3f;

constexpr Vec2 kGearPunch{-0.1f};
constexpr float kGearPunchSeconds = 0.15f;
constexpr float kGearShrinkSeconds = 0.14f;
constexpr float kGearGrowSeconds = 0.2f;

}  // namespace

void HudPopupController::OnCreate() {
  Node& container = GetNode();
  container.Add<Canvas>(kPopupSorting);
  host_ = PopupHost::Of(container);
  host_->SetLayer(container);
  host_->backdropGateSeconds = kGateSeconds;
  host_->anyPopupChanged.Add(*this, [this](bool isOpen) { SetPopupActive(isOpen); });
  // The scene's own back action opens the settings, and does nothing while a tutorial runs.
  host_->SetSceneBackAction(*this, [this] {
    if (!gsc.tutorialController->IsTutorialActive()) ShowSettingsPopup();
  });
  // The empty LevelFlows value only carries the types; RegisterAll unfolds them from left to right
  // and adds one component for each to this node.
  RegisterAll(LevelFlows{});
}

void HudPopupController::ShowSettingsPopup() { Flow<SettingsFlow>().ShowSettingsPopup(); }

void HudPopupController::ShowOutOfMovesPopup() {
  if (CanPlayerMakeAction()) {
    Flow<OutOfMovesFlow>().ShowOutOfMovesPopup();
  } else {
    canShowOutOfMovesPopup = true;
  }
}

void HudPopupController::ShowBuyBoosterPopup(BoosterType type, HudBoosterButton& button) {
  if (!isAnyPopupActive) Flow<BoosterPurchaseFlow>().ShowBuyBoosterPopup(type, button);
}

// The backdrop.

bool HudPopupController::CanPlayerMakeAction() const { return host_->CanPlayerMakeAction(); }

void HudPopupController::SpawnFade(Callback onTap, Callback onBack) {
  // With a popup already open, the new callbacks are dropped and fade_ keeps its value. An
  // out-of-moves offer returning from the bank meets this case: its first hold and callbacks are
  // still in place.
  if (host_->HasOpenPopups()) return;
  fade_ = host_->Open(*this, {.onBackdropTap = std::move(onTap),
                              .onBack = std::move(onBack),
                              .fadeInSeconds = kFadeInSeconds});
}

void HudPopupController::DestroyFade(float delay) {
  // fade_ is zeroed in the same step, so a later call cannot hand back the same hold twice.
  host_->Close(std::exchange(fade_, 0),
               {.delay = delay, .seconds = kFadeOutSeconds, .linger = kLingerSeconds});
}

void HudPopupController::SetPopupActive(bool isActive) {
  // The flag is set before the listeners run, so they read the new state.
  isAnyPopupActive = isActive;
  (isActive ? OnPopupShown : OnPopupHide)();
}

// The HUD around the popups.

void HudPopupController::OnLevelQuitShown() {
  AddRatsIntoPopupHandler();
  HideHudHandler();
  RestoreSettingButton();
}

void HudPopupController::OnLevelQuitHide() {
  RemoveRatsFromPopupHandler();
  ShowHudHandler();
}

// For a return to play after buying moves: the top bar comes first, and the bottom bar follows
// once the cheer is over.
void HudPopupController::OnLevelQuitHideShowTopBar() {
  RemoveRatsFromPopupHandler();
  gsc.hudController->ShowTopBar();
}

void HudPopupController::OnLevelQuitHideShowBottomBar() { gsc.hudController->ShowBottomBar(); }

void HudPopupController::HideSettingButton() {
  const Ref<Node> gear = settingButton->GetNode();
  KillTweensOf(*gear);
  gear->SetLocalScale(1);
  // The punch takes 0.15 s and the shrink 0.14 s, so the gear goes inactive after 0.29 s.
  Tween(*gear).PunchScale(kGearPunch, kGearPunchSeconds, 1, 0).OnComplete([this, gear] {
    Tween(*gear).Scale(0, kGearShrinkSeconds).OnComplete([gear] { gear->SetActive(false); });
  });
}

void HudPopupController::RestoreSettingButton() {
  Node& gear = settingButton->GetNode();
  // Stops a hide still in progress, which would otherwise end by deactivating the gear again.
  KillTweensOf(gear);
  gear.SetLocalScale(0);
  gear.SetActive(true);
  Tween(gear).Scale(1, kGearGrowSeconds);
}

// The backdrop alone.

Node& HudPopupController::ShowPopupBg(Callback onCloseAction) {
  popupBgs_.push_back(host_->Open(
      *this, {.onBackdropTap = std::move(onCloseAction), .fadeInSeconds = kPopupBgSeconds}));
  return *host_->Backdrop();
}

void HudPopupController::HidePopup(Callback onCloseAction, float duration, float delay) {
  // With no hold on the stack nothing happens, and onCloseAction does not run either.
  if (popupBgs_.empty()) return;
  host_->Close(popupBgs_.back(), {.delay = delay, .seconds = duration});
  popupBgs_.pop_back();
  // Runs when the fade is over: a delay of 0.1 and a duration of 0.3 give 0.4 s.
  if (onCloseAction) After(delay + duration, std::move(onCloseAction));
}

}  // namespace mv::BasicMatch3
