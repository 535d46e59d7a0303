/*
 * Builds the rescue mission's panel on the popup layer with the menu hidden behind it, and undoes
 * both once the panel reports that it has closed.
 */
#include "events/rescue_mission/rescue_mission_panel.h"
#include "foundation/screens/popup_host.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {

void MainMenuPopupController::ShowRescueMissionPopup() {
  // A second tap while it opens finds it there.
  if (const Node* open = host->Layer()->Find(RescueMissionPanel::kNodeName)) {
    // An inactive panel does not count as open, so a new one is still created.
    if (open->IsActiveSelf()) return;
  }
  RescueMissionPanel& panel =
      RescueMissionPanel::Create(*host->Layer(), RescueMissionPanel::Opening::MenuButton);
  const Ref<RescueMissionPanel> shown = panel;
  // Going back only asks the panel to close; the menu returns in the `closed` handler.
  HideMainMenu(panel.GetNode(), [shown] {
    if (shown) shown->ClosePopup();
  });
  // `ShowMainMenu` takes the panel's node, so it runs before the node is destroyed.
  panel.closed.Set(*this, [this, shown] {
    if (!shown) return;
    ShowMainMenu(shown->GetNode());
    shown->GetNode().Destroy();
  });
}

}  // namespace mv
