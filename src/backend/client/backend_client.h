// The game's side of the wire to mistvale-server: a record goes to a route as JSON, with the
// session's ticket, and the reply record comes back on a later tick, on the main thread, while
// the caller still lives.
//
//   BackendClient::Instance().Send(api::kInventory, api::Empty{}, *this,
//       [this](const api::Inventory& inventory) { Apply(inventory); },
//       [](const BackendError& error) { LogWarning("{}", error.Report()); });
//
// Calls that grant or spend carry a request id. Each is stored with exactly what is sent before
// it goes out, and sent again, unchanged, until the server answers it: the server applies a
// request id once, so a resend after a lost reply or a kill changes nothing twice. A snapshot,
// which replaces what the server holds, also carries its place among this copy's pushes, so
// that a resend which arrives after a newer one changes nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/client/backend_error.h"
#include "engine/core/signal.h"
#include "foundation/singleton.h"
#include "platform/network.h"
#include "server/api/routes.h"

namespace mv {

class JsonFields;

using BackendErrorCallback = std::function<void(const BackendError&)>;
/// A function's result, as JSON text.
using FunctionResultCallback = std::function<void(const std::string& resultJson)>;

/// A call that grants or spends, byte for byte as it went out.
struct WaitingRequest {
  std::string requestId;
  std::string path;
  std::string body;

  void Fields(JsonFields& field);
};

/// How a stored call ended: its reply body on success, else the error.
struct WaitingAnswer {
  WaitingRequest request;
  bool isSuccess = false;
  std::string body;
  BackendError error;
};

class BackendClient : public Singleton<BackendClient> {
 public:
  static constexpr std::string_view kWaitingKey = "backend_waiting_requests";
  /// This copy of the game's name among those that push snapshots for one account, and the count
  /// of its snapshots so far.
  static constexpr std::string_view kPushDeviceKey = "backend_push_device";
  static constexpr std::string_view kPushCountKey = "backend_push_count";

  /// The ticket lives in memory only, and never reaches a log.
  bool IsSignedIn() const { return !ticket_.empty(); }
  void SignIn(std::string ticket) { ticket_ = std::move(ticket); }
  void SignOut() { ticket_.clear(); }
  /// Called when the server no longer knows the session; the login signs in again.
  Delegate<> sessionLost;

  template <class Request, class Reply>
  void Send(const api::Route<Request, Reply>& route, const std::type_identity_t<Request>& request,
            const Referable& owner, std::type_identity_t<std::function<void(const Reply&)>> onReply,
            BackendErrorCallback onError = {});

  /// The same through another account's session, which only reads that account or unlinks
  /// from it: nothing of this device goes with it, and its loss signs nobody out.
  template <class Request, class Reply>
  void SendAs(const std::string& ticket, const api::Route<Request, Reply>& route,
              const std::type_identity_t<Request>& request, const Referable& owner,
              std::type_identity_t<std::function<void(const Reply&)>> onReply,
              BackendErrorCallback onError = {});

  /// Runs a server-side function, at `revision` or at its latest. One that grants or spends is
  /// given a request id and kept until answered; gives that id, or nothing for another.
  std::string CallFunction(std::string_view name, std::optional<int> revision,
                           std::string parametersJson, const Referable& owner,
                           FunctionResultCallback onResult = {}, BackendErrorCallback onError = {},
                           bool recordEvent = false);
  /// The same for a function whose repeat must change nothing, although it neither grants nor
  /// spends: it is given a request id and kept until answered. Gives the request id.
  std::string CallFunctionOnce(std::string_view name, std::optional<int> revision,
                               std::string parametersJson, const Referable& owner,
                               FunctionResultCallback onResult = {},
                               BackendErrorCallback onError = {});
  /// Lives and stars only; kept until answered.
  void AddCurrency(std::string_view currency, int amount, const Referable& owner,
                   std::function<void(const api::CurrencyBalance&)> onReply = {},
                   BackendErrorCallback onError = {});

  /// A route's call that carries `requestId`, so that its repeat changes nothing, and that must
  /// reach the server although a kill comes first: kept and sent again until answered, as a
  /// granting function's call is. The answer to one sent before a restart reaches
  /// `OnWaitingAnswer` alone.
  void SendKept(std::string_view path, std::string requestId, std::string body,
                std::function<void(const WaitingAnswer&)> finish);

  /// Sends again what is stored and not on its way already; after each login.
  void ResendWaiting();
  std::vector<WaitingRequest> Waiting() const;
  /// Forgets what waits to be sent again: it was made for an account this device leaves.
  void DropWaiting() const { Store({}); }
  /// Forgets one kept call that its caller has given up on, so that no later start sends it.
  void ForgetWaiting(std::string_view requestId) const;
  /// Nothing is on its way.
  bool IsIdle() const { return pending_.empty() && retries_.empty(); }
  /// True while a stored call is on its way.
  bool IsSendingWaiting() const { return !inFlight_.empty(); }
  bool IsOnItsWay(const std::string& requestId) const { return inFlight_.contains(requestId); }
  /// Hears how every stored call to `path` ended, also one sent before a restart.
  void OnWaitingAnswer(std::string_view path, const Referable& owner,
                       std::function<void(const WaitingAnswer&)> hear);

  void Update() override;

 private:
  void CallFunction(std::string_view name, std::optional<int> revision, std::string parametersJson,
                    const Referable& owner, FunctionResultCallback onResult,
                    BackendErrorCallback onError, bool recordEvent,
                    std::optional<std::string> requestId);
  struct Pending {
    std::shared_ptr<HttpCall> call;
    std::int64_t sentInTick = 0;
    std::function<void(const HttpResponse&)> finish;
  };
  /// A call that the server asked to wait for, sent once more when its moment comes.
  struct Retry {
    std::int64_t at = 0;
    HttpRequest request;
    std::function<void(const HttpResponse&)> finish;
  };
  struct Hearing {
    std::string path;
    Handle owner;
    std::function<void(const WaitingAnswer&)> hear;
  };

  void Post(std::string_view path, std::string body,
            std::function<void(const HttpResponse&)> finish);
  /// `ticket` is another account's session, else the own one's is sent.
  void Post(std::string_view path, std::string body, int timeoutSeconds,
            std::function<void(const HttpResponse&)> finish, const std::string* ticket = nullptr);
  template <class Request, class Reply>
  void SendWith(const std::string* ticket, const api::Route<Request, Reply>& route,
                const Request& request, const Referable& owner,
                std::function<void(const Reply&)> onReply, BackendErrorCallback onError);
  /// Fails on a later tick, as an unanswered call would.
  void FailLater(std::string message, std::function<void(const HttpResponse&)> finish);
  void SendWaiting(WaitingRequest request, std::function<void(const WaitingAnswer&)> finish);
  void FinishWaiting(const WaitingRequest& request, const HttpResponse& response,
                     const std::function<void(const WaitingAnswer&)>& finish);
  void Store(const std::vector<WaitingRequest>& requests) const;
  /// A lost session signs out only when it is the own one.
  BackendError ErrorOf(const HttpResponse& response, bool ownSession = true);

  std::string ticket_;
  std::vector<Pending> pending_;
  std::vector<Retry> retries_;
  std::set<std::string> inFlight_;
  std::vector<Hearing> hearings_;
};

/// A new request id: random, and unlike any other.
std::string NewRequestId();

}  // namespace mv
