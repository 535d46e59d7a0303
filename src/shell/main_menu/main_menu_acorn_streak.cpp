// The acorn streak's start popup, which the start-up queue opens as the week starts a streak.
// While more of the queue waits, its close leaves the backdrop dark for the next popup and hands
// the queue on once it has shrunk away; the last one lets the backdrop go.

#include "events/acorn_streak/acorn_tree_start_popup.h"
#include "foundation/screens/popup_host.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {

void MainMenuPopupController::ShowAcornTreeStartPopup() {
  host->Show(PopupType::AcornTreeStartPopup, *this, [](const PopupResult&) {}, {.onGone = [this] {
               if (host->HasQueuedEntries()) MainMenuAnimationController::DecideNextAnim();
             }});
}

void MainMenuPopupController::HideAcornPopup() { host->Hide(PopupType::AcornTreeStartPopup); }

}  // namespace mv
