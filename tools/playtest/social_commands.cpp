// Commands for the social network and the friends on it: the answer that the sign-in's identity
// dialog gets, and friends of other copies of the game, made and moved over the wire.

#include <nlohmann/json.hpp>

#include <memory>

#include "backend/mv_playfab_api.h"
#include "backend/social/facebook_gift_manager.h"
#include "backend/social/social_network_sdk.h"
#include "platform/platform.h"
#include "playtest/script.h"
#include "server/api/routes.h"
#include "server/api/social.h"
#include "server/http/http_client.h"

namespace mv::playtest {
namespace {

using Json = nlohmann::json;

/// "social-dialog new NAME PASSWORD" answers the social sign-in's identity dialog, from now on,
/// as a player who makes the identity NAME with that password; "social-dialog close" as one who
/// closes it; "social-dialog own" puts the game's own dialog back.
void SocialDialog(Session& session, Arguments& arguments) {
  const std::string how = arguments.Next();
  session.Running();
  SocialNetworkSdk& sdk = SocialNetworkSdk::Instance();
  if (how == "own") {
    sdk.identityDialog = {};
    return;
  }
  IdentityChoice choice;
  if (how == "new") {
    choice.newName = arguments.Next();
    choice.password = arguments.Next();
    if (choice.password.size() < api::kFewestPasswordCharacters) {
      throw std::invalid_argument("the server takes no password that short");
    }
  } else if (how != "close") {
    throw std::invalid_argument("expected new NAME PASSWORD, close or own");
  }
  sdk.identityDialog = [choice](auto choose) { choose(choice, [](std::string_view) {}); };
}

/// The game's server, spoken to as another copy of the game would.
class OtherCopy {
 public:
  explicit OtherCopy(const std::string& url) {
    const std::size_t colon = url.rfind(':');
    if (!url.starts_with("http://") || colon == std::string::npos || colon < 7) {
      throw std::runtime_error("the game has no server to reach: " + url);
    }
    client_ = std::make_unique<server::HttpClient>(url.substr(7, colon - 7),
                                                   std::stoi(url.substr(colon + 1)));
  }
  Json Post(std::string_view path, const Json& body, const std::string& ticket = "") {
    const server::HttpAnswer answer = client_->Post(std::string(path), body.dump(), ticket);
    if (answer.status != 200) {
      throw std::runtime_error(
          fmt::format("{} was answered {}: {}", path, answer.status, answer.body));
    }
    return Json::parse(answer.body);
  }

 private:
  std::unique_ptr<server::HttpClient> client_;
};

/// "friend-sends NAME": a friend, the identity NAME of another copy of the game (a new account by
/// a custom id of its own, a social login and its link), sends the player a life. The player's
/// game must be signed in to the server and linked to the social network by then.
void FriendSends(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  session.Running();
  const std::string player = Prefs().GetString(MVPlayfabAPI::kUserIdKey);
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn() || player.empty()) {
    throw std::runtime_error("friend-sends needs the game signed in to its server");
  }
  static int made = 0;
  OtherCopy copy(session.platform.settings.serverUrl);
  const Json login = copy.Post(
      api::kLoginWithCustomId.path,
      {{"customId", fmt::format("friend-{}-{}", player, ++made)}, {"createAccount", true}});
  const std::string ticket = login.at("sessionTicket");
  const Json social =
      copy.Post(api::kSocialLogin.path, {{"name", name},
                                         {"password", "a-friend's-password"},
                                         {"permissions", {"public_profile", "user_friends"}}});
  copy.Post(api::kLinkSocialAccount.path, {{"accessToken", social.at("accessToken")}}, ticket);
  const Json none = Json::array();
  const Json lists = {{"giftSenders", none},
                      {"giftAskers", none},
                      {"alreadySent", none},
                      {"alreadyRequested", none},
                      {"alreadyRedeemed", none}};
  copy.Post(api::FunctionPath("DailyGiftAction"),
            {{"revision", FacebookGiftManager::kDailyGiftRevision},
             {"parameters", {{"DailyLists", lists}, {"action", "send"}, {"list", {player}}}}},
            ticket);
}

}  // namespace

std::vector<Command> SocialCommands() {
  return {{"social-dialog new NAME PASSWORD|close|own", SocialDialog},
          {"friend-sends NAME", FriendSends}};
}

}  // namespace mv::playtest
