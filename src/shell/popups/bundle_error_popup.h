// Tells the player that some of the game's content could not be downloaded, and offers to try
// again. The start-up and the main menu both show it through their popup host:
//
//   RegisterBundleErrorPopup(host);
//   ShowBundleErrorPopup(host, *this, [] { BundleManager::Instance().RetryDownloadDependencies();
//   });
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mv {

class MVButton;
class PopupHost;
class Text;

class BundleErrorPopup : public Component {
 public:
  /// The name of its root, by which a screen makes it.
  static constexpr std::string_view kKey = "BundleErrorPopup";

  /// A framed popup with no close button, as the last child of `layer`.
  static BundleErrorPopup& Build(Node& layer);

  /// What the button does from now on, in place of whatever it did before.
  void SetButtonAction(Callback action);

  Ref<MVButton> button;
  Ref<Text> titleLocalization, descriptionLocalization;
};

/// It grows over the backdrop with the standard show, and shrinks away with the standard hide,
/// which leaves no click blocker behind: the screen under it goes on loading. Above 0, a show is
/// refused while the host's gate is closed, and closes it for that long.
void RegisterBundleErrorPopup(PopupHost& host, float showGuardSeconds = 0);

/// Shows it, built if need be. Its button hides it, and so does the back key. However it closes,
/// `onClosed` runs once then, unless `opener` is gone: the player has no other way out of it, so
/// the caller retries there.
void ShowBundleErrorPopup(PopupHost& host, const Referable& opener, Callback onClosed);
void HideBundleErrorPopup(PopupHost& host);

}  // namespace mv
