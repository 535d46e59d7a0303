// On a toggle: switching it sets every toggle under a holder, the holder's own too, to the same.
#pragma once

#include "engine/scene/component.h"

namespace mv::devtools {

class ToggleAll : public Component {
 public:
  /// Listens to its own node's toggle from the first time it is active.
  void OnStart() override;

  /// Only the active toggles under the holder follow.
  void ValueChanged(bool value);

  Ref<Node> toggleHolder;
};

}  // namespace mv::devtools
