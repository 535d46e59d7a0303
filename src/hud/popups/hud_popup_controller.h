// Opens and closes the popups of a level. It keeps what they share: the dark backdrop, the flag
// that holds the board, and the gate that drops taps while a popup moves. What each popup leads to
// is up to its flow.
#pragma once

#include <vector>

#include "hud/hud_part.h"

namespace mv {
class Button;
class Image;
enum class BoosterType;
}  // namespace mv

namespace mv::BasicMatch3 {

class BankFlow;
class BoosterPurchaseFlow;
class HudBoosterButton;
class LevelEnding;
class OutOfMovesFlow;
class SecondScreen;
class SettingsFlow;

class HudPopupController : public HudPart {
 public:
  using HudPart::HudPart;

  // These three do nothing while the gate is closed.
  void ShowSettingsPopup();
  /// If refused, it sets `canShowOutOfMovesPopup` again.
  void ShowOutOfMovesPopup();
  /// For a booster that is used during the level.
  void ShowBuyBoosterPopup(BoosterType type, HudBoosterButton& button);

  // For the flows.

  /// The gate: closed for a second after the backdrop has come or gone.
  bool CanPlayerMakeAction() const { return !closedGate_.IsActive(); }
  /// Fades the backdrop in, unless it is there already. A tap on it runs `onTap`.
  void SpawnFade(Callback onTap = {});
  void DestroyFade(float delay);

  /// The bars leave, and the rats come out above the backdrop.
  void OnLevelQuitShown();
  void OnLevelQuitHide();
  void OnLevelQuitHideShowTopBar();
  void OnLevelQuitHideShowBottomBar();
  void HideSettingButton();
  void RestoreSettingButton();

  // Plain backdrops, which can be stacked. Either action may be empty.

  Node& ShowPopupBg(Callback onCloseAction);
  /// Hides the topmost.
  void HidePopup(Callback onCloseAction, float duration, float delay);

  void OnCreate() override;

  /// While it is set, the board takes no input and the turn does not end.
  bool isAnyPopupActive = false;
  /// Cleared by the end of the turn while it makes the offer, so that it is made once.
  bool canShowOutOfMovesPopup = true;
  Ref<Button> settingButton;
  Callback OnPopupShown, OnPopupHide, OnPlayOn;
  Callback ShowHudHandler, HideHudHandler, AddRatsIntoPopupHandler, RemoveRatsFromPopupHandler;

  Ref<SettingsFlow> settings;
  Ref<OutOfMovesFlow> outOfMoves;
  Ref<BoosterPurchaseFlow> boosterPurchase;
  Ref<BankFlow> bank;
  Ref<SecondScreen> secondScreen;
  Ref<LevelEnding> ending;

 private:
  void SetPopupActive(bool isActive);
  void CloseGate();
  void HandleBackKey();
  Image& TakePopupBg();

  TweenHandle closedGate_;
  std::vector<Ref<Image>> createdPopupBgs_;
};

}  // namespace mv::BasicMatch3
