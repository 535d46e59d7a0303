#include "menu_pages/bank/mv_bank.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {

void MainMenuPopupController::ShowPurchaseSuccessPopup(MVPurchaseProducts product) {
  // TODO(shell): the offer that sold the product ends, and its popup closes.
  if (MVBank* bank = MVBank::MainMenuBank())
    bank->PurchaseSucceeded(product, [] { MainMenuAnimationController::DecideNextAnim(); });
  else
    MainMenuAnimationController::DecideNextAnim();
}

}  // namespace mv
