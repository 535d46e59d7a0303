// The settings' button that links the account to the game services, or unlinks it: turquoise with
// "Connected" while linked, green with "Connect" while not, grey and still without a backend login.
// Its tap goes to the scene controller's sign-in component, which refreshes it.
#pragma once

#include "engine/scene/node.h"
#include "foundation/widgets/button_setup.h"

namespace mv {

class PopupHost;

class MVButton;
class Text;

class GcGpConnectButton : public Component {
 public:
  static constexpr ButtonColor connectedButton = ButtonColor::Turquoise;
  static constexpr ButtonColor notConnectedButton = ButtonColor::Green;
  /// The services' logo, whichever the platform: this game's are the same everywhere.
  static constexpr std::string_view googleLogo = "settings/trophy";

  Ref<MVButton> button;
  /// The node that carries the sign-in component.
  Ref<Node> sceneController;
  /// Where the sign-in's loading popup shows.
  Ref<Node> canvas;
  /// Where the account choice of a conflict shows.
  Ref<PopupHost> host;
  Ref<Text> text;

  /// Binds the tap and shows the state; once, after the fields are set.
  void Bind();
  void SetButton();
};

}  // namespace mv
