// Every route of the server, with the records it takes and gives. All routes but the probe and
// the file links take a JSON object by POST and answer 200 with the reply record, or an error
// status with an `ErrorReply`. All but the logins, the probe and the file links need the session
// ticket of a login, in the header "Authorization: Bearer TICKET"; a request may also name its
// account as "playerId", which must then be the session's own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/api/functions.h"
#include "server/api/records.h"

namespace mv::api {

enum class Access {
  kOpen,      // no session
  kSignedIn,  // a session, and a read
  kWrites,    // a session, and a write
};

template <class Request, class Reply>
struct Route {
  using RequestType = Request;
  using ReplyType = Reply;
  std::string_view path;
  Access access = Access::kSignedIn;
  /// Exists only on a server started with its test operations.
  bool testOnly = false;
};

inline constexpr std::string_view kSessionHeader = "Authorization";
inline constexpr std::string_view kSessionScheme = "Bearer ";

/// Larger requests are refused whole, before their body is read.
inline constexpr std::size_t kMostRequestBytes = 64 * 1024;

inline constexpr Route<CustomIdLogin, LoginReply> kLoginWithCustomId{"/v1/login/custom-id",
                                                                     Access::kOpen};
inline constexpr Route<IosDeviceLogin, LoginReply> kLoginWithIosDevice{"/v1/login/ios-device",
                                                                       Access::kOpen};
inline constexpr Route<AndroidDeviceLogin, LoginReply> kLoginWithAndroidDevice{
    "/v1/login/android-device", Access::kOpen};

inline constexpr Route<KeysRequest, DataReply> kTitleData{"/v1/title-data"};
inline constexpr Route<Empty, AccountInfo> kAccountInfo{"/v1/account-info"};
inline constexpr Route<KeysRequest, DataReply> kReadOnlyUserData{"/v1/user-data/read-only"};
/// With each currency's recharge: lives refill on their own.
inline constexpr Route<Empty, Inventory> kInventory{"/v1/inventory"};
/// Lives and stars only; lives stop at their most. Carries a request id.
inline constexpr Route<AddCurrency, CurrencyBalance> kAddCurrency{"/v1/currency/add",
                                                                  Access::kWrites};
/// `Level` keeps the higher of the stored and the sent value.
inline constexpr Route<StatisticsUpdate, StatisticsReply> kUpdateStatistics{"/v1/statistics/update",
                                                                            Access::kWrites};
inline constexpr Route<Empty, StatisticsReply> kStatistics{"/v1/statistics"};
inline constexpr Route<PlayerEvent, EventReply> kWriteEvent{"/v1/events/write", Access::kWrites};
inline constexpr Route<Empty, ServerTime> kTime{"/v1/time"};
inline constexpr Route<ContentLinkRequest, ContentLink> kContentLink{"/v1/content/link",
                                                                     Access::kWrites};
/// The stand-in store's side: a receipt for a product that this account has just bought, which
/// `GrantPurchase` pays out once.
inline constexpr Route<StoreReceiptRequest, StoreReceipt> kStoreReceipt{"/v1/store/receipt",
                                                                        Access::kWrites};

/// "/v1/functions/NAME", one route for each of `kFunctions`.
inline constexpr std::string_view kFunctionRoutes = "/v1/functions/";
/// "/v1/files/TOKEN" by GET, as a content link gives it.
inline constexpr std::string_view kFileRoutes = "/v1/files/";
/// Answers HEAD and GET with 204 and no body, so the game can tell that it is online.
inline constexpr std::string_view kProbe = "/v1/probe";

inline constexpr Route<ClockSetting, ServerTime> kSetClock{"/v1/test/clock", Access::kOpen, true};
inline constexpr Route<AvatarUrl, Empty> kSetAvatarUrl{"/v1/test/avatar-url", Access::kWrites,
                                                       true};
inline constexpr Route<GenericId, Empty> kAddGenericId{"/v1/test/generic-id", Access::kWrites,
                                                       true};
inline constexpr Route<UserDataUpdate, Empty> kUpdateUserData{"/v1/test/user-data", Access::kWrites,
                                                              true};

}  // namespace mv::api

namespace mv::api {

/// "/v1/functions/LevelSync" for `LevelSync`.
std::string FunctionPath(std::string_view name);
/// The function that a path names, if it names one.
const FunctionInfo* FunctionAt(std::string_view path);

}  // namespace mv::api
