// Tells the player of the unlimited lives that a purchase brought. The purchase credited them with
// its other goods, on the server and here, before this shows: its claim only closes it, and
// grants nothing more.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MVButton;
class PopupHost;
class Text;

class InfLifePopupMainMenu : public Component {
 public:
  /// As the last child of `layer`. Its claim button is the controller's `HideInfLivePopup`.
  static InfLifePopupMainMenu& Build(Node& layer, MainMenuPopupController& controller);

  /// "30m" above 28, and "28h" up to 28: a small number counts hours.
  static std::string TimeCaption(int amount);

  /// Shows `amount` and takes the claim again.
  void Open(int amount);

  Ref<Text> timeText;
  Ref<MVButton> claimButton;
  bool infLifeClicked = false;
  /// Set from the claim's tap until the claim is over: a second tap meanwhile does nothing.
  bool infLifeClicked2 = false;
};

/// Registers it with the menu's host. It plays no sound, and its backdrop is dark at once.
void RegisterInfLifeGiftPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
