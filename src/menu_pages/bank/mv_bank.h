// The bank, where gems are bought.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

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

  Delegate<> OnBankClosed;
  BankPlace place = BankPlace::MainMenu;
  /// Null until it has opened, and once it has closed.
  Ref<ShopNoConnectionPopup> notice;

 private:
  void Open();

  TweenHandle opening_;
};

}  // namespace mv
