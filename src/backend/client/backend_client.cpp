/*
 * Sends records to the game server as HTTP posts and hands the answers back from Update, so
 * nothing is delivered unless Update runs. Post and FailLater put a call in pending_, and Update
 * takes out the finished ones and runs their handlers; a call refused with 429 may pass through
 * retries_ first. A call with a request id is also written to the preferences by SendWaiting and
 * stays there until FinishWaiting sees a final answer, so that ResendWaiting can send it again.
 * ErrorOf turns failed responses into errors and ends the own session when the server no longer
 * knows it.
 */
#include "backend/client/backend_client.h"

#include <random>

#include "engine/content/json.h"
#include "engine/core/time.h"
#include "platform/platform.h"
#include "server/api/errors.h"
#include "server/api/game_services.h"
#include "server/api/gifts.h"
#include "server/api/record_json.h"
#include "server/api/social.h"

namespace mv {
namespace {

/// Shorter than the start-up login's own timer, so that a silent server ends the call too.
constexpr int kCallTimeoutSeconds = 10;
/// Longer than the start-up login's timer, so that against a silent server that timer, and not
/// the call, decides when the game goes offline.
constexpr int kLoginTimeoutSeconds = 15;
/// A call refused for coming too often is tried once more after the server's Retry-After, if that
/// is no longer than this; otherwise, and when the second try is refused too, it fails as before.
constexpr int kMostRetryWaitSeconds = 120;
constexpr int kTooManyRequests = 429;

// Wraps the list in a record, so that FromJson and ToJson can read and write it whole under one
// key.
struct WaitingRequests {
  std::vector<WaitingRequest> requests;

  void Fields(JsonFields& field) { field("requests", requests); }
};

// Reads the stored list anew each time. No copy is held in memory, so every change is a load, an
// edit and a Store. Unreadable text counts as an empty list, and the next Store replaces it.
std::vector<WaitingRequest> LoadWaiting() {
  const std::string text = Prefs().GetString(BackendClient::kWaitingKey);
  if (text.empty()) return {};
  try {
    return FromJson<WaitingRequests>(text).requests;
  } catch (const JsonError& error) {
    LogWarning("The calls waiting for the server are unreadable and were dropped: {}",
               error.what());
    return {};
  }
}

/// The next snapshot's place among this copy's pushes. Saved with the call that carries it, so
/// that a push made after a restart still counts on from the last one.
api::PushOrder NextPushOrder() {
  // Made at the first push and kept from then on, so that later pushes of this copy share one
  // name.
  std::string device = Prefs().GetString(BackendClient::kPushDeviceKey);
  if (device.empty()) {
    device = NewRequestId();
    Prefs().SetString(BackendClient::kPushDeviceKey, device);
  }
  // A missing count reads as 0, so the first push is 1. With 4 stored, this push is 5 and 5 is
  // stored.
  const int push = Prefs().GetInt(BackendClient::kPushCountKey, 0) + 1;
  Prefs().SetInt(BackendClient::kPushCountKey, push);
  return {std::move(device), push};
}

// Goes by the code in the reply's body, not by the HTTP status.
bool IsSessionLost(const BackendError& error) {
  return error.code == api::KindOf(api::ErrorCode::kNotSignedIn).name;
}

}  // namespace

// These names are the keys in the saved JSON. Under a new name, a field of a call stored before
// the change would not be found.
void WaitingRequest::Fields(JsonFields& field) {
  field("requestId", requestId);
  field("path", path);
  field("body", body);
}

// Gives "r" and two 64-bit numbers, each padded to 16 hex digits, so the id always has 33
// characters: 255 would be written as 00000000000000ff. The generator is seeded once per process.
std::string NewRequestId() {
  static std::mt19937_64 random{std::random_device{}()};
  return fmt::format("r{:016x}{:016x}", random(), random());
}

// The null ticket selects the own session. `std::type_identity_t` leaves the deduction of Request
// and Reply to the route alone, so that a caller can pass a lambda or a braced record.
template <class Request, class Reply>
void BackendClient::Send(const api::Route<Request, Reply>& route,
                         const std::type_identity_t<Request>& request, const Referable& owner,
                         std::type_identity_t<std::function<void(const Reply&)>> onReply,
                         BackendErrorCallback onError) {
  SendWith<Request, Reply>(nullptr, route, request, owner, std::move(onReply), std::move(onError));
}

// The ticket's address is used only until Post has copied the text into a header, so the caller's
// string need not outlive this call. An empty ticket sends no session at all; it does not fall
// back to the own one.
template <class Request, class Reply>
void BackendClient::SendAs(const std::string& ticket, const api::Route<Request, Reply>& route,
                           const std::type_identity_t<Request>& request, const Referable& owner,
                           std::type_identity_t<std::function<void(const Reply&)>> onReply,
                           BackendErrorCallback onError) {
  SendWith<Request, Reply>(&ticket, route, request, owner, std::move(onReply), std::move(onError));
}

template <class Request, class Reply>
void BackendClient::SendWith(const std::string* ticket, const api::Route<Request, Reply>& route,
                             const Request& request, const Referable& owner,
                             std::function<void(const Reply&)> onReply,
                             BackendErrorCallback onError) {
  // A handle, because the owner may be destroyed before the reply comes.
  const Handle caller = owner.GetHandle();
  constexpr bool isLogin = std::is_same_v<Reply, api::LoginReply>;
  // Worked out now and captured as a bool, since the ticket pointer may no longer be valid when
  // the reply arrives.
  const bool ownSession = ticket == nullptr;
  Post(
      route.path, api::WriteRecord(request).dump(),
      isLogin ? kLoginTimeoutSeconds : kCallTimeoutSeconds,
      [this, caller, ownSession, onReply = std::move(onReply),
       onError = std::move(onError)](const HttpResponse& response) {
        // This comes before ErrorOf, so a reply to a dead caller neither signs out nor raises
        // `sessionLost`.
        if (!caller.IsAlive()) return;
        if (!response.IsSuccess()) {
          if (onError) onError(ErrorOf(response, ownSession));
          return;
        }
        // Declared outside the try, so that onReply runs after it and an exception of the handler
        // is not reported as a malformed reply.
        std::optional<Reply> reply;
        try {
          reply = api::ReadRecord<Reply>(api::Json::parse(response.body));
        } catch (const std::exception& error) {
          if (onError) onError({response.status, "MalformedReply", error.what()});
          return;
        }
        if (onReply) onReply(*reply);
      },
      ticket);
}

// The function table decides whether the call gets an id. A name the table does not know gets
// none, is not stored, and gives an empty string back.
std::string BackendClient::CallFunction(std::string_view name, std::optional<int> revision,
                                        std::string parametersJson, const Referable& owner,
                                        FunctionResultCallback onResult,
                                        BackendErrorCallback onError, bool recordEvent) {
  const api::FunctionInfo* info = api::FunctionNamed(name);
  std::optional<std::string> requestId;
  if (info && info->grants) requestId = NewRequestId();
  CallFunction(name, revision, std::move(parametersJson), owner, std::move(onResult),
               std::move(onError), recordEvent, requestId);
  return requestId.value_or("");
}

// Makes an id whatever the function table says, which is what sends the call through SendWaiting.
std::string BackendClient::CallFunctionOnce(std::string_view name, std::optional<int> revision,
                                            std::string parametersJson, const Referable& owner,
                                            FunctionResultCallback onResult,
                                            BackendErrorCallback onError) {
  std::string requestId = NewRequestId();
  CallFunction(name, revision, std::move(parametersJson), owner, std::move(onResult),
               std::move(onError), false, requestId);
  return requestId;
}

// Builds the call's body once and then picks the way: with a request id it is stored and resent
// until answered, without one it is posted a single time.
void BackendClient::CallFunction(std::string_view name, std::optional<int> revision,
                                 std::string parametersJson, const Referable& owner,
                                 FunctionResultCallback onResult, BackendErrorCallback onError,
                                 bool recordEvent, std::optional<std::string> requestId) {
  const Handle caller = owner.GetHandle();
  // Shared by all three ways a call can end: unreadable parameters, a stored call's answer and a
  // plain reply. Each is brought into the form of a WaitingAnswer first.
  const auto finish = [caller, onResult = std::move(onResult),
                       onError = std::move(onError)](const WaitingAnswer& answer) {
    if (!caller.IsAlive()) return;
    if (!answer.isSuccess) {
      if (onError) onError(answer.error);
      return;
    }
    std::string result;
    try {
      result = api::ReadRecord<api::FunctionResult>(api::Json::parse(answer.body)).result.text;
    } catch (const std::exception& error) {
      // A WaitingAnswer carries no status on success, so 200 is filled in here.
      if (onError) onError({200, "MalformedReply", error.what()});
      return;
    }
    if (onResult) onResult(result);
  };

  const api::FunctionInfo* info = api::FunctionNamed(name);
  api::FunctionCall call{.revision = revision, .parameters = api::JsonText{parametersJson}};
  if (recordEvent) call.recordEvent = true;
  call.requestId = std::move(requestId);
  // Taken before the body is written, because the number has to be part of the stored bytes: a
  // resend then keeps its old place. If writing fails below, the number is skipped, which leaves a
  // gap but keeps the order rising.
  if (info && info->snapshot) call.pushOrder = NextPushOrder();
  std::string body;
  try {
    body = api::WriteRecord(call).dump();
  } catch (const std::exception&) {
    // Reported through FailLater, so that the caller never hears its error from inside its own
    // call. Nothing has been stored at this point.
    FailLater(fmt::format("the parameters of {} are not JSON", name),
              [finish](const HttpResponse& response) {
                finish({.request = {}, .error = {.message = response.error}});
              });
    return;
  }
  WaitingRequest request{call.requestId.value_or(""), api::FunctionPath(name), std::move(body)};
  if (call.requestId) return SendWaiting(std::move(request), finish);
  Post(request.path, std::move(request.body),
       [this, request, finish](const HttpResponse& response) {
         if (response.IsSuccess()) {
           finish({.request = request, .isSuccess = true, .body = response.body});
         } else {
           finish({.request = request, .error = ErrorOf(response)});
         }
       });
}

void BackendClient::AddCurrency(std::string_view currency, int amount, const Referable& owner,
                                std::function<void(const api::CurrencyBalance&)> onReply,
                                BackendErrorCallback onError) {
  // The same id goes into the body, for the server, and into the stored entry, by which
  // FinishWaiting finds it again.
  const api::AddCurrency add{std::string(currency), amount, NewRequestId()};
  const Handle caller = owner.GetHandle();
  SendWaiting({add.requestId, std::string(api::kAddCurrency.path), api::WriteRecord(add).dump()},
              [caller, onReply = std::move(onReply),
               onError = std::move(onError)](const WaitingAnswer& answer) {
                if (!caller.IsAlive()) return;
                if (!answer.isSuccess) {
                  if (onError) onError(answer.error);
                  return;
                }
                try {
                  const auto balance =
                      api::ReadRecord<api::CurrencyBalance>(api::Json::parse(answer.body));
                  if (onReply) onReply(balance);
                } catch (const std::exception& error) {
                  if (onError) onError({200, "MalformedReply", error.what()});
                }
              });
}

// Stores the call, marks its id as in flight, and posts it once the preferences are committed. The
// mark is set before the commit, so that a ResendWaiting in between skips the call instead of
// sending it twice.
void BackendClient::SendWaiting(WaitingRequest request,
                                std::function<void(const WaitingAnswer&)> finish) {
  std::vector<WaitingRequest> waiting = LoadWaiting();
  waiting.push_back(request);
  Store(waiting);
  // On disk before it leaves: a kill after this resends the same id, never a new one.
  inFlight_.insert(request.requestId);
  // Until the commit calls back, the call is not in pending_: IsIdle does not count it, but
  // IsSendingWaiting does.
  Prefs().CommitThen([this, request = std::move(request), finish = std::move(finish)] {
    Post(request.path, request.body, [this, request, finish](const HttpResponse& response) {
      FinishWaiting(request, response, finish);
    });
  });
}

// Only the body is sent, so it must already contain the request id. There is no owner to check, so
// `finish` runs whenever the answer comes, and what it captures must live that long.
void BackendClient::SendKept(std::string_view path, std::string requestId, std::string body,
                             std::function<void(const WaitingAnswer&)> finish) {
  SendWaiting({std::move(requestId), std::string(path), std::move(body)}, std::move(finish));
}

void BackendClient::ResendWaiting() {
  for (const WaitingRequest& request : LoadWaiting()) {
    // Tests and marks in one step: the insert fails for an id that is already on its way.
    if (!inFlight_.insert(request.requestId).second) continue;
    // No `finish` here: the first caller's callback is gone after a restart, or has already heard
    // of the failed try. Only the listeners in hearings_ learn how this one ends.
    Post(request.path, request.body,
         [this, request](const HttpResponse& response) { FinishWaiting(request, response, {}); });
  }
}

void BackendClient::FinishWaiting(const WaitingRequest& request, const HttpResponse& response,
                                  const std::function<void(const WaitingAnswer&)>& finish) {
  // Cleared before ErrorOf, which may raise `sessionLost`. If that leads to a ResendWaiting, this
  // call must not look as if it were still on its way, or it would be skipped.
  inFlight_.erase(request.requestId);
  WaitingAnswer answer{.request = request, .isSuccess = response.IsSuccess()};
  if (answer.isSuccess) {
    answer.body = response.body;
  } else {
    answer.error = ErrorOf(response);
  }
  // Any answer but a lost session is final: the server either applied the call or refused it
  // whole. Without one, the call may or may not have been applied, and only the same id is safe.
  if (answer.isSuccess || (answer.error.IsAnswered() && !IsSessionLost(answer.error))) {
    // Loaded again, because other calls may have been stored or forgotten since this one left.
    // Status 0, such as a timeout, does not get here, and the entry stays for the next resend.
    std::vector<WaitingRequest> waiting = LoadWaiting();
    std::erase_if(waiting,
                  [&](const WaitingRequest& each) { return each.requestId == request.requestId; });
    Store(waiting);
  }
  std::erase_if(hearings_, [](const Hearing& hearing) { return !hearing.owner.IsAlive(); });
  // Walks a copy, since a listener may call OnWaitingAnswer and so make the vector reallocate. The
  // owner is checked again because an earlier listener may have destroyed it.
  for (const Hearing& hearing : std::vector(hearings_)) {
    if (hearing.path == request.path && hearing.owner.IsAlive()) {
      Guarded("A stored call's answer", [&] { hearing.hear(answer); });
    }
  }
  // Runs last, after the stored list is up to date and the listeners have heard.
  if (finish) finish(answer);
}

std::vector<WaitingRequest> BackendClient::Waiting() const { return LoadWaiting(); }

// Does not stop a call that is already on its way: its answer is still delivered, and
// FinishWaiting then finds no entry to remove.
void BackendClient::ForgetWaiting(std::string_view requestId) const {
  std::vector<WaitingRequest> waiting = LoadWaiting();
  std::erase_if(waiting, [&](const WaitingRequest& each) { return each.requestId == requestId; });
  Store(waiting);
}

// Answers that came before are not repeated, so listen before calling ResendWaiting. There is no
// call to stop listening; entries go when their owner is dead.
void BackendClient::OnWaitingAnswer(std::string_view path, const Referable& owner,
                                    std::function<void(const WaitingAnswer&)> hear) {
  hearings_.push_back({std::string(path), owner.GetHandle(), std::move(hear)});
}

void BackendClient::Store(const std::vector<WaitingRequest>& requests) const {
  if (requests.empty()) {
    Prefs().DeleteKey(kWaitingKey);
  } else {
    Prefs().SetString(kWaitingKey, ToJson(WaitingRequests{requests}));
  }
}

void BackendClient::Post(std::string_view path, std::string body,
                         std::function<void(const HttpResponse&)> finish) {
  Post(path, std::move(body), kCallTimeoutSeconds, std::move(finish));
}

void BackendClient::Post(std::string_view path, std::string body, int timeoutSeconds,
                         std::function<void(const HttpResponse&)> finish,
                         const std::string* ticket) {
  const std::string& server = ThePlatform().settings.serverUrl;
  // The handler still runs, on a later tick and with status 0, so a stored call stays stored.
  if (server.empty()) return FailLater("no game server is set", std::move(finish));
  HttpRequest request{.method = "POST",
                      .url = server + std::string(path),
                      .body = std::move(body),
                      .headers = {{"Content-Type", "application/json"}},
                      .timeoutSeconds = timeoutSeconds};
  // The ticket is read when the call is made. A retry reuses these headers, even if the session
  // has changed by then.
  if (const std::string& session = ticket ? *ticket : ticket_; !session.empty()) {
    request.headers.emplace_back(std::string(api::kSessionHeader),
                                 std::string(api::kSessionScheme) + session);
  }
  auto finishOrRetry = [this, again = request,
                        finish = std::move(finish)](const HttpResponse& response) mutable {
    // A 429 with a wait of 30 is sent again after 30 seconds; with 0 or 300 it goes straight to
    // the handler. The retry is queued with the bare `finish`, so a second 429 reaches the handler
    // instead of waiting again.
    const int wait = response.retryAfterSeconds;
    if (response.status != kTooManyRequests || wait <= 0 || wait > kMostRetryWaitSeconds) {
      return finish(response);
    }
    // The same bytes again, so that a call with a request id stays the one call.
    retries_.push_back(
        {Time().real + wait * kMomentsPerSecond, std::move(again), std::move(finish)});
  };
  pending_.push_back(
      {ThePlatform().network->Send(std::move(request)), Time().tick, std::move(finishOrRetry)});
}

// Queues a call that is already finished, so that Update delivers it like any other. Its status
// stays 0, which ErrorOf reads as no answer.
void BackendClient::FailLater(std::string message,
                              std::function<void(const HttpResponse&)> finish) {
  auto call = std::make_shared<HttpCall>();
  call->Finish({.error = std::move(message)});
  pending_.push_back({std::move(call), Time().tick, std::move(finish)});
}

// Has a side effect besides the conversion: it may sign out and raise `sessionLost`.
BackendError BackendClient::ErrorOf(const HttpResponse& response, bool ownSession) {
  if (response.status == 0) {
    return {.message = response.error.empty() ? "no answer" : response.error};
  }
  BackendError error{.httpStatus = response.status};
  try {
    const auto reply = api::ReadRecord<api::ErrorReply>(api::Json::parse(response.body));
    error.code = reply.code;
    error.message = reply.message;
  } catch (const std::exception&) {
    // The body was no error record, for example a proxy's page: the code stays empty and the
    // message becomes "HTTP status 502".
    error.message = fmt::format("HTTP status {}", response.status);
  }
  // Several calls may come back with the same lost session; after the first, IsSignedIn is false
  // and the rest raise nothing. SignOut comes before the signal, because a handler that signs in
  // at once would otherwise have its new ticket cleared.
  if (ownSession && IsSessionLost(error) && IsSignedIn()) {
    SignOut();
    sessionLost();
  }
  return error;
}

void BackendClient::Update() {
  // A reply is handled on a tick after the one that sent it, and what its handler sends waits for
  // a later Update.
  const std::int64_t tick = Time().tick;
  // Due retries join pending_ with the current tick, so even an instant reply waits for a later
  // Update.
  std::erase_if(retries_, [&](Retry& retry) {
    if (retry.at > Time().real) return false;
    pending_.push_back(
        {ThePlatform().network->Send(std::move(retry.request)), tick, std::move(retry.finish)});
    return true;
  });
  // Finished calls are moved out before any handler runs, because handlers may post and so add to
  // pending_ while it is being walked.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& pending) {
    // A call sent in tick 100 is handled in tick 101 at the earliest, even if it is done at once.
    if (pending.sentInTick >= tick || !pending.call->IsDone()) return false;
    due.push_back(std::move(pending));
    return true;
  });
  // These calls have already left pending_, so IsIdle can be true while their handlers still run.
  for (const Pending& pending : due) {
    Guarded("A reply of the game server", [&] { pending.finish(pending.call->Response()); });
  }
}

// Every route that the game calls.
#define MV_BACKEND_ROUTE(Request, Reply)                                                    \
  template void BackendClient::Send<api::Request, api::Reply>(                              \
      const api::Route<api::Request, api::Reply>&, const api::Request&, const Referable&,   \
      std::function<void(const api::Reply&)>, BackendErrorCallback);                        \
  template void BackendClient::SendAs<api::Request, api::Reply>(                            \
      const std::string&, const api::Route<api::Request, api::Reply>&, const api::Request&, \
      const Referable&, std::function<void(const api::Reply&)>, BackendErrorCallback);
// The templates are defined in this source file, so a new pair of request and reply needs a line
// here or its callers do not link. Routes that share a pair share its line.
MV_BACKEND_ROUTE(CustomIdLogin, LoginReply)
MV_BACKEND_ROUTE(IosDeviceLogin, LoginReply)
MV_BACKEND_ROUTE(AndroidDeviceLogin, LoginReply)
MV_BACKEND_ROUTE(KeysRequest, DataReply)
MV_BACKEND_ROUTE(Empty, AccountInfo)
MV_BACKEND_ROUTE(Empty, Inventory)
MV_BACKEND_ROUTE(StatisticsUpdate, StatisticsReply)
MV_BACKEND_ROUTE(PlayerEvent, EventReply)
MV_BACKEND_ROUTE(Empty, ServerTime)
MV_BACKEND_ROUTE(ContentLinkRequest, ContentLink)
MV_BACKEND_ROUTE(AvatarUrl, Empty)
MV_BACKEND_ROUTE(GenericId, Empty)
MV_BACKEND_ROUTE(UserDataUpdate, Empty)
MV_BACKEND_ROUTE(StoreReceiptRequest, StoreReceipt)
MV_BACKEND_ROUTE(SocialLogin, SocialSession)
MV_BACKEND_ROUTE(Empty, SocialIdentities)
MV_BACKEND_ROUTE(SocialToken, Empty)
MV_BACKEND_ROUTE(GraphQuery, GraphReply)
MV_BACKEND_ROUTE(FriendsListRequest, FriendsList)
MV_BACKEND_ROUTE(SocialToken, LoginReply)
MV_BACKEND_ROUTE(Empty, Empty)
MV_BACKEND_ROUTE(Empty, GameServicesPlayers)
MV_BACKEND_ROUTE(GameServicesSignIn, GameServicesSession)
MV_BACKEND_ROUTE(GameServicesToken, ServerAuthCode)
MV_BACKEND_ROUTE(GameServicesToken, Achievements)
MV_BACKEND_ROUTE(AchievementUnlock, AchievementUnlocked)
MV_BACKEND_ROUTE(AuthCodeUse, Empty)
MV_BACKEND_ROUTE(AuthCodeUse, LoginReply)
MV_BACKEND_ROUTE(OpenTrade, Trade)
#undef MV_BACKEND_ROUTE

}  // namespace mv
