// Test operations, on a server started with them only: the clock, and the developer's copies of
// the own account server's identity to the backend.

#include "server/api/time_text.h"
#include "server/json_routes.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

// Four operations that change a player's account or the server's clock directly, without the
// checks a real login or purchase would bring. Each handler takes the decoded request, refuses bad
// input with an `ApiError` of `kInvalidArgument`, and only then makes its change through the
// call's transaction or account. `AddTestRoutes` ties the handlers to their API descriptions, and
// the `Service` constructor calls it with the other route groups.
constexpr std::size_t kMostTextBytes = 1024;

// Counts bytes, not characters: 600 two-byte UTF-8 letters make 1200 bytes and are refused. The
// message spells the limit out, so it must change with `kMostTextBytes`.
void CheckText(const std::string& text, std::string_view name) {
  if (text.empty() || text.size() > kMostTextBytes) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   std::string(name) + " must hold 1 to 1024 bytes");
  }
}

api::ServerTime SetClock(Call& call, const api::ClockSetting& in) {
  const std::optional<std::int64_t> ms = api::ParseIsoUtc(in.time);
  if (!ms) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "time must be ISO 8601 in UTC, such as 2026-03-01T18:30:00Z");
  }
  call.context.clock.Set(call.tx, *ms);
  // Written from the parsed milliseconds, not echoed from the request, so the reply shows the time
  // that was understood.
  return {api::IsoUtc(*ms)};
}

api::Empty SetAvatarUrl(Call& call, const api::AvatarUrl& in) {
  CheckText(in.url, "url");
  call.tx.Run("UPDATE players SET avatar_url = ?2 WHERE id = ?1", {call.Own().Id(), in.url});
  return {};
}

api::Empty AddGenericId(Call& call, const api::GenericId& in) {
  CheckText(in.serviceName, "serviceName");
  CheckText(in.userId, "userId");
  // The service name is part of the kind, so user "7" of "forum" ("generic:forum") and user "7" of
  // "shop" ("generic:shop") are two identities.
  const std::string kind = "generic:" + in.serviceName;
  const std::optional<Row> owner = call.tx.One(
      "SELECT player_id FROM identities WHERE kind = ?1 AND external_id = ?2", {kind, in.userId});
  if (owner && owner->Text(0) != call.Own().Id()) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "that id belongs to another account");
  }
  // Adding an id the player already has is no error: nothing is inserted and the call succeeds.
  if (!owner) {
    call.tx.Run("INSERT INTO identities (kind, external_id, player_id) VALUES (?1, ?2, ?3)",
                {kind, in.userId, call.Own().Id()});
  }
  return {};
}

api::Empty UpdateUserData(Call& call, const api::UserDataUpdate& in) {
  const std::string permission = in.permission.value_or("private");
  if (permission != "private" && permission != "public") {
    throw ApiError(api::ErrorCode::kInvalidArgument, "permission must be private or public");
  }
  if (in.data.size() > 10) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "at most 10 keys at once");
  }
  Account& account = call.Own();
  // All entries are checked before the first is written, so a bad third key is found before the
  // first two are set. A value may be empty, a key may not.
  for (const auto& [key, value] : in.data) {
    CheckText(key, "a key");
    if (value.size() > kMostTextBytes) {
      throw ApiError(api::ErrorCode::kInvalidArgument, "a value may hold 1024 bytes");
    }
    // What only the server writes stays so.
    if (account.ReadData(std::vector{key}).contains(key)) {
      throw ApiError(api::ErrorCode::kInvalidArgument, key + " is read-only");
    }
  }
  for (const auto& [key, value] : in.data) account.SetData(key, value, permission);
  return {};
}

}  // namespace

void AddTestRoutes(Service& service) {
  Bind(service, api::kSetClock, SetClock);
  Bind(service, api::kSetAvatarUrl, SetAvatarUrl);
  Bind(service, api::kAddGenericId, AddGenericId);
  Bind(service, api::kUpdateUserData, UpdateUserData);
}

}  // namespace mv::server
