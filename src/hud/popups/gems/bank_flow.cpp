/*
 * Runs the detour from a gem offer to the bank and back. ShowGemPanel records in offer_ which
 * offer is up, and the later steps branch on it, because the two offers leave and return
 * differently. Opening the bank sends the gem counter and the offer away and takes a hold on the
 * backdrop in bankVisit_. From there HideBankPopup brings the offer back through a routine, while
 * HideBankAfterPurchase ends a booster visit for good.
 */
#include "hud/popups/gems/bank_flow.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "hud/popups/booster_purchase/booster_purchase_flow.h"
#include "hud/popups/gems/gem_popup.h"
#include "hud/popups/hud_popup_controller.h"
#include "hud/popups/out_of_moves/out_of_moves_flow.h"
#include "menu_pages/bank/mv_bank.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kBankOpenDelay = 0.5f;
constexpr float kBoosterReturnDelay = 0.3f;
constexpr float kExtraMovesReturnDelay = 0.5f;

}  // namespace

void BankFlow::ShowGemPanel(Offer offer) {
  offer_ = offer;
  gemPopup_ = AddRect(*this, "GemPanel").GetNode().Add<GemPopup>();
  offer == Offer::Booster ? gemPopup_->ShowBooster() : gemPopup_->ShowOutOfMoves();
  gemPopup_->bankButton->onClick.Add(*this, [this] { HandleGemButton(); });
}

void BankFlow::HideGemPanel() {
  // Clearing the reference first makes GemPanel() null as soon as the exit starts; the popup
  // destroys itself later. A panel must be up when this is called.
  GemPopup& panel = *std::exchange(gemPopup_, nullptr);
  offer_ == Offer::Booster ? panel.HideBooster() : panel.HideOutOfMoves();
}

Node* BankFlow::GemPanel() const { return gemPopup_ ? &gemPopup_->GetNode() : nullptr; }

void BankFlow::HandleGemButton() {
  const bool isBooster = offer_ == Offer::Booster;
  if (isBooster ? !popups.Flow<BoosterPurchaseFlow>().CanHide()
                : !popups.Flow<OutOfMovesFlow>().IsUndecided())
    return;
  ShowBankPopup(isBooster ? InGameShopOpenButton::boosterGemButton
                          : InGameShopOpenButton::extraMovesGemButton);
  // Set after the call, because ShowBankPopup clears the flag.
  isBankOpenedFromGem = true;
}

void BankFlow::ShowBankPopup(InGameShopOpenButton button) {
  GemPopup& panel = *std::exchange(gemPopup_, nullptr);
  // The HUD is sent away here for the booster alone; ShowOutOfMovesPopup has already called
  // OnLevelQuitShown for the other offer.
  if (offer_ == Offer::Booster) {
    popups.OnLevelQuitShown();
    panel.HideBoosterBank();
    popups.Flow<BoosterPurchaseFlow>().PutAway();
  } else {
    panel.HideOutOfMovesBank();
    popups.Flow<OutOfMovesFlow>().PutAway();
  }
  // On either path OnLevelQuitShown has added the rats to the popup handler, so they are taken out
  // again for the bank.
  popups.RemoveRatsFromPopupHandler();

  isBankOpenedFromGem = false;
  BrontelEventManager::Instance().inGameShopOpenButton = button;
  // Over the offer's backdrop, which a tap then leaves alone.
  bankVisit_ = popups.Host().Open(*this, {});
  bankPopup_ = MVBank::SpawnBank(GetNode(), kBankOpenDelay, BankPlace::Match3, *this,
                                 [this] { HideBankPopup(); });
}

void BankFlow::HideBankPopup() {
  if (offer_ == Offer::Booster) popups.OnLevelQuitHide();
  // Gives up the bank's hold and leaves the controller's fade_ alone, so the backdrop is kept for
  // the returning offer.
  popups.Host().Close(std::exchange(bankVisit_, 0));
  Run(BringOfferBack());
}

// After a short visit the offer may not be ready to open. Nothing else would end the backdrop, so
// this waits for it.
Routine BankFlow::BringOfferBack() {
  if (offer_ == Offer::Booster) {
    co_await Seconds(kBoosterReturnDelay);
    while (!popups.Flow<BoosterPurchaseFlow>().CanShow()) co_await NextTick();
    popups.Flow<BoosterPurchaseFlow>().ShowAgain();
  } else {
    co_await Seconds(kExtraMovesReturnDelay);
    // Goes straight to the flow, past the CanPlayerMakeAction check in HudPopupController, so a
    // closed gate cannot refuse the return.
    popups.Flow<OutOfMovesFlow>().ShowOutOfMovesPopup();
  }
}

void BankFlow::HideBankAfterPurchase() {
  if (!bankPopup_) return;
  // Gems bought for more moves are spent on them: the level has no moves until the offer is back.
  if (offer_ == Offer::ExtraMoves) return bankPopup_->SpawnedBankCloseAnim(true);
  popups.OnLevelQuitHide();
  bankPopup_->SpawnedBankCloseAnim(false);
  // The booster offer does not come back, so both holds go: the bank's here and the offer's own
  // through DestroyFade.
  popups.Host().Close(std::exchange(bankVisit_, 0));
  popups.DestroyFade(kFadeExitDelay);
}

}  // namespace mv::BasicMatch3
