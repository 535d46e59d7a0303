// A game account's link to the social network: the login by the social token, the unlink that
// frees the identity for another account, and the account info that names what an account is
// reached by, on SQLite and on PostgreSQL.

#include <gtest/gtest.h>

#include "server/api/routes.h"
#include "server/api/social.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

// Makes an owned string of a route's path, which is the form the calls below pass on.
std::string Path(std::string_view path) { return std::string(path); }

// Wraps the requests these tests repeat. Each helper opens a connection of its own, so an account
// is recognised by the ticket or token sent and not by an earlier call on the same connection.
class AccountLinking : public ServerTest {
 protected:
  // Signs in to the social network itself and not to the game, so the token proves an identity
  // that no account needs to be linked to yet. Different names give the tests different
  // identities.
  std::string SocialToken(const std::string& name) {
    const Json reply = Connect().Call(Path(api::kSocialLogin.path),
                                      {{"name", name},
                                       {"password", "whiskers-at-noon"},
                                       {"permissions", {"public_profile", "user_friends"}}});
    KeepSecret(reply.value("accessToken", ""));
    return reply.value("accessToken", "");
  }
  // The body is empty, so the ticket alone decides whose information comes back.
  Json Info(const std::string& ticket) {
    return Connect().Call(Path(api::kAccountInfo.path), Json::object(), ticket);
  }
  Json SocialLogin(const std::string& token, int expected = 200) {
    const Json reply =
        Connect().Call(Path(api::kLoginWithSocial.path), {{"accessToken", token}}, "", expected);
    // Only a successful login carries a session ticket; a refused one is returned for its error
    // code.
    if (expected == 200) KeepSecret(reply.value("sessionTicket", ""));
    return reply;
  }
  void Link(const Player& player, const std::string& token, int expected = 200) {
    Connect().Call(Path(api::kLinkSocialAccount.path), {{"accessToken", token}}, player.ticket,
                   expected);
  }
};

// Tells two refusals apart: a live token without a linked account gives 404, while a token that is
// not live gives 401. Only after the link does the same token lead to an account, and it is the
// owner's.
TEST_P(AccountLinking, ASocialLoginReachesTheLinkingAccountAndNeverMakesOne) {
  const std::string token = SocialToken("Rowan");
  EXPECT_EQ(SocialLogin(token, 404)["code"], "AccountNotFound");
  EXPECT_EQ(SocialLogin("not-a-live-token-at-all", 401)["code"], "SocialTokenNotLive");

  const Player owner = NewPlayer("owner-device");
  Link(owner, token);
  const Json reply = SocialLogin(token);
  EXPECT_EQ(reply["playerId"], owner.id);
  EXPECT_FALSE(reply["newlyCreated"]);
  const Json info = Info(reply["sessionTicket"]);
  EXPECT_EQ(info["playerId"], owner.id) << "the ticket is a session of the linking account";
  EXPECT_TRUE(info["socialNetworkLinked"]);
}

TEST_P(AccountLinking, TheAccountInfoNamesTheLoginIdsOfItsOwnAccountOnly) {
  const Player desktop = NewPlayer("desk-42");
  // Made by a direct call because this account must have an Android device id and no custom id.
  // Ids that an account lacks are left out of the reply, so the test checks for the key and not
  // for an empty value.
  const Json android = Connect().Call(Path(api::kLoginWithAndroidDevice.path),
                                      {{"androidDeviceId", "droid-7"}, {"createAccount", true}});
  KeepSecret(android.value("sessionTicket", ""));

  const Json desktopInfo = Info(desktop.ticket);
  EXPECT_EQ(desktopInfo["customId"], "desk-42");
  EXPECT_FALSE(desktopInfo.contains("androidDeviceId"));
  EXPECT_FALSE(desktopInfo.contains("iosDeviceId"));
  EXPECT_FALSE(desktopInfo["socialNetworkLinked"]);
  const Json androidInfo = Info(android["sessionTicket"]);
  EXPECT_EQ(androidInfo["androidDeviceId"], "droid-7");
  EXPECT_FALSE(androidInfo.contains("customId"));
}

// While the first account holds the identity, the second is refused with 409. After the unlink the
// token reaches nobody, and it can then be linked to the second account without signing in to the
// network again.
TEST_P(AccountLinking, AnUnlinkFreesTheIdentityForAnotherAccount) {
  const Player first = NewPlayer();
  const Player second = NewPlayer();
  const std::string token = SocialToken("Ash");
  Link(first, token);
  Link(second, token, 409);

  Connect().Call(Path(api::kUnlinkSocialAccount.path), Json::object(), first.ticket);
  EXPECT_FALSE(Info(first.ticket)["socialNetworkLinked"]);
  EXPECT_EQ(SocialLogin(token, 404)["code"], "AccountNotFound");
  // Repeats the unlink when there is nothing left to remove; the request must still go through. It
  // comes before the second link, so the identity is free at this point.
  Connect().Call(Path(api::kUnlinkSocialAccount.path), Json::object(), first.ticket);

  Link(second, token);
  EXPECT_EQ(SocialLogin(token)["playerId"], second.id);
  EXPECT_TRUE(Info(second.ticket)["socialNetworkLinked"]);
  EXPECT_FALSE(Info(first.ticket)["socialNetworkLinked"]) << "a second unlink linked nothing";
}

// Parameterized tests run only once they are instantiated; this line does so for the two storages.
MISTVALE_ON_BOTH_STORAGES(AccountLinking);

}  // namespace
}  // namespace mv::server::testing
