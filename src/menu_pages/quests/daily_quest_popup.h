// The daily-quest popup: the quest page over the menu's backdrop. It stands at its full size at
// once, its parts come in one after another, and it is guarded against a second tap for a moment.
#pragma once

namespace mv {

class MainMenuPopupController;
class MainMenuQuestPage;
class PopupHost;

/// Registers it with the menu's host.
void RegisterDailyQuestPopup(PopupHost& host, MainMenuPopupController& controller);
/// The page, built on the first ask: the scene holds it from its start, for the quest rules fill
/// it before it is ever shown.
MainMenuQuestPage& DailyQuestPage(PopupHost& host);

/// Its show and hide, as the menu's popup controller names them.
void ShowDailyQuestPopup(PopupHost& host, MainMenuPopupController& controller);
void HideDailyQuestPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
