// Help and support, over the settings popup: the help desk's articles and the player's tickets on
// its page, and a mail to us for a new request.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MVButton;
class PopupHost;

class SupportPopup : public Component {
 public:
  static SupportPopup& Build(Node& layer, MainMenuPopupController& controller);

  Ref<MVButton> articles, myTickets, sendTicket;
};

/// As `PopupType::SupportPopup`. Its close and the back key end in `HideSupportPopup`, which
/// leaves the settings popup under the backdrop.
void RegisterSupportPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
