// The three logins: by custom id (the game on Linux), by iOS device and by Android device.

#include "server/accounts/sessions.h"
#include "server/json_routes.h"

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

api::LoginReply SignIn(Call& call, std::string_view kind, std::string_view platform,
                       const std::string& id, std::string_view field, bool create) {
  // A login to an account that exists is never limited; only the making of one is.
  api::LoginReply reply = Login(call.tx, Identity{kind, CheckedId(id, field), platform}, create,
                                call.now, [&call] { Limit(call, Limited::kAccounts); });
  // A device that moves to another account logs in there with its old session still held.
  EndSessionsLeftBehind(call.tx, call.ticket, reply.playerId);
  return reply;
}

}  // namespace

void AddLoginRoutes(Service& service) {
  Bind(service, api::kLoginWithCustomId, [](Call& call, const api::CustomIdLogin& in) {
    return SignIn(call, "custom", "other", in.customId, "customId", in.createAccount);
  });
  Bind(service, api::kLoginWithIosDevice, [](Call& call, const api::IosDeviceLogin& in) {
    return SignIn(call, "ios", "ios", in.deviceId, "deviceId", in.createAccount);
  });
  Bind(service, api::kLoginWithAndroidDevice, [](Call& call, const api::AndroidDeviceLogin& in) {
    return SignIn(call, "android", "android", in.androidDeviceId, "androidDeviceId",
                  in.createAccount);
  });
}

}  // namespace mv::server
