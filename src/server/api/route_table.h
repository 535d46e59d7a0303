// Every route that the server serves, in one table, for what must reach them all, such as the
// tests that send each one spoiled requests. `Service::Paths` names what the server serves; a
// test holds the two equal, so that a route added to the server and not here cannot go unnoticed.
#pragma once

#include <string_view>

#include "server/api/game_services.h"
#include "server/api/gifts.h"
#include "server/api/routes.h"
#include "server/api/social.h"

namespace mv::api {

/// Calls `visit(route)` with each route of the contract that takes a JSON record, the test
/// operations' included.
template <class Visit>
void ForEachRoute(Visit&& visit) {
  visit(kLoginWithCustomId);
  visit(kLoginWithIosDevice);
  visit(kLoginWithAndroidDevice);
  visit(kTitleData);
  visit(kAccountInfo);
  visit(kReadOnlyUserData);
  visit(kInventory);
  visit(kAddCurrency);
  visit(kUpdateStatistics);
  visit(kStatistics);
  visit(kWriteEvent);
  visit(kTime);
  visit(kContentLink);
  visit(kStoreReceipt);
  visit(kSetClock);
  visit(kSetAvatarUrl);
  visit(kAddGenericId);
  visit(kUpdateUserData);
  visit(kSocialIdentities);
  visit(kSocialLogin);
  visit(kSocialLogout);
  visit(kSocialGraph);
  visit(kLinkSocialAccount);
  visit(kUnlinkSocialAccount);
  visit(kLoginWithSocial);
  visit(kFriendsList);
  visit(kGameServicesPlayers);
  visit(kGameServicesSignIn);
  visit(kGameServicesAuthCode);
  visit(kGameServicesAchievements);
  visit(kGameServicesUnlock);
  visit(kLinkGameServices);
  visit(kUnlinkGameServices);
  visit(kLoginWithGameServices);
  visit(kOpenTrade);
  visit(kPlayerTrades);
}

/// The routes that carry a name or a token after their prefix (a function's route for each of
/// `kFunctions`), and the probe.
inline constexpr std::string_view kPrefixRoutes[] = {kFunctionRoutes, kFileRoutes, kSocialPictures};

/// The own account server, outside the contract: its three credential forms, its WebSocket, and
/// the commands that the WebSocket takes, which it refuses any other than.
inline constexpr std::string_view kAccountServerForms[] = {
    "/account/pre_register", "/account/check_device", "/account/register"};
inline constexpr std::string_view kAccountServerChannel = "/ws";
inline constexpr std::string_view kAccountServerCommands[] = {
    "login",       "my_profile",    "update_profile",
    "social_link", "social_unlink", "get_social_account_credentials",
    "sync"};

}  // namespace mv::api
