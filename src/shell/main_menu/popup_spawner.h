// Makes the main menu's seldom-seen popups on their first show, by type: each type's builder is
// registered with the scene's popup host, which builds it once and keeps it for the visit.
#pragma once

#include "engine/scene/node.h"
#include "foundation/screens/popup_type.h"

namespace mv {

class MainMenuPopupController;
class PopupHost;

namespace MVPopup {

class PopupSpawner : public Component {
 public:
  /// Registers every popup that the menu's host builds: the menu's one list of them.
  void Register(PopupHost& host, MainMenuPopupController& controller);
  /// Built, and set up, if it was not yet. Null for a type that the menu makes no popup of.
  Node* SpawnPopup(PopupType type);

  Ref<MainMenuPopupController> menuPopupController;
  /// The type of the latest request.
  PopupType lastPopupType{};

 private:
  Ref<PopupHost> host_;
};

}  // namespace MVPopup
}  // namespace mv
