#include "hud/boosters/hud_booster_button.h"

#include "engine/scene/node.h"

namespace mv::BasicMatch3 {

// TODO(hud): the button has no looks.
void HudBoosterButton::RenderState(std::optional<std::string>) {}
void HudBoosterButton::RenderStateForBuy() {}
void HudBoosterButton::HidePlus() {}

void HudBoosterButton::ResetParent() {
  if (!initialParent_) return;
  GetNode().SetParent(*initialParent_);
  GetNode().SetSiblingIndex(initialChildIndex_);
}

}  // namespace mv::BasicMatch3
