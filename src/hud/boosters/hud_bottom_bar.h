// The wooden bar below the board, which holds the boosters.
#pragma once

#include "hud/hud_part.h"

namespace mv::BasicMatch3 {

// TODO(hud): the bar has no buttons.
class HudBoosterButton : public Component {
 public:
  /// Goes back to the bar, after being lifted over the shade.
  void ResetParent() {}
};

class HudBottomBar : public HudPart {
 public:
  using HudPart::HudPart;

  void DisableBoosterButtons() {}
  /// Only that one, or all for -1.
  void EnableBoosterButtons(int /*buttonIndex*/) {}

  void OnCreate() override;
};

}  // namespace mv::BasicMatch3
