// Opens and closes the popups of a level. Each plays its own motion over the scene's one backdrop,
// which the scene's popup host keeps, with the gate that drops taps while a popup moves and the
// back key. This keeps the flag that holds the board; what each popup leads to is up to its flow,
// and the flows are made from the level's one list and reached by their kind.
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "hud/popups/popup_flow.h"

namespace mv {
class Button;
class PopupHost;
enum class BoosterType;
}  // namespace mv

namespace mv::BasicMatch3 {

class HudBoosterButton;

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

  /// The registered flow of that kind; throws if the level registers none.
  template <std::derived_from<PopupFlow> T>
  T& Flow() const {
    return GetNode().Require<T>();
  }
  /// Makes the flow on this node. A kind registered twice is refused.
  template <std::derived_from<PopupFlow> T>
  T& Register() {
    if (GetNode().Get<T>()) throw std::logic_error("a level flow is registered twice");
    return GetNode().Add<T>(gsc, *this);
  }

  /// The gate: closed for a second after the backdrop has come or gone.
  bool CanPlayerMakeAction() const;
  /// Fades the backdrop in, unless it is there already. A tap on it runs `onTap`, and the back key
  /// `onBack`.
  void SpawnFade(Callback onTap = {}, Callback onBack = {});
  void DestroyFade(float delay);
  PopupHost& Host() const { return *host_; }

  /// The bars leave, and the rats come out above the backdrop.
  void OnLevelQuitShown();
  void OnLevelQuitHide();
  void OnLevelQuitHideShowTopBar();
  void OnLevelQuitHideShowBottomBar();
  void HideSettingButton();
  void RestoreSettingButton();

  // The backdrop alone, which can be asked for more than once. Either action may be empty.

  /// A tap on it runs `onCloseAction`. Returns the backdrop.
  Node& ShowPopupBg(Callback onCloseAction);
  /// Gives up the newest of these; the backdrop stays while anything else holds it.
  void HidePopup(Callback onCloseAction, float duration, float delay);

  void OnCreate() override;

  /// While it is set, the board takes no input and the turn does not end.
  bool isAnyPopupActive = false;
  /// Cleared by the end of the turn while it makes the offer, so that it is made once.
  bool canShowOutOfMovesPopup = true;
  Ref<Button> settingButton;
  Delegate<> OnPopupShown, OnPopupHide, OnPlayOn;
  Delegate<> ShowHudHandler, HideHudHandler, AddRatsIntoPopupHandler, RemoveRatsFromPopupHandler;

 private:
  template <class... Flows>
  void RegisterAll(FlowList<Flows...>) {
    (Register<Flows>(), ...);
  }
  void SetPopupActive(bool isActive);

  Ref<PopupHost> host_;
  /// The backdrop that `SpawnFade` asked for, and those of `ShowPopupBg`.
  int fade_ = 0;
  std::vector<int> popupBgs_;
};

}  // namespace mv::BasicMatch3
