// Past the last level: new levels are on their way, and meanwhile the player may replay others.
// Its opener gives its two buttons their work.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MVButton;
class Text;

class ComingSoonPopup : public Component {
 public:
  /// Switched off, as the last child of `layer`.
  static ComingSoonPopup& Build(Node& layer);

  /// Plays a replay level.
  Ref<MVButton> play;
  /// Waits for the new levels.
  Ref<MVButton> okay;
  Ref<Text> text1, text2, text_okay, text_play;
};

}  // namespace mv
