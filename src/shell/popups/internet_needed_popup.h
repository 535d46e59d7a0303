// Tells a player who has never signed in that the game must go online once before it can go on,
// with a button to try again. Nothing else closes it, the back key included.
//
//   InternetNeededPopup& popup = InternetNeededPopup::Build(host);
//   popup.tryAgain->onClick.Add(*this, [this] { TryAgain(); });
//   popup.Show();
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MVButton;
class PopupHost;

class InternetNeededPopup : public Component {
 public:
  /// Switched off, on the host's layer.
  static InternetNeededPopup& Build(PopupHost& host);

  /// Darkens the screen and grows the popup.
  void Show();
  /// Shrinks it away and clears the screen.
  void Hide();
  /// From `Show` until `Hide`.
  bool IsShown() const { return backdrop_ != 0; }

  Ref<Node> internetPopup;
  Ref<MVButton> tryAgain;

 private:
  Ref<PopupHost> host_;
  int backdrop_ = 0;
};

}  // namespace mv
