// What a player sees and presses in the main menu, for tests that drive the whole menu scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace mv::menu_taps {

/// The node at `path` in the main menu, by its name or by its parents' and its own
/// ("QuitPopup/Yes"); null unless it is shown.
Node* Shown(std::string_view path);
/// Presses the middle of the shown node at `path`, and lets go a tick later. Fails the test if it
/// is not shown.
void Tap(std::string_view path);
/// The texts of the one-button notices shown over the main menu.
std::vector<std::string> NoticesShown();
void PressBack();
/// Passes what the menu's bank shows after a purchase: its reward screen, and the unlimited-lives
/// gift of a product that brings some. A menu without its bank hands back at once.
void PassRewardScreens();

}  // namespace mv::menu_taps
