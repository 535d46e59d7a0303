// The about popup, over the settings popup: the game's version, the player's id on our server for
// a support request, and the privacy policy and the terms of service.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MVButton;
class PopupHost;
class Text;

class AboutPopupMainMenu : public Component {
 public:
  static AboutPopupMainMenu& Build(Node& layer);
  /// Fills in the version and the id, and makes `closeAction` all that its close button does.
  void Init(const Referable& owner, Callback closeAction);
  /// The version and the id, as they are now.
  void Refresh();
  void ShowTerms();
  void ShowPrivacy();

  Ref<Text> versionText, idText;
  Ref<MVButton> closeButton, ppButton, tosButton;
};

/// As `PopupType::AboutPopup`, whose close and back key end in `HideAboutPopup`.
void RegisterAboutPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
