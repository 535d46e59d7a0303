// The fortune tower's entry popup over the menu, with its gem and video entries, the player's gems
// and the bank's button, and its two-page info popup: the story, then the rules. The event
// controller opens and closes them, and owns what their buttons do.
#pragma once

namespace mv {

class MainMenuPopupController;
class PopupHost;

void RegisterFortuneTowerPopups(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
