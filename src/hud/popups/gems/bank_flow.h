// The gem counter beside an offer, and the trip from that offer to the bank and back.
#pragma once

#include "hud/popups/popup_flow.h"

namespace mv {
class MVBank;
enum class InGameShopOpenButton;
}  // namespace mv

namespace mv::BasicMatch3 {

class GemPopup;

/// What the player is being offered for gems.
enum class Offer { ExtraMoves, Booster };

class BankFlow : public PopupFlow {
 public:
  using PopupFlow::PopupFlow;

  void ShowGemPanel(Offer offer);
  /// It leaves the way it came.
  void HideGemPanel();
  /// Null once it is leaving.
  Node* GemPanel() const;

  /// Puts the present offer away and opens the bank. `button` is the one that led there.
  void ShowBankPopup(InGameShopOpenButton button);
  /// The bank has closed: the offer comes back.
  void HideBankPopup();
  /// The bank has sold what was on offer: back to the board, or, when the moves ran out, back to
  /// the offer of more.
  void HideBankAfterPurchase();

  /// For the bank, which then always brings the offer back.
  bool isBankOpenedFromGem = false;

 private:
  void HandleGemButton();
  Routine BringOfferBack();

  Offer offer_ = Offer::ExtraMoves;
  Ref<GemPopup> gemPopup_;
  Ref<MVBank> bankPopup_;
  int bankVisit_ = 0;
};

}  // namespace mv::BasicMatch3
