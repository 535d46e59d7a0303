// The bank, where gems are bought.
#pragma once

#include "backend/purchases/products.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace mv {

class ShopNoConnectionPopup;

enum class BankPlace {
  MainMenu = 1,
  LevelEnter,
  FortuneTowerPopup,
  FortuneTowerScene,
  Match3,
  Halloween,
  AdventurerPack,
  KittyOffer,
};

// TODO(menu_pages): the bank itself, with its packs of gems and the store. Until then it opens a
// notice that says so, and closing the notice closes the bank.
class MVBank : public Component {
 public:
  /// Opens after `openDelay`. `bankClosed` is skipped once `owner` is gone.
  static MVBank& SpawnBank(Node& parent, float openDelay, BankPlace place, const Referable& owner,
                           Callback bankClosed);

  /// Only closing by the button runs `OnBankClosed`.
  void SpawnedBankCloseAnim(bool fromButton);

  /// The menu's Shop page, while the menu is up; null elsewhere.
  static MVBank* MainMenuBank();

  /// A purchase that the server has paid out, the goods already in the player's record. Only the
  /// bank in front reacts: it shows the reward screen, then the unlimited-lives gift where the
  /// product brings one, and then hands back: `OnBankClosed`, and then `handedBack`, once. The
  /// menu's offer popups pass their purchases to the menu's bank through this.
  void PurchaseSucceeded(MVPurchaseProducts product, Callback handedBack = {});

  /// The reward screen's tap to continue.
  void PurchaseScreenTapToContinueTapped();

  Delegate<> OnBankClosed;
  BankPlace place = BankPlace::MainMenu;
  /// Null until it has opened, and once it has closed.
  Ref<ShopNoConnectionPopup> notice;

 private:
  void Open();

  TweenHandle opening_;
  Callback handedBack_;
};

}  // namespace mv
