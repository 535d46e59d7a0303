// The main menu's side of `MenuChrome`, on the scene's root: the bars through the menu's HUD
// hiding, the queue through the start-up queue.
#pragma once

#include "engine/scene/node.h"
#include "foundation/screens/menu_chrome.h"

namespace mv {

class MainMenuHideHud;

class MainMenuChrome : public Component, public MenuChrome {
 public:
  void HideBars(bool darken) override;
  void ShowBars() override;
  void MoveQueueOn() override;

  Ref<MainMenuHideHud> hud;
};

}  // namespace mv
