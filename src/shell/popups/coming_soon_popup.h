// Past the last level: new levels are on their way, and meanwhile the player may replay others.
// Okay and the cross close it; play closes it and answers true, and the opener plays on.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MVButton;
class PopupHost;
class Text;

class ComingSoonPopup : public Component {
 public:
  /// As the last child of `layer`.
  static ComingSoonPopup& Build(Node& layer, MainMenuPopupController& controller);

  /// Plays a replay level.
  Ref<MVButton> play;
  /// Waits for the new levels.
  Ref<MVButton> okay;
  Ref<Text> text1, text2, text_okay, text_play;
};

/// Registers it with the menu's host. The menu goes back behind the scene only once the backdrop
/// has gone.
void RegisterComingSoonPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
