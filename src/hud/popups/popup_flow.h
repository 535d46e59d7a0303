// The base of the popup controller's flows. They sit on its node, under which they put their
// popups.
#pragma once

#include <concepts>

#include "foundation/sorting_layers.h"
#include "hud/hud_part.h"

namespace mv::BasicMatch3 {

class HudPopupController;

/// Above both bars.
inline constexpr Sorting kPopupSorting{Layer::HUD, 10};
inline constexpr Sorting kOverPopupSorting{Layer::HUD, 11};
/// The backdrop stays for this long while its popup leaves.
inline constexpr float kFadeExitDelay = 0.2f;

class PopupFlow : public HudPart {
 public:
  PopupFlow(GameSceneController& level, HudPopupController& controller)
      : HudPart(level), popups(controller) {}

 protected:
  HudPopupController& popups;
};

/// The flows a scene registers, in the order they are made.
template <std::derived_from<PopupFlow>... Flows>
struct FlowList {};

}  // namespace mv::BasicMatch3
