// The wooden bar below the board, which holds the boosters.
#pragma once

#include <array>

#include "hud/boosters/hud_booster_button.h"
#include "hud/hud_part.h"

namespace mv::BasicMatch3 {

class HudBottomBar : public HudPart {
 public:
  using HudPart::HudPart;

  void Initialize(const BoosterHandlers& handlers);
  void DisableBoosterButtons();
  /// Only that one, or all for -1.
  void EnableBoosterButtons(int buttonIndex);
  /// Null for -1.
  HudBoosterButton* GetBoosterButtonByIndex(int buttonIndex) const;

  void OnCreate() override;

  /// The three hammers, then the paw.
  std::array<Ref<HudBoosterButton>, 4> boosterButtons;
};

}  // namespace mv::BasicMatch3
