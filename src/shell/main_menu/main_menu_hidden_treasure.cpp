#include "events/hidden_treasure/hidden_treasure_popup.h"
#include "foundation/widgets/buttons.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

HiddenTreasurePopup& OpenTreasure(MainMenuPopupController& popups) {
  Node& layer = popups.GetNode();
  if (Node* made = layer.Find(HiddenTreasurePopup::kAddress)) {
    if (auto* popup = made->Get<HiddenTreasurePopup>()) {
      made->SetActive(true);
      return *popup;
    }
  }
  return HiddenTreasurePopup::Create(layer, [owner = Ref<MainMenuPopupController>(popups)] {
    Node* made = owner ? owner->GetNode().Find(HiddenTreasurePopup::kAddress) : nullptr;
    if (made) owner->ShowMainMenu(*made);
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
