/*
 * Shows whether the account is linked to the game services and passes the tap to the sign-in
 * component on the scene controller's node. `Bind` hands that component this button, the canvas
 * and the host; `SetButton` can then be called again after a change of login or link.
 */
#include "menu_pages/settings/gc_gp_connect_button.h"

#include "engine/text/text.h"
#include "foundation/backend_link.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/buttons.h"
#include "shell/game_services/google_play_auth.h"

namespace mv {

void GcGpConnectButton::Bind() {
  if (!button || !sceneController) return;
  text = button->GetNode().GetInChildren<Text>();
  // A popup built later finds the same component again, and its button, canvas and host replace
  // the earlier ones.
  GooglePlayAuth& auth = sceneController->GetOrAdd<GooglePlayAuth>();
  auth.button = *this;
  auth.canvas = canvas;
  auth.host = host;
  const Ref<GooglePlayAuth> sign = auth;
  // Added without a clear, so a second `Bind` would make one tap click twice.
  button->onClick.Add(*this, [sign] {
    if (sign) sign->ButtonClicked();
  });
  SetButton();
}

void GcGpConnectButton::SetButton() {
  if (!button) return;
  MvButtonSetup& setup = button->GetNode().Require<MvButtonSetup>();
  if (!Backend().IsClientLoggedIn()) {
    setup.ChangeColor(ButtonColor::Grey);
    button->interactable = false;
    return;
  }
  // The link sets and the unlink clears the Android flag, on every platform alike.
  const bool linked = PlayerDataManager::Instance().isGpLinked;
  setup.ChangeColor(linked ? connectedButton : notConnectedButton);
  button->interactable = true;
  if (text) BindText(*text, linked ? "Button_Connected" : "life_Popup_FB_Connect");
}

}  // namespace mv
