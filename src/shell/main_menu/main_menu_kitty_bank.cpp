// The kitty bank's popup on the main menu: built by the host from the running bank, opened by the
// start-up queue once a level has passed a milestone and by the bank's symbol, and closed by its
// cross or, once the bank has been bought, by the purchase.
#include "events/kitty_bank/kitty_bank_popup.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr PopupType kType = PopupType::KittyBankPopup;

/// It comes over a barely darkened menu half a second after the call, and grows without fading.
constexpr PopupStyle kStyle{.showDelay = 0.5f, .preDarkenedAlpha = 0.01f, .groupOpacity = false};
/// After a purchase the reward screen is already coming: the backdrop leaves a little later.
constexpr BackdropExit kPurchaseExit{.delay = 0.5f, .seconds = 0.3f};

bool BankRuns() { return PlayerDataManager::Instance().IsGameEventActive(KittyBankEvent::kType); }

/// Running, and not bought yet.
bool BankOnSale() {
  return BankRuns() &&
         PlayerDataManager::Instance().GetGameEventByType(KittyBankEvent::kType).currentProgress >=
             0;
}

}  // namespace

void RegisterKittyBankPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(
      kType,
      [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
        KittyBankPopup& popup = KittyBankPopup::Build(layer);
        if (BankRuns()) {
          popup.Init({.close = [owner] { owner->HideKittyBankPopup(); },
                      .bought =
                          [owner](MVPurchaseProducts product) {
                            owner->ShowPurchaseSuccessPopup(product, !owner->host->IsShown(kType));
                          }},
                     PlayerDataManager::Instance().GetGameEventByType(KittyBankEvent::kType));
        }
        return popup.GetNode();
      },
      kStyle);
}

bool MainMenuPopupController::ShowKittyBankPopup() {
  if (host->IsShown(kType)) return true;
  // Built all the same, and never shown, once the bank has ended.
  Node* node = host->Popup(kType);
  if (!node || !BankOnSale()) return false;
  const PopupHooks hooks{
      .onBack = [owner = Ref<MainMenuPopupController>(*this)] { owner->HideKittyBankPopup(); }};
  return host->Show(kType, *this, {}, hooks) != nullptr;
}

void MainMenuPopupController::HideKittyBankPopup() {
  if (!host->IsShown(kType)) return;
  host->Hide(kType, false);
  MainMenuAnimationController::DecideNextAnim();
}

void MainMenuPopupController::HideKittyBankAfterPurchase() {
  host->Hide(kType, true, kPurchaseExit);
}

}  // namespace mv
