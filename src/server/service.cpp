#include "server/service.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "server/accounts/sessions.h"
#include "server/api/route_table.h"
#include "server/json_routes.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

/// Deeper nesting than any record has is refused before it is parsed.
constexpr int kMostNesting = 32;
/// A request id is kept this long after its first answer: far past any resend.
constexpr std::int64_t kRequestIdMs = 60LL * 24 * 3600 * 1000;

bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMostNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

/// JSON no deeper than any record, or nothing.
std::optional<Json> ParsedJson(std::string_view text) {
  if (NestsTooDeeply(text)) return std::nullopt;
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

bool IsRequestId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (const char c : id) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.' &&
        c != ':') {
      return false;
    }
  }
  return true;
}

/// A request that names its account must name the session's own.
void CheckNamedAccount(const Json& body, const std::string& playerId) {
  const auto named = body.find("playerId");
  if (named == body.end() || named->is_null()) return;
  if (!named->is_string() || named->get<std::string>() != playerId) {
    throw ApiError(api::ErrorCode::kOtherAccount, "a session acts only on its own account");
  }
}

HttpReply ErrorReply(const ApiError& error) {
  const api::ErrorKind& kind = api::KindOf(error.code);
  HttpReply reply;
  reply.status = kind.httpStatus;
  reply.body = api::WriteRecord(api::ErrorReply{std::string(kind.name), error.what()}).dump();
  reply.retryAfterSeconds = error.retryAfterSeconds;
  return reply;
}

}  // namespace

void RequireMethod(const HttpRequest& request, std::string_view method) {
  if (request.method != method) {
    throw ApiError(api::ErrorCode::kMethodNotAllowed,
                   "this route takes " + std::string(method) + ", not " + request.method);
  }
}

Json ParseBody(const HttpRequest& request) {
  if (request.body.empty()) return Json::object();
  std::optional<Json> body = ParsedJson(request.body);
  if (!body) throw ApiError(api::ErrorCode::kMalformedRequest, "the body is not JSON");
  if (!body->is_object()) {
    throw ApiError(api::ErrorCode::kMalformedRequest, "the body must be a JSON object");
  }
  return std::move(*body);
}

void Limit(const Call& call, Limited kind) {
  const std::uint32_t bit = 1u << static_cast<unsigned>(kind);
  if (call.limitsTaken && (*call.limitsTaken & bit)) return;
  call.context.limits.Take(kind, call.address, call.account ? call.account->Id() : "");
  if (call.limitsTaken) *call.limitsTaken |= bit;
}

Json ParseJsonText(std::string_view text, std::string_view what) {
  std::optional<Json> json = ParsedJson(text);
  if (!json) throw ApiError(api::ErrorCode::kInvalidArgument, std::string(what) + " is not JSON");
  return std::move(*json);
}

namespace {

constexpr std::string_view kRequestsInsert =
    "INSERT INTO requests (player_id, request_id, reply, created_ms)";

/// Whether a stored answer to `requestId` is there now, as a new statement sees it. A statement
/// that fails, as in a transaction that an earlier one spoiled, finds none.
bool StoredSinceHeld(Transaction& tx, const std::string& playerId, const std::string& requestId) {
  try {
    return tx
        .One("SELECT 1 FROM requests WHERE player_id = ?1 AND request_id = ?2",
             {playerId, requestId})
        .has_value();
  } catch (...) {
    return false;
  }
}

}  // namespace

HttpReply Perform(const ServiceContext& context, const HttpRequest& request, api::Access access,
                  const Json& body, const std::optional<std::string>& requestId,
                  const std::function<std::string(Call&)>& work) {
  if (requestId && !IsRequestId(*requestId)) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "requestId must be 1 to 64 letters, digits or . _ : -");
  }
  HttpReply reply;
  // Outlives the runs of the write: one that is run again has counted its limits already.
  std::uint32_t limitsTaken = 0;
  const auto run = [&](Transaction& tx) {
    const std::int64_t now = context.clock.Now(tx);
    Call call{tx, now, nullptr, context, request.address, request.ticket, &limitsTaken};
    if (access == api::Access::kOpen) {
      reply.body = work(call);
      return;
    }
    std::optional<std::string> stored;
    if (access == api::Access::kWrites) {
      HeldSession held = HoldSession(tx, request.ticket, now, requestId);
      reply.playerId = std::move(held.playerId);
      stored = std::move(held.storedReply);
    } else {
      reply.playerId = SessionAccount(tx, request.ticket, now);
      if (requestId) {
        const std::optional<Row> first =
            tx.One("SELECT reply FROM requests WHERE player_id = ?1 AND request_id = ?2",
                   {reply.playerId, *requestId});
        if (first) stored = first->Text(0);
      }
    }
    CheckNamedAccount(body, reply.playerId);
    if (stored) {
      reply.body = std::move(*stored);
      return;
    }
    Account account(tx, reply.playerId, now);
    call.account = &account;
    try {
      reply.body = work(call);
    } catch (const ApiError&) {
      // `HoldSession` read from before the account was held: a copy of this request that
      // another transaction answered meanwhile is refused here where it was not there. Its
      // answer is the stored one, which the part finds when it runs again. So is a copy that
      // came earlier in this transaction, whose answer waits to be inserted with the others'.
      if (requestId && access == api::Access::kWrites) {
        tx.InsertLaterRowsOf(kRequestsInsert, 1, *requestId);
        if (StoredSinceHeld(tx, reply.playerId, *requestId)) throw RunPartAgain{};
      }
      throw;
    }
    if (requestId) {
      // Kept once the commit is: a repeat that comes meanwhile finds it, or meets its key.
      tx.InsertLater(kRequestsInsert, {reply.playerId, *requestId, reply.body, now});
    }
  };
  if (access == api::Access::kSignedIn) {
    context.database.Read(run);
  } else {
    context.database.Write(run);
  }
  return reply;
}

Service::Service(Database& database, const ServerClock& clock, ServiceSettings settings)
    : settings_(std::move(settings)),
      limits_(settings_.limits),
      hashing_(settings_.requestThreads),
      context_{database, clock, settings_, limits_, hashing_} {
  Add(std::string(api::kProbe), [](const HttpRequest& request) {
    if (request.method != "HEAD" && request.method != "GET") RequireMethod(request, "HEAD");
    HttpReply reply;
    reply.status = 204;
    return reply;
  });
  AddLoginRoutes(*this);
  AddPlayerRoutes(*this);
  AddFunctionRoutes(*this);
  AddContentRoutes(*this);
  AddStoreRoutes(*this);
  AddTestRoutes(*this);
  AddAccountServerRoutes(*this);
  AddSocialRoutes(*this);
  AddGameServicesRoutes(*this);
  AddGiftRoutes(*this);
}

ChannelHandler Service::OpenChannel(std::string_view path) const {
  if (path == api::kAccountServerChannel) return OpenAccountChannel(context_);
  return {};
}

void Service::Add(std::string path, RouteHandler handler) {
  routes_[std::move(path)] = std::move(handler);
}

std::vector<std::string> Service::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, handler] : routes_) paths.push_back(path);
  for (const auto& [prefix, handler] : prefixes_) paths.push_back(prefix);
  return paths;
}

void Service::AddPrefix(std::string prefix, RouteHandler handler) {
  prefixes_[std::move(prefix)] = std::move(handler);
}

const Service::RouteHandler* Service::RouteAt(std::string_view path, std::string& name) const {
  if (const auto route = routes_.find(path); route != routes_.end()) {
    name = route->first;
    return &route->second;
  }
  for (const auto& [prefix, handler] : prefixes_) {
    if (path.starts_with(prefix)) {
      // The rest of the path may be a link's token, which no log may show.
      const api::FunctionInfo* function = api::FunctionAt(path);
      name = function ? api::FunctionPath(function->name) : prefix + "...";
      return &handler;
    }
  }
  name = "(unknown route)";
  return nullptr;
}

HttpReply Service::Handle(const HttpRequest& request) const {
  const auto start = std::chrono::steady_clock::now();
  HttpReply reply;
  std::string routeName;
  try {
    const std::string_view path = std::string_view(request.path).substr(0, request.path.find('?'));
    const RouteHandler* handler = RouteAt(path, routeName);
    if (!handler) throw ApiError(api::ErrorCode::kUnknownRoute, "there is no such route");
    reply = (*handler)(request);
  } catch (const ApiError& error) {
    reply = ErrorReply(error);
  } catch (const std::exception& error) {
    spdlog::error("a request failed: {}", error.what());
    reply = ErrorReply(
        ApiError(api::ErrorCode::kInternal, "the server could not complete the request"));
  }
  if (spdlog::should_log(spdlog::level::debug)) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Never the path, the headers or the body: they may carry a ticket or a link's token.
    spdlog::debug("{} {} {} {}{:.2f} ms", request.method, routeName, reply.status,
                  reply.playerId.empty() ? "" : "player " + reply.playerId + " ", ms);
  }
  return reply;
}

void Service::SweepExpired() const {
  context_.database.Write([this](Transaction& tx) {
    const std::int64_t now = context_.clock.Now(tx);
    tx.Run("DELETE FROM sessions WHERE expires_ms <= ?1", {now});
    tx.Run("DELETE FROM session_logins WHERE expires_ms <= ?1", {now});
    tx.Run("DELETE FROM links WHERE expires_ms <= ?1", {now});
    tx.Run("DELETE FROM social_tokens WHERE expires_ms <= ?1", {now});
    tx.Run("DELETE FROM game_services_tokens WHERE expires_ms <= ?1", {now});
    tx.Run("DELETE FROM game_services_codes WHERE expires_ms <= ?1", {now});
    tx.Run("DELETE FROM requests WHERE created_ms < ?1", {now - kRequestIdMs});
  });
}

}  // namespace mv::server
