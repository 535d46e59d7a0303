// The main menu's word that something needs the internet: a social link asked for offline, say.
// Over the settings popup it closes back to them; over the bare menu, back to the menu.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MVButton;
class PopupHost;
class Text;

class ConnectionErrorMainMenu : public Component {
 public:
  static ConnectionErrorMainMenu& Build(Node& layer);
  /// Its ok button does `okAction` and nothing else, however often this is called.
  void Init(const Referable& owner, Callback okAction);

  Ref<Text> title, desc, okText;
  Ref<MVButton> okButton;
};

/// As `PopupType::ConnectionErrorRef`, which waits half a second before it grows, and whose ok,
/// close and back key all end in `HideNoWifiPopup`.
void RegisterConnectionErrorPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
