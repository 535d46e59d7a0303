// Buying more of a booster that has run out, without leaving the level.
#pragma once

#include "hud/popups/popup_flow.h"

namespace mv {
enum class BoosterType;
}

namespace mv::BasicMatch3 {

class BuyBoosterPopup;
class HudBoosterButton;

class BoosterPurchaseFlow : public PopupFlow {
 public:
  using PopupFlow::PopupFlow;

  // Neither can be done until the panels have come to rest from the other.
  bool CanShow() const;
  bool CanHide() const { return popup_ && !moving_.IsActive(); }

  void ShowBuyBoosterPopup(BoosterType type, HudBoosterButton& button);
  void ShowAgain() { ShowBuyBoosterPopup(lastBType, *lastButton_); }
  void HideBuyBoosterPopup();
  /// The popup leaves, and the backdrop stays.
  void PutAway();

  BoosterType lastBType{};

 private:
  void Buy(int pack);
  void WaitForPanels();

  Ref<BuyBoosterPopup> popup_;
  Ref<HudBoosterButton> lastButton_;
  TweenHandle moving_;
};

}  // namespace mv::BasicMatch3
