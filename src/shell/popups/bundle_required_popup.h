// Play needs a level pack that is not on the device yet: the player may try the download again.
// TODO(shell): the popup of the download's own screens, with its progress.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MVButton;

class BundleRequiredPopup : public Component {
 public:
  /// Switched off, as the last child of `layer`. Its opener gives the button its work.
  static BundleRequiredPopup& Build(Node& layer);

  Ref<MVButton> retry;
};

}  // namespace mv
