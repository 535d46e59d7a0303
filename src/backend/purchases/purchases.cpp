/*
 * Carries a purchase from the store through the server's grant to the player's goods. `Buy` signs
 * the player in, asks the store and sends the receipt to the server; the answer comes back through
 * `HearGrant`, which applies it, acknowledges the receipt and tells the caller. A ticket links a
 * caller to its purchase, but the payout depends on the receipt alone, so it goes on when the
 * caller is gone or the game restarts. `ResumeUnacknowledged` picks up what an earlier run left,
 * and the stored list of applied receipts keeps a repeated grant from paying twice.
 */
#include "backend/purchases/purchases.h"

#include <algorithm>

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/purchases/product_lookup.h"
#include "engine/content/json.h"
#include "foundation/localization/labels.h"
#include "foundation/player/lives_manager.h"
#include "platform/platform.h"
#include "server/api/errors.h"
#include "server/api/record_json.h"

namespace mv {
namespace {

/// A reread that follows a grant waits for the others that came in the same moment.
constexpr float kRereadDelay = 0.5f;
/// Applied receipts kept against a repeat; the server answers a repeat with the first grant, and
/// far older ones are never resent.
constexpr std::size_t kMostAppliedKept = 500;

// `OnCreate` listens on this path and the waiting lists filter by it, so both have to use the same
// string.
const std::string& GrantPath() {
  static const std::string path = api::FunctionPath("GrantPurchase");
  return path;
}

struct AppliedReceipts {
  std::vector<std::string> receipts;

  void Fields(JsonFields& field) { field("receipts", receipts); }
};

AppliedReceipts LoadApplied() {
  if (!Prefs().HasKey(Purchases::kAppliedKey)) return {};
  try {
    return FromJson<AppliedReceipts>(Prefs().GetString(Purchases::kAppliedKey));
  } catch (const JsonError& error) {
    // An unreadable list counts as empty, and the next `MarkApplied` writes a fresh one over it.
    LogWarning("Purchases : the applied receipts are unreadable: {}", error.what());
    return {};
  }
}

bool WasApplied(const std::string& receipt) {
  const std::vector<std::string> receipts = LoadApplied().receipts;
  return std::ranges::find(receipts, receipt) != receipts.end();
}

void MarkApplied(const std::string& receipt) {
  AppliedReceipts applied = LoadApplied();
  applied.receipts.push_back(receipt);
  // The newest receipts are at the end, so the oldest go first: with 501 entries and a limit of
  // 500, one is erased from the front.
  if (applied.receipts.size() > kMostAppliedKept) {
    applied.receipts.erase(applied.receipts.begin(),
                           applied.receipts.end() - static_cast<std::ptrdiff_t>(kMostAppliedKept));
  }
  Prefs().SetString(Purchases::kAppliedKey, ToJson(applied));
}

// Gives 0 when the end was never stored or is not a number. `Apply` then finds no positive grant
// end covered by it and pays the minutes.
std::int64_t ServerUnlimitedEndRead() {
  try {
    return std::stoll(Prefs().GetString(PlayfabProfile::kServerUnlimitedEndKey, "0"));
  } catch (const std::exception&) {
    return 0;
  }
}

// Reads back what `AskForGrant` sent. It is also tried on waiting requests of other functions, so
// a body that doesn't parse or has no parameters gives nothing instead of throwing.
std::optional<api::PurchaseParameters> ParametersOf(const WaitingRequest& request) {
  try {
    const api::Json body = api::Json::parse(request.body);
    return api::ReadRecord<api::PurchaseParameters>(body.at("parameters"));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// Throws when no store is installed, so the platform's store has to be set before any purchase
// call.
Store& TheStore() {
  Platform& platform = ThePlatform();
  if (!platform.store) throw std::logic_error("the game has installed no store");
  return *platform.store;
}

Goods GoodsOf(const api::PurchaseGrant& grant) {
  Goods goods{.gems = grant.gems};
  for (const api::BoosterChange& change : grant.boosters) {
    const auto* id = std::ranges::find(api::kProductBoosterIds, change.id);
    // A booster id outside `api::kProductBoosterIds` is skipped, and the rest of the grant still
    // counts. The position found in that list is the index into `kProductBoosters`, so the two
    // must keep the same order.
    if (id == api::kProductBoosterIds.end()) continue;
    goods.boosters.Add(
        kProductBoosters[static_cast<std::size_t>(id - api::kProductBoosterIds.begin())],
        change.ct);
  }
  goods.unlimitedMinutes = grant.unlimitedMinutes;
  return goods;
}

void Purchases::OnCreate() {
  BackendClient::Instance().OnWaitingAnswer(
      GrantPath(), *this, [this](const WaitingAnswer& answer) { HearGrant(answer); });
}

// `product` is captured by reference through the login and the store's dialog, so it must outlive
// both, as a row of the product table does.
void Purchases::Buy(const api::Product& product, api::MinutesTable table, const Referable& owner,
                    PurchaseCallbacks callbacks) {
  const int ticket = nextTicket_++;
  // Stored before the login starts, so that a failure at any later step finds the caller by its
  // ticket.
  callers_[ticket] = {owner.GetHandle(), std::move(callbacks)};
  LogInfo("Purchases : buying {}", product.suffix);
  // The receipt and its grant belong to an account, so a player who has none yet gets one now.
  MVPlayfabAPI::Instance().JustLogin(/*createAccountBool=*/true, *this,
                                     [this, &product, table, ticket](bool signedIn) {
                                       if (!signedIn) {
                                         LogWarning("Purchases : no login for {}", product.suffix);
                                         return Fail(ticket, PurchaseFailure::StoreFailed);
                                       }
                                       AskTheStore(product, table, ticket);
                                     });
}

// Drops the owner's callbacks without stopping its purchases: a grant that still arrives is
// applied and announced through `unclaimed`.
void Purchases::LetGo(const Referable& owner) {
  std::erase_if(callers_, [handle = owner.GetHandle()](const auto& each) {
    return each.second.owner == handle;
  });
}

void Purchases::AskTheStore(const api::Product& product, api::MinutesTable table, int ticket) {
  const StoreOffer offer{std::string(product.suffix), std::string(product.nameKey),
                         std::string(product.price)};
  TheStore().Buy(offer,
                 [this, &product, table, ticket, alive = GetHandle()](const StoreAnswer& answer) {
                   if (alive.IsAlive()) StoreAnswered(product, table, ticket, answer);
                 });
  storeWaits_[ticket] = 0;
}

void Purchases::StoreAnswered(const api::Product& product, api::MinutesTable table, int ticket,
                              const StoreAnswer& answer) {
  // Ends the timeout that `Update` counts. An answer may also come after that timeout told the
  // caller `StoreSilent`; a bought product is still sent for its grant then, and ends in
  // `unclaimed`.
  storeWaits_.erase(ticket);
  switch (answer.outcome) {
    case StoreOutcome::Cancelled:
      LogInfo("Purchases : {} cancelled", product.suffix);
      return Fail(ticket, PurchaseFailure::Cancelled);
    case StoreOutcome::Failed:
      LogWarning("Purchases : the store failed {}: {}", product.suffix, answer.why);
      return Fail(ticket, PurchaseFailure::StoreFailed);
    case StoreOutcome::Bought:
      break;
  }
  // Must be set before the grant is asked for, since the answer carries the receipt and
  // `HearGrant` finds the ticket through it.
  ticketOfReceipt_[answer.purchase.receipt] = ticket;
  AskForGrant(answer.purchase, table);
  if (Caller* caller = CallerOf(ticket); caller && caller->callbacks.waitingForServer) {
    caller->callbacks.waitingForServer();
  }
}

void Purchases::AskForGrant(const StorePurchase& purchase, api::MinutesTable table) {
  const api::PurchaseParameters parameters{purchase.receipt, purchase.product,
                                           std::string(api::MinutesTableName(table))};
  // Kept by the client, with its request id, before it goes; its answer reaches `HearGrant`.
  BackendClient::Instance().CallFunction("GrantPurchase",
                                         api::SpecOf(api::Function::kGrantPurchase).revision,
                                         api::WriteRecord(parameters).dump(), *this);
}

// Finishes purchases that the store still holds unacknowledged. Each is acknowledged if its goods
// were applied, left alone if its request is waiting in the client, and otherwise sent to the
// server. It has no ticket in this run, so its grant is announced through `unclaimed`.
void Purchases::ResumeUnacknowledged() {
  // A sale that a kill caught before its receipt came is finished after the login: then it is
  // paid out as these are.
  TheStore().HearLateSales([] { Purchases::Instance().ResumeUnacknowledged(); });
  const std::vector<WaitingRequest> waiting = BackendClient::Instance().Waiting();
  for (const StorePurchase& purchase : TheStore().Unacknowledged()) {
    // The run ended between applying the goods and acknowledging the receipt, so only the
    // acknowledgement is left to do.
    if (WasApplied(purchase.receipt)) {
      TheStore().Acknowledge(purchase.receipt);
      continue;
    }
    const bool isWaiting = std::ranges::any_of(waiting, [&](const WaitingRequest& request) {
      const auto parameters = ParametersOf(request);
      return parameters && parameters->receipt == purchase.receipt;
    });
    if (isWaiting) continue;  // the client sends it again itself
    LogInfo("Purchases : paying out {} of an earlier run", purchase.product);
    AskForGrant(purchase, api::MinutesTable::kBank);
  }
}

bool Purchases::IsWaitingForServer() const {
  return std::ranges::any_of(BackendClient::Instance().Waiting(),
                             [](const WaitingRequest& each) { return each.path == GrantPath(); });
}

// Lists one product per waiting grant request, so a product bought twice appears twice. Requests
// that can't be read or name an unknown product are left out.
std::vector<api::MVPurchaseProducts> Purchases::WaitingForServer() const {
  std::vector<api::MVPurchaseProducts> waiting;
  for (const WaitingRequest& request : BackendClient::Instance().Waiting()) {
    if (request.path != GrantPath()) continue;
    const auto parameters = ParametersOf(request);
    const api::Product* row = parameters ? api::ProductNamed(parameters->product) : nullptr;
    if (row) waiting.push_back(row->product);
  }
  return waiting;
}

// Handles a grant answer in one of four ways: a success is applied and acknowledged, an unanswered
// or signed-out request is left to the client, a server error is asked again later, and any other
// refusal ends the purchase. Until the receipt is acknowledged, `ResumeUnacknowledged` can still
// pick the purchase up.
void Purchases::HearGrant(const WaitingAnswer& answer) {
  const std::optional<api::PurchaseParameters> asked = ParametersOf(answer.request);
  if (!asked) return;
  const auto found = ticketOfReceipt_.find(asked->receipt);
  // A receipt from an earlier run has no ticket here; 0 stands for that.
  const int ticket = found == ticketOfReceipt_.end() ? 0 : found->second;
  if (answer.isSuccess) {
    api::PurchaseGrant grant;
    try {
      const api::Json body = api::Json::parse(answer.body);
      grant = api::ReadRecord<api::PurchaseGrant>(body.at("result"));
    } catch (const std::exception& error) {
      LogWarning("Purchases : the grant of {} is unreadable: {}", asked->product, error.what());
      // Returns without acknowledging, so the store keeps the purchase and it can be asked for
      // again.
      return;
    }
    // The order matters: goods and mark are stored first, then the receipt is acknowledged. The
    // other way round, a kill in between would lose the goods. A repeated grant skips `Apply` but
    // is still acknowledged.
    if (!WasApplied(grant.receipt)) Apply(grant);
    TheStore().Acknowledge(grant.receipt);
    if (found != ticketOfReceipt_.end()) ticketOfReceipt_.erase(found);
    if (Caller* caller = CallerOf(ticket); caller && caller->callbacks.granted) {
      caller->callbacks.granted(grant);
    } else {
      unclaimed.Emit(grant);
    }
    callers_.erase(ticket);
    return;
  }
  if (!answer.error.IsAnswered() ||
      answer.error.code == api::KindOf(api::ErrorCode::kNotSignedIn).name) {
    return;  // still kept, and sent again
  }
  if (answer.error.httpStatus >= 500) {
    // The server applied nothing, and the receipt is as good as before: it is asked again, as
    // after a kill, and the store keeps it meanwhile.
    LogWarning("Purchases : the server could not pay out {} yet: {}", asked->product,
               answer.error.code);
    const StorePurchase purchase{asked->receipt, asked->product};
    const api::MinutesTable table =
        api::MinutesTableNamed(asked->minutesTable).value_or(api::MinutesTable::kBank);
    After(kResendSeconds, [this, purchase, table] { AskForGrant(purchase, table); });
    return;
  }
  // Receipts stay out of the log: the code says why.
  LogWarning("Purchases : the server refused {}: {}", asked->product, answer.error.code);
  // Without this the store would keep offering the refused receipt, and each resume would ask for
  // it again.
  TheStore().Acknowledge(asked->receipt);
  if (found != ticketOfReceipt_.end()) ticketOfReceipt_.erase(found);
  Fail(ticket, PurchaseFailure::Refused);
}

void Purchases::Apply(const api::PurchaseGrant& grant) {
  LogInfo("Purchases : {} paid out {} gems", grant.product, grant.gems);
  // The goods and the mark that they were applied reach the disk in one commit.
  const CommitHold whole(Prefs());
  Goods goods = GoodsOf(grant);
  // A profile read since the server paid it brought these lives already: the server's end only
  // grows, so an end read at or past this grant's holds it.
  if (grant.unlimitedLifeEnd > 0 && grant.unlimitedLifeEnd <= ServerUnlimitedEndRead()) {
    goods.unlimitedMinutes = 0;
  }
  // `AlreadyApplied` because the server counted these goods when it made the grant; they must not
  // be sent to it as a change of the device's own.
  Transact(
      {.source = TransactionSource::Grant, .goods = goods, .server = ServerHears::AlreadyApplied});
  MarkApplied(grant.receipt);
  granted.Emit(grant);
  // A read of the inventory that came in before this answer counted the grant already; the
  // server's counts settle it.
  if (!rereadScheduled_) {
    rereadScheduled_ = true;
    After(kRereadDelay, [this] {
      // Cleared before the reread, so a grant that comes later schedules its own. Grants at 0, 0.2
      // and 0.4 seconds share the one at 0.5.
      rereadScheduled_ = false;
      PlayfabProfile::Instance().SyncLocalAfterClearingCache();
    });
  }
}

void Purchases::Fail(int ticket, PurchaseFailure why) {
  if (Caller* caller = CallerOf(ticket); caller && caller->callbacks.failed) {
    caller->callbacks.failed(why);
  }
  callers_.erase(ticket);
}

// Null when the ticket is unknown or its owner is gone; a gone owner's entry is removed on the
// way. The pointer holds only while the entry stays in `callers_`.
Purchases::Caller* Purchases::CallerOf(int ticket) {
  const auto found = callers_.find(ticket);
  if (found == callers_.end()) return nullptr;
  if (!found->second.owner.IsAlive()) {
    callers_.erase(found);
    return nullptr;
  }
  return &found->second;
}

void Purchases::Update() {
  // The wait doesn't count while the store is asking the player, who may take as long as they like
  // over the dialog.
  if (!storeWaits_.empty() && !TheStore().IsAskingThePlayer()) {
    for (auto each = storeWaits_.begin(); each != storeWaits_.end();) {
      each->second += kTickSeconds;
      if (each->second < kStoreWaitSeconds) {
        ++each;
        continue;
      }
      const int ticket = each->first;
      // The entry is erased before `Fail`, so a silent store is reported once for each wait.
      each = storeWaits_.erase(each);
      Fail(ticket, PurchaseFailure::StoreSilent);
    }
  }
  sinceResend_ += kTickSeconds;
  if (sinceResend_ < kResendSeconds) return;
  // Reset even when nothing can be sent, so a player who is signed out is checked again after
  // another full interval.
  sinceResend_ = 0;
  BackendClient& client = BackendClient::Instance();
  if (client.IsSignedIn() && IsWaitingForServer()) client.ResendWaiting();
}

}  // namespace mv
