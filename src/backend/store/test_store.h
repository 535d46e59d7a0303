// The game's stand-in for an in-app store, which takes no money and says so. It behaves as
// settings.json's "store" says at each purchase, so that a playtest can change it at any time:
// its dialog asks the player, or it buys, cancels, fails or stays silent by itself. A bought
// purchase gets its receipt from the game server's store route, and is kept on the device until
// the game acknowledges it, as a real store keeps it on its side; the ask for a receipt is kept
// too, so that a sale that a kill caught on its way is finished at the next start. Like a real
// store it answers on later ticks, never inside the call.
#pragma once

#include <string_view>

#include "platform/store.h"

namespace mv {

class TestStore : public Store {
 public:
  static constexpr std::string_view kUnacknowledgedKey = "test_store_unacknowledged";

  void Buy(const StoreOffer& offer, std::function<void(const StoreAnswer&)> answer) override;
  std::vector<StorePurchase> Unacknowledged() const override;
  void Acknowledge(std::string_view receipt) override;
  bool IsAskingThePlayer() const override;
  void HearLateSales(std::function<void()> sold) override;
};

}  // namespace mv
