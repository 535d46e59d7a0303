// Asks whether the player wants to leave the game, from the main menu's back key.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class PopupHost;
class MVButton;

class QuitPopup : public Component {
 public:
  /// As the last child of `layer`. Yes quits; no and the cross close it.
  static QuitPopup& Build(Node& layer, MainMenuPopupController& controller);

  Ref<MVButton> yes, no;
};

/// Registers it with the menu's host, with the standard show and hide.
void RegisterQuitPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
