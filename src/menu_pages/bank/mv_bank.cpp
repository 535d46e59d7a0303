#include "menu_pages/bank/mv_bank.h"

#include <utility>

#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "menu_pages/bank/shop_no_connection_popup.h"

namespace mv {

MVBank& MVBank::SpawnBank(Node& parent, float openDelay, BankPlace place, const Referable& owner,
                          Callback bankClosed) {
  auto& bank = AddStretch(parent, "Bank").GetNode().Add<MVBank>();
  bank.place = place;
  bank.OnBankClosed.Set(owner, std::move(bankClosed));
  bank.opening_ = bank.After(openDelay, [&bank] { bank.Open(); });
  return bank;
}

void MVBank::Open() {
  ShopNoConnectionPopup& shown = ShopNoConnectionPopup::Create(GetNode());
  shown.SetSign(Localized("Bank_Notice_Sign"));
  shown.SetText(Localized("Bank_Notice_Text"));
  shown.SetSprite("ui/gem");
  shown.OnClosed.Set(*this, [this] { SpawnedBankCloseAnim(true); });
  notice = shown;
}

MVBank* MVBank::MainMenuBank() {
  // TODO(menu_pages): the menu's Shop page is a bank of its own.
  return nullptr;
}

void MVBank::PurchaseSucceeded(MVPurchaseProducts product, Callback handedBack) {
  // TODO(menu_pages): the reward screen and the unlimited-lives gift before the hand-back.
  (void)product;
  handedBack_ = std::move(handedBack);
  PurchaseScreenTapToContinueTapped();
}

void MVBank::PurchaseScreenTapToContinueTapped() {
  OnBankClosed();
  if (auto handedBack = std::exchange(handedBack_, {})) handedBack();
}

void MVBank::SpawnedBankCloseAnim(bool fromButton) {
  opening_.Kill();
  if (fromButton) OnBankClosed();
  GetNode().Destroy();
}

}  // namespace mv
