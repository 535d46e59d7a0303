// A notice that something is on its way; its button puts it away. No scene of the game shows one.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class ComingSoon : public Component {
 public:
  /// Bound to the notice's button.
  void Clicked() { GetNode().SetActive(false); }
};

}  // namespace mv
