// Asks whether to leave the game, from the start-up's back key. It keeps its own motion over the
// host's backdrop: it grows from a third of its size while it fades in, and shrinks back away.
//
//   StartupQuitPopup& quit = StartupQuitPopup::Build(host);
//   quit.Show([this] { ... });  // once it has grown
//   quit.Hide([this] { ... });  // once it has gone
#pragma once

#include "engine/scene/node.h"

namespace mv {

class CanvasGroup;
class MVButton;
class PopupHost;

class StartupQuitPopup : public Component {
 public:
  /// Switched off, on the host's layer.
  static StartupQuitPopup& Build(PopupHost& host);

  void Show(Callback onShown);
  void Hide(Callback onHidden);

  Ref<Node> quitPopup;
  Ref<CanvasGroup> group;
  /// Quits; the other two keep playing.
  Ref<MVButton> quit, stay, close;
  /// What the back key and a tap on the backdrop do while it is up.
  Callback onBack;

 private:
  Ref<PopupHost> host_;
  int backdrop_ = 0;
};

}  // namespace mv
