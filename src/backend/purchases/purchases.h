// Buying a real-money product, from the store's dialog to the goods in the player's record. The
// store takes the money and gives a receipt; the server pays the receipt out once; the game
// applies what the server says it paid. Nothing is credited on the device alone.
//
//   Purchases::Instance().Buy(*api::ProductNamed("bundlepack1"), api::MinutesTable::kBank, *this,
//       {.waitingForServer = [this] { ShowLoading(); },
//        .granted = [this](const api::PurchaseGrant& grant) { ShowReward(grant); },
//        .failed = [this](PurchaseFailure why) { ShowNotice(why); }});
//
// The receipt is kept, with exactly what is sent, before it goes to the server, and sent again
// until the server answers, also after a kill: a purchase whose screen is gone by then is still
// paid out, and heard of through `granted`.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/player/transaction.h"
#include "foundation/singleton.h"
#include "platform/store.h"
#include "server/api/functions.h"
#include "server/api/product_table.h"

namespace mv {

struct WaitingAnswer;

enum class PurchaseFailure {
  /// The player cancelled in the store.
  Cancelled,
  /// The store failed, or it or the server could not be reached for a receipt.
  StoreFailed,
  /// The store gave no answer in time. Should it answer later, the purchase is still paid out.
  StoreSilent,
  /// The server refused the receipt, and paid nothing.
  Refused,
};

/// What a purchase's screen hears, each at most once, and none once the screen's owner is gone.
struct PurchaseCallbacks {
  /// The store sold it, and the server is asked to pay it out. While the server is unreachable
  /// the purchase waits here; `granted` follows whenever its answer comes.
  std::function<void()> waitingForServer;
  /// The server paid it out, and the goods are in the player's record.
  std::function<void(const api::PurchaseGrant&)> granted;
  std::function<void(PurchaseFailure)> failed;
};

class Purchases : public Singleton<Purchases> {
 public:
  /// Stored so that a grant answered twice, or once more after a restart, is applied once.
  static constexpr std::string_view kAppliedKey = "purchases_applied";
  /// How long the store may take before a purchase counts as failed, not counting the time that
  /// the player takes to decide.
  static constexpr float kStoreWaitSeconds = 60;
  /// How often a grant that got no answer is sent again while the game runs.
  static constexpr float kResendSeconds = 5;

  /// Starts buying `product` in the store. `table` names the screen's minutes of unlimited lives.
  void Buy(const api::Product& product, api::MinutesTable table, const Referable& owner,
           PurchaseCallbacks callbacks);

  /// `owner`'s screen has closed on its purchases: those still on their way are paid out all the
  /// same, and heard of as a screen's that is gone, through `unclaimed`.
  void LetGo(const Referable& owner);

  /// Pays out what the store sold and the game never acknowledged; done as the game starts.
  void ResumeUnacknowledged();

  /// Whether a purchase waits for the server's answer.
  bool IsWaitingForServer() const;
  /// The products whose purchases wait for the server's answer, from this run or an earlier one.
  std::vector<api::MVPurchaseProducts> WaitingForServer() const;

  /// Every grant as it is applied, also one resumed after a restart or whose screen is gone.
  Signal<const api::PurchaseGrant&> granted;
  /// A grant that no screen saw through: one resumed after a restart, or whose screen has gone.
  /// What the purchase ends beyond its goods (an offer that sold it) is ended on its hearing.
  Signal<const api::PurchaseGrant&> unclaimed;

  void OnCreate() override;
  void Update() override;

 private:
  struct Caller {
    Handle owner;
    PurchaseCallbacks callbacks;
  };

  void AskTheStore(const api::Product& product, api::MinutesTable table, int ticket);
  void StoreAnswered(const api::Product& product, api::MinutesTable table, int ticket,
                     const StoreAnswer& answer);
  void AskForGrant(const StorePurchase& purchase, api::MinutesTable table);
  void HearGrant(const WaitingAnswer& answer);
  void Apply(const api::PurchaseGrant& grant);
  void Fail(int ticket, PurchaseFailure why);
  Caller* CallerOf(int ticket);

  std::map<int, Caller> callers_;
  /// The tickets that the store has yet to answer, and how long it has taken without the player.
  std::map<int, float> storeWaits_;
  /// The tickets of purchases sent to the server, by receipt.
  std::map<std::string, int> ticketOfReceipt_;
  int nextTicket_ = 1;
  float sinceResend_ = 0;
  bool rereadScheduled_ = false;
};

/// The store that the game sells through.
Store& TheStore();

/// The goods of a grant as the purse applies them, once per receipt. The minutes, not the
/// server's end: the device counts its lives on its own clock.
Goods GoodsOf(const api::PurchaseGrant& grant);

}  // namespace mv
