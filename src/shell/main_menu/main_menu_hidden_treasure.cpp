#include "events/hidden_treasure/hidden_treasure_popup.h"
#include "foundation/widgets/buttons.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

// The level-enter popup's badge keeps a popup of its own on the same layer, which hands back to
// the level-enter popup and leaves the menu put away: the menu reopens only its own.
HiddenTreasurePopup* MenusTreasure(Node& layer) {
  for (const auto& child : layer.Children()) {
    if (child->name != HiddenTreasurePopup::kAddress || child->IsDoomed()) continue;
    auto* popup = child->Get<HiddenTreasurePopup>();
    if (popup && popup->IsMenus()) return popup;
  }
  return nullptr;
}

HiddenTreasurePopup& OpenTreasure(MainMenuPopupController& popups) {
  Node& layer = popups.GetNode();
  if (HiddenTreasurePopup* made = MenusTreasure(layer)) {
    made->GetNode().SetActive(true);
    return *made;
  }
  return HiddenTreasurePopup::Create(layer, [owner = Ref<MainMenuPopupController>(popups)] {
    HiddenTreasurePopup* made = owner ? MenusTreasure(owner->GetNode()) : nullptr;
    if (made) owner->ShowMainMenu(made->GetNode());
  });
}

}  // namespace

void MainMenuPopupController::ShowHiddenTreasurePopup() {
  HiddenTreasurePopup& popup = OpenTreasure(*this);
  HideMainMenu(popup.GetNode(), [shown = Ref<HiddenTreasurePopup>(popup)] {
    if (shown) shown->closeButton->onClick.Emit();
  });
}

HiddenTreasurePopup& MainMenuPopupController::BuildHiddenTreasureStartPopup() {
  HiddenTreasurePopup& popup = OpenTreasure(*this);
  popup.isShowedAtMainMenuStart = true;
  popup.SetCloseButtonForStartPopup([] { MainMenuAnimationController::DecideNextAnim(); });
  return popup;
}

}  // namespace mv
