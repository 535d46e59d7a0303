// Asks whether the player wants to leave the game, from the main menu's back key.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MVButton;

class QuitPopup : public Component {
 public:
  /// Switched off, as the last child of `layer`. Yes quits; no and the cross close it.
  static QuitPopup& Build(Node& layer, MainMenuPopupController& controller);

  Ref<MVButton> yes, no;
};

}  // namespace mv
