// Asks a new player to accept the terms of service and the privacy policy before the first game.
// The start-up shows it once the bar has filled, and wires its buttons:
//
//   GDPRPopup& consent = GDPRPopup::Build(host);
//   consent.accept->onClick.Add(*this, [this] { GrantConsent(); });
//   consent.Open();
//   ... consent.Close();
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MVButton;
class PopupHost;

class GDPRPopup : public Component {
 public:
  /// Switched off, on the host's layer. It cannot be dismissed: only accepting leads on.
  static GDPRPopup& Build(PopupHost& host);

  /// Darkens the screen behind it and grows the panel.
  void Open();
  /// Shrinks the panel away, and switches the popup off once the screen has cleared.
  void Close();
  bool IsOpen() const { return backdrop_ != 0; }

  Ref<Node> content;
  Ref<MVButton> accept, terms, privacy;

 private:
  Ref<PopupHost> host_;
  int backdrop_ = 0;
};

}  // namespace mv
