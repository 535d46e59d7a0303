// The in-app store, which takes the player's money for a product. There is no real store behind
// the game: its store is a stand-in of its own, which says so, and this picks how it behaves,
// from settings.json ("store": "dialog") or a playtest.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class JsonFields;

enum class StoreSupply {
  /// The store asks the player, who buys or cancels.
  Dialog,
  /// Every purchase is bought at once, as though the player had tapped Buy.
  Buys,
  /// Every purchase is cancelled, as though the player had tapped Cancel.
  Cancels,
  /// Every purchase fails.
  Fails,
  /// The store never answers.
  Silent,
};

std::string_view NameOf(StoreSupply supply);
/// "dialog", "buys", "cancels", "fails" or "silent".
std::optional<StoreSupply> StoreSupplyNamed(std::string_view name);
/// By name, in settings.json.
void Transfer(JsonFields& json, StoreSupply& supply);

/// A purchase that the store made: its receipt, and the product's suffix.
struct StorePurchase {
  std::string receipt;
  std::string product;

  void Fields(JsonFields& field);
};

enum class StoreOutcome { Bought, Cancelled, Failed };

struct StoreAnswer {
  StoreOutcome outcome = StoreOutcome::Failed;
  /// Set when bought.
  StorePurchase purchase;
  /// Why it failed, for the log.
  std::string why;
};

/// What the product dialog shows.
struct StoreOffer {
  /// The product's suffix, as the store knows it.
  std::string product;
  std::string name;
  std::string price;
};

class Store {
 public:
  virtual ~Store() = default;

  /// Starts a purchase. `answer` runs once, on a later tick, or never if the store stays silent.
  virtual void Buy(const StoreOffer& offer, std::function<void(const StoreAnswer&)> answer) = 0;
  /// The purchases that were bought and never acknowledged, also those of an earlier run: the
  /// game must pay each out and then acknowledge it.
  virtual std::vector<StorePurchase> Unacknowledged() const = 0;
  /// The purchase has been paid out; the store forgets it.
  virtual void Acknowledge(std::string_view receipt) = 0;
  /// While the store waits for the player to buy or cancel, who may take as long as they like.
  virtual bool IsAskingThePlayer() const { return false; }
  /// `sold` hears each sale of an earlier run that the store finishes only now (one that a kill
  /// caught on its way), once it is among the unacknowledged. The last listener set is the one.
  virtual void HearLateSales(std::function<void()> sold) { (void)sold; }
};

}  // namespace mv
