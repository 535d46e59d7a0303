/*
 * Runs the purchase from the tap on a booster's button to the paid goods, keeping one popup at a
 * time. A timer started at each entrance and exit locks out the opposite step, and buying too,
 * until the cards are at rest. The popup only reports which pack was tapped; the price, the
 * payment and the closing are settled here.
 */
#include "hud/popups/booster_purchase/booster_purchase_flow.h"

#include "engine/audio/sound_manager.h"
#include "engine/ui/builders.h"
#include "foundation/player/transaction.h"
#include "hud/boosters/hud_booster_button.h"
#include "hud/popups/booster_purchase/booster_offers.h"
#include "hud/popups/booster_purchase/buy_booster_popup.h"
#include "hud/popups/gems/bank_flow.h"
#include "hud/popups/hud_popup_controller.h"

namespace mv::BasicMatch3 {
namespace {

// Must cover the popup's longer move: its entrance takes 0.1 + 0.4 + 0.6 + 0.2 = 1.3 seconds, and
// its exit 1.2.
constexpr float kPanelsMoveSeconds = 1.3f;

}  // namespace

bool BoosterPurchaseFlow::CanShow() const {
  return popups.CanPlayerMakeAction() && !popup_ && !moving_.IsActive();
}

void BoosterPurchaseFlow::ShowBuyBoosterPopup(BoosterType type, HudBoosterButton& button) {
  if (!CanShow()) return;
  WaitForPanels();
  lastBType = BrontelEventManager::Instance().shopBooster = type;
  lastButton_ = button;
  popups.SpawnFade([this] { HideBuyBoosterPopup(); },
                   [this] {
                     // After `PutAway` the backdrop can outlive the popup, and then there is no
                     // button to click.
                     if (popup_) popup_->closeButton->Click();
                   });
  popups.Flow<BankFlow>().ShowGemPanel(Offer::Booster);
  Lift(button.GetNode(), kOverPopupSorting);
  button.HidePlus();

  popup_ = AddStretch(*this, "BuyBoosterPopup").GetNode().Add<BuyBoosterPopup>(type);
  popup_->buyClicked.Add(*this, [this](int pack) { Buy(pack); });
  popup_->closeButton->onClick.Add(*this, [this] { HideBuyBoosterPopup(); });
  popup_->Show();
}

void BoosterPurchaseFlow::HideBuyBoosterPopup() {
  if (!CanHide()) return;
  PutAway();
  popups.Flow<BankFlow>().HideGemPanel();
  popups.DestroyFade(kFadeExitDelay);
}

// Does not check for a popup itself, so one must be open. Clearing `popup_` lets the next one be
// shown once the timer ends, while the old one destroys itself after its slide.
void BoosterPurchaseFlow::PutAway() {
  WaitForPanels();
  std::exchange(popup_, nullptr)->Hide();
  Unlift(lastButton_->GetNode());
  lastButton_->RenderState();
}

void BoosterPurchaseFlow::Buy(int pack) {
  // Must come before the payment: a second tap during the exit would otherwise pay again.
  if (!CanHide()) return;
  const auto [amount, shopButton] = kBoosterPacks.at(pack);
  // For the first booster, pack 1 gives 9 pieces for 490 gems.
  const Transaction purchase{.source = TransactionSource::BoosterPack,
                             .price = OfferOf(lastBType).prices.at(pack),
                             .goods = {.boosters = {lastBType, amount}}};
  if (Transact(purchase) == TransactionResult::TooFewGems) {
    return popups.Flow<BankFlow>().ShowBankPopup(shopButton);
  }
  Sounds().Play("gems_spent");
  HideBuyBoosterPopup();
  // Follows the hiding, which renders the button's plain state first.
  lastButton_->RenderStateForBuy();
}

void BoosterPurchaseFlow::WaitForPanels() {
  // The callback is empty because only the handle matters: it is active while the panels move.
  moving_ = After(kPanelsMoveSeconds, [] {});
}

}  // namespace mv::BasicMatch3
