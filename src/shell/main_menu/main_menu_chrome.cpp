/*
 * Forwards each call and keeps no state; `hud` must be set before either bar call.
 */
#include "shell/main_menu/main_menu_chrome.h"

#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"

namespace mv {

void MainMenuChrome::HideBars(bool darken) { hud->Hide(darken); }

void MainMenuChrome::ShowBars() { hud->Show(); }

// Static, so this works without `hud`.
void MainMenuChrome::MoveQueueOn() { MainMenuAnimationController::DecideNextAnim(); }

}  // namespace mv
