// The two questions that ask the player to rate the game: whether they enjoy it, and, if so,
// whether they will rate it now. The main menu's popup host builds each on its first show.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class PopupHost;
class ShopNoConnectionPopup;
class MVButton;
class Text;

/// "Having fun?"
class RateUsPopupMainMenu : public Component {
 public:
  /// As the last child of `layer`.
  static RateUsPopupMainMenu& Build(Node& layer);
  /// Yes leads on to the second question; no ends it.
  void Init(MainMenuPopupController& controller);

  Ref<Text> title, desc, yesText, noText;
  Ref<MVButton> noButton, yesButton;
  Ref<MainMenuPopupController> popupController;
};

/// "Rate us"
class RateUs2PopupMainMenu : public Component {
 public:
  static RateUs2PopupMainMenu& Build(Node& layer);
  /// Rate now marks the player as having rated, and opens the game's page in the store.
  void Init(MainMenuPopupController& controller);

  Ref<Text> title, desc, yesText;
  Ref<MVButton> noButton, yesButton;
  Ref<MainMenuPopupController> popupController;
};

/// Registers both with the menu's host. The second comes once the first has shrunk away, and
/// neither leaves a click blocker behind.
void RegisterRateUsPopups(PopupHost& host, MainMenuPopupController& controller);

/// The player rates the game: they are not asked again. Without a store page, a notice over the
/// screen of `from` says so, and is handed back. The second question's rate now and the settings'
/// rate us both end here.
ShopNoConnectionPopup* RateUsClicked(Node& from);

}  // namespace mv
