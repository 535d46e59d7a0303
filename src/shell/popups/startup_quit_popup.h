// Asks whether to leave the game, from the start-up's back key, with the host's standard motion.
//
//   StartupQuitPopup& quit = StartupQuitPopup::Build(host);
//   quit.Show([this] { ... });  // once it has grown
//   quit.Hide([this] { ... });  // once it has gone
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MVButton;
class PopupHost;

class StartupQuitPopup : public Component {
 public:
  /// Registers it with the start-up's host and builds it there, switched off.
  static StartupQuitPopup& Build(PopupHost& host);

  void Show(Callback onShown);
  void Hide(Callback onHidden);

  Ref<Node> quitPopup;
  /// Quits; the other two keep playing.
  Ref<MVButton> quit, stay, close;
  /// What the back key and a tap on the backdrop do while it is up.
  Callback onBack;

 private:
  static StartupQuitPopup& BuildOn(Node& layer);

  Ref<PopupHost> host_;
  Callback onHidden_;
};

}  // namespace mv
