// Play needs a level pack that is not on the device yet: the player may try the download again.
// The retry's progress shows on the menu's download spinner (`OnBundleStatusUpdated`).
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MVButton;
class PopupHost;

class BundleRequiredPopup : public Component {
 public:
  /// As the last child of `layer`. Its button tries the download again and closes it.
  static BundleRequiredPopup& Build(Node& layer, MainMenuPopupController& controller);

  Ref<MVButton> retry;
};

/// Registers it with the menu's host. It does not fade as it grows, leaves no click blocker, and
/// the menu goes back behind the scene only once the backdrop has gone.
void RegisterBundleRequiredPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
