// Opening the settings, and the ways out of them: back to the board, or out of the level.
#pragma once

#include "hud/popups/popup_flow.h"

namespace mv::BasicMatch3 {

class SettingsPopup;

class SettingsFlow : public PopupFlow {
 public:
  using PopupFlow::PopupFlow;

  /// Only on the player's turn.
  void ShowSettingsPopup();

 private:
  void HandleClose();
  void HandleBack();
  void HandleContinue();
  void HandleQuit();
  SettingsPopup& Decide();
  void HideSettingsPopup(SettingsPopup& popup);

  /// Null as soon as the player has chosen a way out: only the first choice counts.
  Ref<SettingsPopup> popup_;
};

}  // namespace mv::BasicMatch3
