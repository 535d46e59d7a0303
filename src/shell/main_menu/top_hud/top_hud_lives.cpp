#include "shell/main_menu/top_hud/top_hud_lives.h"

namespace mv {

TopHudLives& TopHudLives::Create(Node& bar, PopupHost& /*popups*/) {
  return bar.AddChild("Lives").Add<TopHudLives>();
}

void TopHudLives::ShowLivesPopup(float /*delay*/) {}

void TopHudLives::HideLivesPopup() {}

bool TopHudLives::CanShowZeroLifePopup() { return false; }

}  // namespace mv
