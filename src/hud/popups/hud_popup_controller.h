// Opens and closes the popups of a level.
#pragma once

#include "engine/core/signal.h"
#include "hud/hud_part.h"

namespace mv {
class Button;
}

namespace mv::BasicMatch3 {

// TODO(hud): the settings are only the choice of language, and running out of moves starts the
// level again without an offer to play on.
class HudPopupController : public HudPart {
 public:
  using HudPart::HudPart;

  void ShowSettingsPopup();
  void ShowOutOfMovesPopup();

  void OnCreate() override;

  /// While it is set, the board takes no input and the turn does not end.
  bool isAnyPopupActive = false;
  /// Cleared by the end of the turn while it makes the offer, so that it is made once.
  bool canShowOutOfMovesPopup = true;
  Ref<Button> settingButton;
  Callback OnPopupShown, OnPopupHide, OnPlayOn;
  Callback ShowHudHandler, HideHudHandler, AddRatsIntoPopupHandler, RemoveRatsFromPopupHandler;

 private:
  void SetPopupActive(bool isActive);
  Routine WaitUntilClosed(Ref<Node> popup);
};

}  // namespace mv::BasicMatch3
