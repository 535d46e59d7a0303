// Commands that steer the stand-in store and the server's answers to the game's purchases.

#include <vector>

#include "backend/purchases/purchases.h"
#include "platform/store.h"
#include "playtest/script.h"
#include "server/api/functions.h"
#include "server/api/routes.h"

namespace mv::playtest {
namespace {

const char* NameOf(PurchaseFailure why) {
  switch (why) {
    case PurchaseFailure::Cancelled:
      return "cancelled";
    case PurchaseFailure::StoreFailed:
      return "store failed";
    case PurchaseFailure::StoreSilent:
      return "store silent";
    case PurchaseFailure::Refused:
      return "refused";
  }
  return "?";
}

/// Buys a product as the bank would, and prints each state that the purchase goes through.
void BuyProduct(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  const api::Product* product = api::ProductNamed(name);
  if (!product) throw std::invalid_argument("there is no product " + name);
  api::MinutesTable table = api::MinutesTable::kBank;
  if (!arguments.IsUsedUp()) {
    const std::optional<api::MinutesTable> named = api::MinutesTableNamed(arguments.Next());
    if (!named) throw std::invalid_argument("expected bank or popup");
    table = *named;
  }
  session.Running();
  Purchases& purchases = Purchases::Instance();
  purchases.Buy(
      *product, table, purchases,
      {.waitingForServer = [] { fmt::print("purchase: waiting for the server\n"); },
       .granted =
           [](const api::PurchaseGrant& grant) {
             fmt::print("purchase: granted {} with {} gems and {} minutes\n", grant.product,
                        grant.gems, grant.unlimitedMinutes);
           },
       .failed = [](PurchaseFailure why) { fmt::print("purchase: failed, {}\n", NameOf(why)); }});
}

/// "store buy PRODUCT [bank|popup]" buys; the rest set how the store behaves from its next
/// purchase on, as settings.json's "store" would from the start.
void StoreCommand(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  if (name == "buy") return BuyProduct(session, arguments);
  const std::optional<StoreSupply> supply = StoreSupplyNamed(name);
  if (!supply) throw std::invalid_argument("expected buy, dialog, buys, cancels, fails or silent");
  session.platform.settings.store = *supply;
}

/// "reply pass|drop|repeat|delay SECONDS|hold [FUNCTION|PATH|all]": what becomes of the server's
/// answers from now on, on the network that the game uses now (so after "server on"): to the
/// server-side function FUNCTION (by default the purchases' grants), to the requests whose path
/// ends in PATH ("/Client/LoginWithCustomID"), or to every call. "hold" never hands the answer on,
/// so the game's own time-out ends the call.
void ReplyCommand(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  ReplyRule rule;
  if (name == "drop") {
    rule.fault = ReplyFault::Drop;
  } else if (name == "repeat") {
    rule.fault = ReplyFault::Repeat;
  } else if (name == "hold") {
    rule.fault = ReplyFault::Hold;
  } else if (name == "delay") {
    rule = {ReplyFault::Delay, std::stof(arguments.Next())};
  } else if (name != "pass") {
    throw std::invalid_argument("expected pass, drop, repeat, delay SECONDS or hold");
  }
  const std::string target = arguments.IsUsedUp() ? "GrantPurchase" : arguments.Next();
  std::string pathEnd;
  if (target.starts_with('/')) {
    pathEnd = target;
  } else if (target != "all") {
    if (!api::FunctionNamed(target)) {
      throw std::invalid_argument("there is no server-side function " + target);
    }
    pathEnd = api::FunctionPath(target);
  }
  FaultyNetwork(session).Set(rule, pathEnd);
}

}  // namespace

FaultyReplies& FaultyNetwork(Session& session) {
  auto* faulty = dynamic_cast<FaultyReplies*>(session.platform.network.get());
  if (faulty) return *faulty;
  auto wrapped =
      std::make_unique<FaultyReplies>(std::move(session.platform.network), session.gameClock);
  faulty = wrapped.get();
  session.platform.network = std::move(wrapped);
  return *faulty;
}

std::vector<Command> StoreCommands() {
  return {{"store buy PRODUCT [bank|popup]|dialog|buys|cancels|fails|silent", StoreCommand},
          {"reply pass|drop|repeat|delay SECONDS|hold [FUNCTION|PATH|all]", ReplyCommand}};
}

}  // namespace mv::playtest
