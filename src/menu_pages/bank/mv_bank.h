// The bank, where gems are bought.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {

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

// TODO(menu_pages): it has no looks and sells nothing; it closes at the moment it would open.
class MVBank : public Component {
 public:
  /// `bankClosed` is skipped once `owner` is gone.
  static MVBank& SpawnBank(Node& parent, float openDelay, BankPlace, const Referable& owner,
                           Callback bankClosed) {
    auto& bank = parent.AddChild("Bank").Add<MVBank>();
    bank.OnBankClosed.Set(owner, std::move(bankClosed));
    bank.closing_ = bank.After(openDelay, [&bank] { bank.SpawnedBankCloseAnim(true); });
    return bank;
  }

  /// Only closing by the button runs `OnBankClosed`.
  void SpawnedBankCloseAnim(bool fromButton) {
    closing_.Kill();
    if (fromButton) OnBankClosed();
    GetNode().Destroy();
  }

  Delegate<> OnBankClosed;

 private:
  TweenHandle closing_;
};

}  // namespace mv
