#include "hud/popups/hud_popup_controller.h"

#include <algorithm>

#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/mv_fade.h"
#include "hud/hud_controller.h"
#include "hud/popups/booster_purchase/booster_purchase_flow.h"
#include "hud/popups/gems/bank_flow.h"
#include "hud/popups/level_ending.h"
#include "hud/popups/out_of_moves/out_of_moves_flow.h"
#include "hud/popups/settings/settings_flow.h"
#include "hud/popups/warning/second_screen.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kGateSeconds = 1;
constexpr float kPopupBgSeconds = 0.3f;

constexpr Vec2 kGearPunch{-0.1f};
constexpr float kGearPunchSeconds = 0.15f;
constexpr float kGearShrinkSeconds = 0.14f;
constexpr float kGearGrowSeconds = 0.2f;

bool IsShown(const Ref<Image>& backdrop) { return backdrop->GetNode().IsActiveSelf(); }

}  // namespace

void HudPopupController::OnCreate() {
  Node& container = GetNode();
  container.Add<Canvas>(kPopupSorting);
  settings = container.Add<SettingsFlow>(gsc, *this);
  outOfMoves = container.Add<OutOfMovesFlow>(gsc, *this);
  boosterPurchase = container.Add<BoosterPurchaseFlow>(gsc, *this);
  bank = container.Add<BankFlow>(gsc, *this);
  secondScreen = container.Add<SecondScreen>(gsc, *this);
  ending = container.Add<LevelEnding>(gsc, *this);
  GeneralHelper::Instance().backPressedWithNoAction.Add(*this, [this] { HandleBackKey(); });
}

void HudPopupController::ShowSettingsPopup() { settings->ShowSettingsPopup(); }

void HudPopupController::ShowOutOfMovesPopup() {
  if (CanPlayerMakeAction()) {
    outOfMoves->ShowOutOfMovesPopup();
  } else {
    canShowOutOfMovesPopup = true;
  }
}

void HudPopupController::ShowBuyBoosterPopup(BoosterType type, HudBoosterButton& button) {
  if (!isAnyPopupActive) boosterPurchase->ShowBuyBoosterPopup(type, button);
}

void HudPopupController::HandleBackKey() {
  if (!isAnyPopupActive) {
    if (!gsc.tutorialController->IsTutorialActive()) ShowSettingsPopup();
    return;
  }
  // A close button's back action is good for one press, and that one may not have closed it.
  auto closers = GetNode().GetAllInChildren<BackActionHelper>();
  std::erase_if(closers, [](const Component* closer) { return !closer->IsRunning(); });
  if (!closers.empty()) closers.back()->GetNode().Require<Button>().Click();
}

// The backdrop.

void HudPopupController::SpawnFade(Callback onTap) {
  if (MVFade::FadeInstance()) return;
  CloseGate();
  MVFade::Spawn(GetNode());
  SetPopupActive(true);
  if (onTap) MVFade::SetButtonAction(*this, std::move(onTap));
  MVFade::FadeIn();
}

void HudPopupController::DestroyFade(float delay) {
  CloseGate();
  SetPopupActive(false);
  MVFade::FadeOut(delay);
}

void HudPopupController::CloseGate() {
  closedGate_.Kill();
  closedGate_ = After(kGateSeconds, [] {});
}

void HudPopupController::SetPopupActive(bool isActive) {
  isAnyPopupActive = isActive;
  if (const Callback& notify = isActive ? OnPopupShown : OnPopupHide) notify();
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

void HudPopupController::OnLevelQuitHideShowTopBar() {
  RemoveRatsFromPopupHandler();
  gsc.hudController->ShowTopBar();
}

void HudPopupController::OnLevelQuitHideShowBottomBar() { gsc.hudController->ShowBottomBar(); }

void HudPopupController::HideSettingButton() {
  const Ref<Node> gear = settingButton->GetNode();
  KillTweensOf(*gear);
  gear->SetLocalScale(1);
  Tween(*gear).PunchScale(kGearPunch, kGearPunchSeconds, 1, 0).OnComplete([this, gear] {
    Tween(*gear).Scale(0, kGearShrinkSeconds).OnComplete([gear] { gear->SetActive(false); });
  });
}

void HudPopupController::RestoreSettingButton() {
  Node& gear = settingButton->GetNode();
  KillTweensOf(gear);
  gear.SetLocalScale(0);
  gear.SetActive(true);
  Tween(gear).Scale(1, kGearGrowSeconds);
}

// Plain backdrops.

Node& HudPopupController::ShowPopupBg(Callback onCloseAction) {
  SetPopupActive(true);
  Image& backdrop = TakePopupBg();
  Button& button = backdrop.GetNode().GetOrAdd<Button>();
  button.transition = ButtonTransition::None;
  button.onClick.Clear();
  if (onCloseAction) button.onClick.Add(*this, std::move(onCloseAction));
  backdrop.color = kClear;
  Tween(backdrop).Color(Animations::kFadePanelColor, kPopupBgSeconds);
  return backdrop.GetNode();
}

Image& HudPopupController::TakePopupBg() {
  const auto spare = std::ranges::find_if_not(createdPopupBgs_, IsShown);
  Image& backdrop = spare != createdPopupBgs_.end()
                        ? **spare
                        : *createdPopupBgs_.emplace_back(AddFill(*this, "PopupBg", kClear));
  backdrop.GetNode().SetActive(true);
  backdrop.GetNode().SetAsLastSibling();
  return backdrop;
}

void HudPopupController::HidePopup(Callback onCloseAction, float duration, float delay) {
  const auto top = std::find_if(createdPopupBgs_.rbegin(), createdPopupBgs_.rend(), IsShown);
  if (top == createdPopupBgs_.rend()) return;
  Tween(**top).Fade(0, duration).Delay(delay).OnComplete([this, backdrop = *top, onCloseAction] {
    backdrop->GetNode().SetActive(false);
    if (onCloseAction) onCloseAction();
    if (std::ranges::none_of(createdPopupBgs_, IsShown)) SetPopupActive(false);
  });
}

}  // namespace mv::BasicMatch3
