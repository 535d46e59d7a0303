// The three logins: by custom id (the game on Linux), by iOS device and by Android device.

#include "server/accounts/sessions.h"
#include "server/json_routes.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr std::size_t kMostIdBytes = 128;

/// Printable characters without blanks, as the game makes its ids.
std::string CheckedId(const std::string& id, std::string_view field) {
  const bool plain = std::ranges::all_of(id, [](char c) { return c > ' ' && c < 127; });
  if (id.empty() || id.size() > kMostIdBytes || !plain) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   std::string(field) + " must be 1 to 128 printable characters without blanks");
  }
  return id;
}

const std::string& IdOf(const api::CustomIdLogin& in) { return in.customId; }
const std::string& IdOf(const api::IosDeviceLogin& in) { return in.deviceId; }
const std::string& IdOf(const api::AndroidDeviceLogin& in) { return in.androidDeviceId; }

api::LoginReply SignIn(Call& call, std::string_view kind, std::string_view platform,
                       const std::string& id, std::string_view field, bool create) {
  // A login to an account that exists is never limited; only the making of one is.
  api::LoginReply reply = Login(call.tx, Identity{kind, CheckedId(id, field), platform}, create,
                                call.now, [&call] { Limit(call, Limited::kAccounts); });
  // A device that moves to another account logs in there with its old session still held.
  EndSessionsLeftBehind(call.tx, call.ticket, reply.playerId, call.now);
  return reply;
}

/// An address that may make no more accounts this minute is refused a new one before the login's
/// write opens, so that a flood of them holds up no other player's writes; a read tells a login
/// to an account that exists, which goes on.
auto RefuseNewAccountEarly(std::string_view kind) {
  return [kind](const ServiceContext& context, const HttpRequest& request, const auto& in) {
    if (!in.createAccount) return;
    try {
      context.limits.CheckLeft(Limited::kAccounts, request.address);
    } catch (const ApiError&) {
      bool exists = false;
      context.database.Read([&](Transaction& tx) {
        exists = tx.One("SELECT player_id FROM identities WHERE kind = ?1 AND external_id = ?2",
                        {std::string(kind), IdOf(in)})
                     .has_value();
      });
      if (!exists) throw;
    }
  };
}

}  // namespace

void AddLoginRoutes(Service& service) {
  BindChecked(service, api::kLoginWithCustomId, RefuseNewAccountEarly("custom"),
              [](Call& call, const api::CustomIdLogin& in) {
                return SignIn(call, "custom", "other", in.customId, "customId", in.createAccount);
              });
  BindChecked(service, api::kLoginWithIosDevice, RefuseNewAccountEarly("ios"),
              [](Call& call, const api::IosDeviceLogin& in) {
                return SignIn(call, "ios", "ios", in.deviceId, "deviceId", in.createAccount);
              });
  BindChecked(service, api::kLoginWithAndroidDevice, RefuseNewAccountEarly("android"),
              [](Call& call, const api::AndroidDeviceLogin& in) {
                return SignIn(call, "android", "android", in.androidDeviceId, "androidDeviceId",
                              in.createAccount);
              });
}

}  // namespace mv::server
