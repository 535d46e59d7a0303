// Says that a video was not watched to its end, and so brought no reward: a life or a booster,
// by the kind of video that was offered. Its buttons close it through the scene controller.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MVButton;
class PopupHost;

class VideoTryPopup : public Component {
 public:
  /// As the last child of `layer`, with the life content showing.
  static VideoTryPopup& Build(Node& layer, MainMenuPopupController& controller);

  Ref<Node> videoTryLifeContent;
  Ref<Node> videoTryBoosterContent;
  Ref<MVButton> okay;
};

/// Registers it with the menu's host. It plays no sound, grows half a second after the call, and
/// leaves no click blocker behind.
void RegisterVideoTryPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
