#include "hud/boosters/hud_bottom_bar.h"

#include "engine/ui/builders.h"

namespace mv::BasicMatch3 {

void HudBottomBar::OnCreate() {
  // It reaches below the screen, for when it is lifted above the safe area.
  AddImage(*this, "Bar", "hud/bottom_bar", {.position = {0, 10}});
}

}  // namespace mv::BasicMatch3
