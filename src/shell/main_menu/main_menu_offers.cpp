#include "backend/playfab_profile.h"
#include "backend/purchases/purchases.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/time/mv_time_manager.h"
#include "menu_pages/bank/mv_bank.h"
#include "platform/platform.h"
#include "shell/main_menu/events/halloween_symbol.h"
#include "shell/main_menu/events/kitty_bank_symbol.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/popups/halloween_offer_popup.h"

namespace mv {
namespace {

/// Set once the older seasonal pack has been bought; nothing reads it any more.
constexpr std::string_view kHalloweenBoughtKey = "halloweenBought";

bool Contains(std::string_view id, std::string_view part) {
  return id.find(part) != std::string_view::npos;
}

/// The kitty bank is bought: taken for the rest of the run too, where the levels read the running
/// bank and would put gems back into it, and stored with the credit, so that a kill on the reward
/// screen cannot offer it again. Nothing sells it again until the next bank starts.
void TakeKittyBank() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.IsGameEventActive(KittyBankEvent::kType)) {
    MVGameEvent kitty = player.GetGameEventByType(KittyBankEvent::kType);
    kitty.currentProgress = KittyBankEvent::kTaken;
    player.SetGameEvent(kitty);
  }
  player.SaveKittyBankEvent(KittyBankEvent::kTaken);
}

}  // namespace

// The seasonal offer.

bool MainMenuPopupController::CanShowHalloweenPopup() {
  if (!Prefs().HasKey(_currentSpecialOffer)) Prefs().SetInt(_currentSpecialOffer, 0);
  const bool bought = Prefs().GetInt(_currentSpecialOffer) != 0;
  const PlayfabProfile& profile = PlayfabProfile::Instance();
  const bool over = MVTimeManager::Instance().GetServerTime() >= profile.seasonalOfferEnd;
  if (bought || over || PlayerDataManager::Instance().GetPlayerLevel(false) < kHalloweenFromLevel ||
      profile.isBlackFridayOfferActive != 1)
    return false;
  if (halloweenSymbol) halloweenSymbol->GetNode().SetActive(true);
  return TheSceneHandOver().comesFromGameSceneFirstTime == kHalloweenOnReturn;
}

void MainMenuPopupController::ShowHalloweenPopup() { mv::ShowHalloweenPopup(*host, *this); }

void MainMenuPopupController::HidHalloweenPopup() {
  if (!host->IsShown(PopupType::HalloweenPopup)) return;
  HideHalloweenPopup(*host, *this, /*forPurchase=*/false);
  MainMenuAnimationController::DecideNextAnim();
}

void MainMenuPopupController::HidHalloweenPopupForPurchase() {
  HideHalloweenPopup(*host, *this, /*forPurchase=*/true);
}

// After a purchase.

void MainMenuPopupController::ShowPurchaseSuccessPopup(MVPurchaseProducts product,
                                                       bool popupClosedAlready) {
  const api::Product* row = api::ProductOf(product);
  const std::string_view id = row ? row->suffix : std::string_view{};
  MainMenuEventController* events = mmscRef ? mmscRef->mmecRef.Get() : nullptr;
  // A grant that comes after the player closed its offer's popup, as one delayed on the server
  // may, finds the queue moved on by that close already; it must not move it on a second time.
  const auto shown = [this](PopupType type) { return host && host->IsShown(type); };
  bool closesItsPopup = true;
  if (Contains(id, "adventurerpack")) {
    closesItsPopup = shown(PopupType::SpecialOfferAdventurerPackPopup);
  } else if (Contains(id, "halloween") || Contains(id, "blackfriday")) {
    closesItsPopup = shown(PopupType::HalloweenPopup);
  } else if (id == "internationalcatdayoffer") {
    closesItsPopup = shown(PopupType::CatDayPopup);
  } else if (id.starts_with("kitty")) {
    closesItsPopup = !popupClosedAlready;
  }
  const auto moveQueueOn = [closesItsPopup] {
    if (closesItsPopup) MainMenuAnimationController::DecideNextAnim();
  };
  // The offer that sold it ends first: the bank may hand back at once, and the queue's next
  // popup must not open under the offer's.
  if (id == "adventurerpack3" || Contains(id, "adventurerpack")) {
    if (events) {
      events->CloseSpecialOfferAdventurerPackPopup(false);
      events->DisableSOAP();
    }
  } else if (Contains(id, "halloween") || Contains(id, "blackfriday")) {
    if (halloweenSymbol) halloweenSymbol->GetNode().SetActive(false);
    Prefs().SetInt(Contains(id, "halloween") ? kHalloweenBoughtKey : _currentSpecialOffer, 1);
    HidHalloweenPopupForPurchase();
  } else if (id.starts_with("kitty")) {
    TakeKittyBank();
    KittyBankSymbol::SwitchOff(GetNode());
    HideKittyBankAfterPurchase();
  } else if (id == "internationalcatdayoffer") {
    if (events) {
      events->CloseCatDayPopup(false);
      events->DisableCatDay();
    }
  }
  // The queue goes on once, as the player leaves the reward screen.
  if (MVBank* bank = MVBank::MainMenuBank()) {
    bank->PurchaseSucceeded(product, moveQueueOn);
    return;
  }
  if (mmhhRef) mmhhRef->Show();
  moveQueueOn();
}

void MainMenuPopupController::EndOfferBoughtUnseen(MVPurchaseProducts product) {
  const api::Product* row = api::ProductOf(product);
  const std::string_view id = row ? row->suffix : std::string_view{};
  MainMenuSceneController* menu = MainMenuSceneController::Current();
  MainMenuEventController* events = menu ? menu->mmecRef.Get() : nullptr;
  using Offers = MainMenuEventController;
  if (Contains(id, "adventurerpack")) {
    if (events) return events->DisableSOAP();
    if (Offers::IsOfferShowedBeforePlayfab(Offers::kSoapParam) == "1") return;
    Prefs().SetInt(Offers::kSoapPopupShownKey, 1);
    Prefs().SetInt(Offers::kSoapButtonKey, 0);
    PlayfabProfile::Instance().SaveCustomParams(Offers::kSoapParam, "1");
  } else if (Contains(id, "halloween") || Contains(id, "blackfriday")) {
    Prefs().SetInt(Contains(id, "halloween") ? kHalloweenBoughtKey : _currentSpecialOffer, 1);
    MainMenuPopupController* popups = menu ? menu->mmpcRef.Get() : nullptr;
    if (popups && popups->halloweenSymbol) popups->halloweenSymbol->GetNode().SetActive(false);
  } else if (id.starts_with("kitty")) {
    TakeKittyBank();
    if (menu) KittyBankSymbol::SwitchOff(menu->GetNode());
  } else if (id == "internationalcatdayoffer") {
    if (events) return events->DisableCatDay();
    Prefs().SetInt(Offers::kCatDayBoughtKey, 1);
  }
}

void MainMenuPopupController::EndOffersOfUnclaimedPurchases() {
  Purchases& purchases = Purchases::Instance();
  purchases.unclaimed.Add(purchases, [](const api::PurchaseGrant& grant) {
    EndOfferBoughtUnseen(GetProductFromProductID(grant.product));
  });
}

}  // namespace mv
