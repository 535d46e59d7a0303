// Binds a route of the contract to a handler that takes its request record and gives its reply
// record: the body is read strictly, the session checked, the work done in one transaction, and
// a request id answered once. Include it only in the routes' source files.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/accounts/account.h"
#include "server/accounts/passwords.h"
#include "server/api/record_json.h"
#include "server/api/routes.h"
#include "server/api_error.h"
#include "server/service.h"

namespace mv::server {

using api::Json;

/// What a handler works with: the transaction, the clock's reading for it, and for a signed-in
/// route the session's own account, already held for writes.
struct Call {
  Transaction& tx;
  std::int64_t now;
  Account* account = nullptr;
  const ServiceContext& context;
  /// The client's address, which the limits count by.
  std::string_view address;
  /// The session ticket that the request carries, if any; an open route may see one too.
  std::string_view ticket;
  /// The kinds of `Limited` that this request has counted, one bit each: a write that the storage
  /// runs again counts each once.
  std::uint32_t* limitsTaken = nullptr;

  Account& Own() const { return *account; }
};

/// Counts one of `kind` for the call's address and its account, if it has one; past the minute's
/// number, refuses the call with 429.
void Limit(const Call& call, Limited kind);

void RequireMethod(const HttpRequest& request, std::string_view method);
/// The body as a JSON object; an empty body is an empty object.
Json ParseBody(const HttpRequest& request);
/// JSON that a field carries as text, such as the game's booster cache; `what` names it.
Json ParseJsonText(std::string_view text, std::string_view what);

/// `name` of the record in `json`, or an `ApiError` that says what is wrong with it.
template <class T>
T ReadArguments(const Json& json, const std::string& name = "") {
  try {
    return api::ReadRecord<T>(json, name);
  } catch (const api::RecordError& error) {
    throw ApiError(api::ErrorCode::kInvalidArgument, error.what());
  }
}

/// Runs `work` for the request in one transaction of the kind `access` asks for; with a request
/// id, a repeat gets the stored reply instead. `work` gives the reply's JSON text.
HttpReply Perform(const ServiceContext& context, const HttpRequest& request, api::Access access,
                  const Json& body, const std::optional<std::string>& requestId,
                  const std::function<std::string(Call&)>& work);

/// As `Bind`, with `check(context, request, in)` run before the transaction opens, to refuse what
/// need not reach the database.
template <class Request, class Reply, class Check, class Handle>
void BindChecked(Service& service, const api::Route<Request, Reply>& route, Check check,
                 Handle handle) {
  if (route.testOnly && !service.Context().settings.testOperations) return;
  const ServiceContext& context = service.Context();
  service.Add(std::string(route.path),
              [&context, route, check, handle](const HttpRequest& request) {
                RequireMethod(request, "POST");
                const Json body = ParseBody(request);
                const Request in = ReadArguments<Request>(body);
                check(context, request, in);
                std::optional<std::string> requestId;
                if constexpr (requires { in.requestId; }) requestId = in.requestId;
                return Perform(context, request, route.access, body, requestId, [&](Call& call) {
                  return api::WriteRecord<Reply>(handle(call, in)).dump();
                });
              });
}

template <class Request, class Reply, class Handle>
void Bind(Service& service, const api::Route<Request, Reply>& route, Handle handle) {
  BindChecked(
      service, route, [](const ServiceContext&, const HttpRequest&, const Request&) {}, handle);
}

/// As `Bind`, for a login by password: the handler, which also takes the request's
/// `PasswordLogin`, runs in a first write, which either claims the guess or is the whole login,
/// and after a checked match in a second one.
template <class Request, class Reply, class Handle>
void BindPasswordLogin(Service& service, const api::Route<Request, Reply>& route, Handle handle) {
  const ServiceContext& context = service.Context();
  service.Add(std::string(route.path), [&context, route, handle](const HttpRequest& request) {
    RequireMethod(request, "POST");
    const Json body = ParseBody(request);
    const Request in = ReadArguments<Request>(body);
    // Counted before the slow hash, which a flood would otherwise keep the threads busy with.
    if (in.name) context.limits.Take(Limited::kIdentities, request.address);
    context.limits.Take(Limited::kPasswords, request.address,
                        in.id ? std::string(route.path) + " " + *in.id : std::string());
    // Held from before the guess is claimed, so that a login refused a turn claims nothing.
    const PasswordGate::Turn turn = context.hashing.Enter();
    PasswordLogin login(in.password, in.name.has_value());
    const auto work = [&](Call& call) {
      try {
        return api::WriteRecord<Reply>(handle(call, in, login)).dump();
      } catch (const PasswordClaimed&) {
        return std::string();
      }
    };
    HttpReply reply = Perform(context, request, route.access, body, std::nullopt, work);
    if (!login.HasClaim()) return reply;
    login.CheckClaim();
    return Perform(context, request, route.access, body, std::nullopt, work);
  });
}

/// As `Bind`, for a route whose refusal `kept` must still commit what the handler wrote before it.
template <class Request, class Reply, class Handle>
void BindCommittingRefusal(Service& service, const api::Route<Request, Reply>& route,
                           api::ErrorCode kept, Handle handle) {
  const ServiceContext& context = service.Context();
  service.Add(std::string(route.path), [&context, route, kept, handle](const HttpRequest& request) {
    RequireMethod(request, "POST");
    const Json body = ParseBody(request);
    const Request in = ReadArguments<Request>(body);
    std::optional<ApiError> refused;
    HttpReply reply = Perform(context, request, route.access, body, std::nullopt, [&](Call& call) {
      // The work runs again when its commit is retried: only the last run's refusal counts.
      refused.reset();
      try {
        return api::WriteRecord<Reply>(handle(call, in)).dump();
      } catch (const ApiError& error) {
        if (error.code != kept) throw;
        refused = error;
        return std::string();
      }
    });
    if (refused) throw *refused;
    return reply;
  });
}

// The route groups.
void AddLoginRoutes(Service& service);
void AddPlayerRoutes(Service& service);
void AddFunctionRoutes(Service& service);
void AddContentRoutes(Service& service);
void AddStoreRoutes(Service& service);
void AddTestRoutes(Service& service);
void AddAccountServerRoutes(Service& service);
void AddSocialRoutes(Service& service);
void AddGameServicesRoutes(Service& service);
void AddGiftRoutes(Service& service);

/// A connection of the account server's WebSocket.
ChannelHandler OpenAccountChannel(const ServiceContext& context);

}  // namespace mv::server
