#include "shell/main_menu/popup_spawner.h"

#include "engine/core/log.h"
#include "foundation/screens/popup_host.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/popups/rate_us_popups.h"

namespace mv::MVPopup {

// TODO(menu_pages): the about, connection-error, unlimited-lives gift and language popups.
// TODO(events): the kitty-bank and Halloween popups.
void PopupSpawner::Register(PopupHost& host, MainMenuPopupController& controller) {
  host_ = host;
  menuPopupController = controller;
  const Ref<MainMenuPopupController> owner = controller;
  host.Register(PopupType::RateUsPopup,
                [owner](Node& layer) -> Node& {
                  RateUsPopupMainMenu& popup = RateUsPopupMainMenu::Build(layer);
                  popup.Init(*owner);
                  LogInfo("spawned popup : {}", popup.GetNode().name);
                  return popup.GetNode();
                },
                {.clickBlocker = false});
  host.Register(PopupType::RateUs2Popup,
                [owner](Node& layer) -> Node& {
                  RateUs2PopupMainMenu& popup = RateUs2PopupMainMenu::Build(layer);
                  popup.Init(*owner);
                  LogInfo("spawned popup : {}", popup.GetNode().name);
                  return popup.GetNode();
                },
                // It comes once the first has shrunk away.
                {.showDelay = 0.7f, .clickBlocker = false});
}

Node* PopupSpawner::SpawnPopup(PopupType type) {
  lastPopupType = type;
  return host_->Popup(type);
}

}  // namespace mv::MVPopup
