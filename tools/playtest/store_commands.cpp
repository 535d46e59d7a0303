// Commands that steer the stand-in store and the server's answers to the game's purchases.

#include <chrono>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "backend/purchases/purchases.h"
#include "platform/store.h"
#include "playtest/script.h"
#include "server/api/functions.h"
#include "server/api/routes.h"

namespace mv::playtest {
namespace {

enum class ReplyFault { Pass, Drop, Delay, Repeat, Hold };

/// Until `call` is answered: false if `stop` came first.
bool AwaitAnswer(const HttpCall& call, const std::stop_token& stop) {
  while (!call.IsDone()) {
    if (stop.stop_requested()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

/// False if `stop` came first.
bool Sleep(float seconds, const std::stop_token& stop) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<float>(seconds));
  while (Clock::now() < until) {
    if (stop.stop_requested()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

/// The session's network, with the answers to one server-side function (the purchases' grants
/// unless named) dropped, delayed, repeated or held on their way back. The server itself hears
/// every request.
class FaultyGrantReplies : public Network {
 public:
  explicit FaultyGrantReplies(std::unique_ptr<Network> inner) : inner_(std::move(inner)) {}

  void Set(ReplyFault fault, float seconds, std::string function) {
    const std::scoped_lock lock(mutex_);
    fault_ = fault;
    delaySeconds_ = seconds;
    path_ = api::FunctionPath(function);
  }

  NetworkReachability Reachability() const override { return inner_->Reachability(); }

  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    ReplyFault fault;
    float seconds;
    bool isFaulted;
    {
      const std::scoped_lock lock(mutex_);
      fault = fault_;
      seconds = delaySeconds_;
      isFaulted = request.url.ends_with(path_);
    }
    if (fault == ReplyFault::Pass || !isFaulted) return SendOn(std::move(request));
    auto outer = std::make_shared<HttpCall>();
    if (auto* counting = dynamic_cast<CountingNetwork*>(inner_.get())) counting->Track(outer);
    std::shared_ptr<HttpCall> first = SendOn(request);
    answering_.emplace_back([this, outer, first, request, fault, seconds](std::stop_token stop) {
      Answer(*outer, *first, request, fault, seconds, stop);
    });
    return outer;
  }

 private:
  /// The one way to the network inside, from the game's thread and the answering ones alike.
  std::shared_ptr<HttpCall> SendOn(HttpRequest request) {
    const std::scoped_lock lock(sendMutex_);
    return inner_->Send(std::move(request));
  }

  /// On a thread of its own. Given up, unanswered, when this network goes.
  void Answer(HttpCall& outer, const HttpCall& first, const HttpRequest& request, ReplyFault fault,
              float seconds, const std::stop_token& stop) {
    const HttpResponse gone{.status = 0, .error = "the playtest's network went"};
    if (!AwaitAnswer(first, stop)) return outer.Finish(gone);
    switch (fault) {
      case ReplyFault::Drop:
        return outer.Finish({.status = 0, .error = "the playtest dropped the reply"});
      case ReplyFault::Delay:
        return outer.Finish(Sleep(seconds, stop) ? first.Response() : gone);
      case ReplyFault::Hold:
        // The answer never comes: the call ends as the device's network ends one, at the
        // request's own time-out.
        return outer.Finish(Sleep(static_cast<float>(request.timeoutSeconds), stop)
                                ? HttpResponse{.status = 0, .error = "timed out"}
                                : gone);
      case ReplyFault::Repeat: {
        // The second copy goes once the first is answered, as a resend would.
        const std::shared_ptr<HttpCall> second = SendOn(request);
        return outer.Finish(AwaitAnswer(*second, stop) ? second->Response() : gone);
      }
      case ReplyFault::Pass:
        return outer.Finish(first.Response());
    }
  }

  std::unique_ptr<Network> inner_;
  std::mutex sendMutex_;
  std::mutex mutex_;
  ReplyFault fault_ = ReplyFault::Pass;
  float delaySeconds_ = 0;
  std::string path_ = api::FunctionPath("GrantPurchase");
  /// Last, so that they are stopped and joined before anything they use goes.
  std::vector<std::jthread> answering_;
};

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

/// "reply pass|drop|repeat|delay SECONDS|hold [FUNCTION]": what becomes of the server's answers
/// to FUNCTION (by default the purchases' grants) from now on, on the network that the game uses
/// now (so after "server on"). "hold" never hands the answer on, so the game's own time-out ends
/// the call.
void ReplyCommand(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  ReplyFault fault = ReplyFault::Pass;
  float seconds = 0;
  if (name == "drop") {
    fault = ReplyFault::Drop;
  } else if (name == "repeat") {
    fault = ReplyFault::Repeat;
  } else if (name == "hold") {
    fault = ReplyFault::Hold;
  } else if (name == "delay") {
    fault = ReplyFault::Delay;
    seconds = std::stof(arguments.Next());
  } else if (name != "pass") {
    throw std::invalid_argument("expected pass, drop, repeat, delay SECONDS or hold");
  }
  const std::string function = arguments.IsUsedUp() ? "GrantPurchase" : arguments.Next();
  if (!api::FunctionNamed(function)) {
    throw std::invalid_argument("there is no server-side function " + function);
  }
  auto* faulty = dynamic_cast<FaultyGrantReplies*>(session.platform.network.get());
  if (!faulty) {
    auto wrapped = std::make_unique<FaultyGrantReplies>(std::move(session.platform.network));
    faulty = wrapped.get();
    session.platform.network = std::move(wrapped);
  }
  faulty->Set(fault, seconds, function);
}

}  // namespace

std::vector<Command> StoreCommands() {
  return {{"store buy PRODUCT [bank|popup]|dialog|buys|cancels|fails|silent", StoreCommand},
          {"reply pass|drop|repeat|delay SECONDS|hold [FUNCTION]", ReplyCommand}};
}

}  // namespace mv::playtest
