// The social network of the server's own, its graph and pictures, and the game's friends list,
// on SQLite and on PostgreSQL.

#include <gtest/gtest.h>

#include <fstream>

#include "server/api/routes.h"
#include "server/api/social.h"
#include "server/secrets.h"
#include "server/storage/database.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

const std::vector<std::string> kAllPermissions{"public_profile", "email", "user_friends"};
constexpr const char* kProfileQuery = "me/?fields=email,id,name,friends{id,name,picture}";
// Make gives this to each identity, so a test can pick one again by id. At 15 bytes it lies
// between the lengths the refusal cases try, 7 and 129.
constexpr const char* kPassword = "lantern-moss-42";

std::string Path(std::string_view path) { return std::string(path); }

struct Identity {
  std::string id;
  std::string token;
};

// Make, Graph, Link and Friends speak to the server over HTTP as a client would. AddSamples and
// StoreAvatar go round it, to the database and to the storage folder, so they also show that a
// running server picks up what others put there.
class SocialNetwork : public ServerTest {
 protected:
  // A login with a name and no id makes an identity. Its token is registered as a secret, so
  // TearDown fails the test if the token turns up in the server log.
  Identity Make(const std::string& name, int ppId = 0,
                const std::vector<std::string>& permissions = kAllPermissions) {
    const Json reply = Connect().Call(
        Path(api::kSocialLogin.path),
        {{"name", name}, {"ppId", ppId}, {"permissions", permissions}, {"password", kPassword}});
    KeepSecret(reply.value("accessToken", ""));
    return {reply.value("userId", ""), reply.value("accessToken", "")};
  }
  // On 200 the answer sits under data and is unwrapped; on another expected status the whole reply
  // comes back, so that a test can read its code. The id in identity is not sent: the token alone
  // says who asks.
  Json Graph(const Identity& identity, const std::string& path, int expected = 200) {
    const Json reply =
        Connect().Call(Path(api::kSocialGraph.path),
                       {{"accessToken", identity.token}, {"path", path}}, "", expected);
    return expected == 200 ? reply["data"] : reply;
  }
  void Link(const Player& player, const Identity& identity, int expected = 200) {
    Connect().Call(Path(api::kLinkSocialAccount.path), {{"accessToken", identity.token}},
                   player.ticket, expected);
  }
  Json Friends(const Player& player) {
    return Connect().Call(Path(api::kFriendsList.path), {{"includeSocialFriends", true}},
                          player.ticket)["friends"];
  }
  // The ids are read from the lines the command prints. Lines with another start are passed over,
  // so a changed wording gives an empty list, and tests that index the result first assert its
  // size.
  std::vector<std::string> AddSamples(int count) {
    std::string said;
    EXPECT_EQ(RunServerCommand({"admin", "--database", database_->Address(), "add-sample-friends",
                                std::to_string(count)},
                               &said),
              0)
        << said;
    std::vector<std::string> ids;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
      const std::string prefix = "sample friend ";
      // The prefix is 14 characters long, so the id runs from 14 to the next space: in "sample
      // friend 57 x" the space is at 16 and substr(14, 2) gives 57. With no space after the id,
      // the rest of the line is taken.
      if (line.starts_with(prefix))
        ids.push_back(line.substr(prefix.size(), line.find(' ', 14) - 14));
    }
    return ids;
  }
  /// The path of a link that the server handed out, without its host.
  std::string Local(const std::string& url) {
    const std::size_t path = url.find("/v1/");
    EXPECT_NE(path, std::string::npos) << url;
    return url.substr(path);
  }
  void StoreAvatar(int ppId, const std::string& bytes) {
    std::filesystem::create_directories(storage_ / "avatars");
    std::ofstream(storage_ / "avatars" / ("avatar_" + std::to_string(ppId) + ".png"),
                  std::ios::binary)
        << bytes;
  }
};

TEST_P(SocialNetwork, ALoginMakesAnIdentityOnceAndPicksItAgainWithAFreshToken) {
  const Identity made = Make("Rowan Brook");
  const Json listed = Connect().Call(Path(api::kSocialIdentities.path), Json::object());
  EXPECT_EQ(listed["identities"], (Json::array({{{"id", made.id}, {"name", "Rowan Brook"}}})));

  const Json picked = Connect().Call(
      Path(api::kSocialLogin.path),
      {{"id", made.id}, {"permissions", {"public_profile"}}, {"password", kPassword}});
  const std::string token = picked["accessToken"];
  KeepSecret(token);
  EXPECT_EQ(picked["userId"], made.id);
  EXPECT_EQ(picked["name"], "Rowan Brook");
  EXPECT_NE(token, made.token);
  EXPECT_GE(token.size(), 16u);
  // Only visible ASCII, 33 to 126, so the token fits in a header or a line of text unchanged.
  // Where char is signed, bytes above 127 are negative and fail the first half.
  EXPECT_TRUE(std::ranges::all_of(token, [](char c) { return c > ' ' && c < 127; }));
  for (const std::string& row : database_->Snapshot()) {
    EXPECT_EQ(row.find(token), std::string::npos) << "a token was stored as it is";
  }
  EXPECT_EQ(Connect().Call(Path(api::kSocialIdentities.path), Json::object())["identities"].size(),
            1u);
}

TEST_P(SocialNetwork, ALoginIsRefusedWhatItCannotBe) {
  const Identity known = Make("Known");
  const std::vector<std::string> samples = AddSamples(1);
  ASSERT_EQ(samples.size(), 1u);
  const struct Case {
    const char* what;
    Json body;
    int status;
  } cases[] = {
      {"an unknown identity", {{"id", "123"}}, 404},
      {"a sample, which never acts", {{"id", samples[0]}}, 404},
      {"both an id and a name", {{"id", known.id}, {"name", "Other"}}, 400},
      {"neither", Json::object(), 400},
      {"an unknown permission", {{"name", "New"}, {"permissions", {"publish_actions"}}}, 400},
      {"an empty name", {{"name", ""}}, 400},
      {"a name with a line break", {{"name", "Two\nLines"}}, 400},
      {"a new identity without a password", {{"name", "New"}, {"password", ""}}, 400},
      {"a password of seven characters", {{"name", "New"}, {"password", "sevench"}}, 400},
      // Eight bytes, but four characters.
      {"a password of four two-byte letters",
       {{"name", "New"}, {"password", "\u00e4\u00f6\u00fc\u00df"}},
       400},
      {"a password longer than 128 bytes",
       {{"name", "New"}, {"password", std::string(129, 'p')}},
       400},
  };
  for (const Case& c : cases) {
    Json body = c.body;
    // Defaults go in only where a case names no value of its own, so the empty, short and long
    // passwords stay as written and each refusal has a single cause.
    if (!body.contains("permissions")) body["permissions"] = Json::array();
    if (!body.contains("password")) body["password"] = kPassword;
    Connect().Call(Path(api::kSocialLogin.path), body, "", c.status);
    EXPECT_FALSE(HasFailure()) << c.what;
  }
  // Known is the one listed. The sample exists too, so the count also shows that samples are left
  // out of the list.
  EXPECT_EQ(Connect().Call(Path(api::kSocialIdentities.path), Json::object())["identities"].size(),
            1u)
      << "a refused login made no identity";
}

TEST_P(SocialNetwork, PickingAnIdentityTakesItsPasswordAndAWrongOneMakesItWait) {
  Connect().Call(Path(api::kSetClock.path), {{"time", "2031-05-01T10:00:00Z"}});
  const std::string password = "Grey cat at dusk";
  KeepSecret(password);
  const Json made = Connect().Call(
      Path(api::kSocialLogin.path),
      {{"name", "Rowan"}, {"permissions", {"public_profile"}}, {"password", password}});
  KeepSecret(made.value("accessToken", ""));
  const Identity other = Make("Ash");
  const auto pick = [&](const std::string& id, const std::string& tried, int status) {
    return Connect().Call(Path(api::kSocialLogin.path),
                          {{"id", id}, {"permissions", {"public_profile"}}, {"password", tried}},
                          "", status);
  };

  // Only the case of the first letter differs, so passwords are compared exactly.
  EXPECT_EQ(pick(made["userId"], "grey cat at dusk", 401)["code"], "WrongPassword");
  EXPECT_EQ(pick(made["userId"], password, 429)["code"], "TryAgainSoon")
      << "the next try of that identity waits, even with the right password";
  const Json ash = pick(other.id, kPassword, 200);
  KeepSecret(ash.value("accessToken", ""));
  EXPECT_EQ(ash["userId"], other.id) << "another identity does not wait";

  // Moving the clock four seconds on ends the wait without the test having to sleep.
  Connect().Call(Path(api::kSetClock.path), {{"time", "2031-05-01T10:00:04Z"}});
  const Json admitted = pick(made["userId"], password, 200);
  KeepSecret(admitted.value("accessToken", ""));
  EXPECT_EQ(admitted["userId"], made["userId"]);
  EXPECT_EQ(admitted["name"], "Rowan");
  // An empty password is a wrong one when picking, 401, though it is a malformed request, 400,
  // when making an identity. That it is not 429 shows the good login before it left no wait
  // behind.
  EXPECT_EQ(pick(made["userId"], "", 401)["code"], "WrongPassword");

  for (const std::string& row : database_->Snapshot()) {
    EXPECT_EQ(row.find(password), std::string::npos) << "a password was stored as it is";
    EXPECT_EQ(row.find(Sha256Hex(password)), std::string::npos) << "a password's quick hash";
  }
}

TEST_P(SocialNetwork, GuessesSentTogetherHaveOnePasswordCheckedForEachWait) {
  // The guesses from one address are past what it may ask for in a minute.
  RestartServer({"--test-operations", "--limit-passwords-per-address", "0",
                 "--limit-passwords-per-account", "0"});
  const Identity rowan = Make("Rowan");
  const Guesses guesses =
      GuessTogether(Server().Port(), api::kSocialLogin.path,
                    {{"id", rowan.id}, {"permissions", {"public_profile"}}}, 50);
  // At least one guess must get through, or the upper bound would hold for a server that checks
  // none. If all 50 answers arrive within one wait, waits is 1 and exactly one guess may have been
  // checked.
  EXPECT_GE(guesses.checked, 1);
  EXPECT_LE(guesses.checked, guesses.waits);
}

TEST_P(SocialNetwork, TheGraphAnswersOnlyWhatTheTokenMaySee) {
  const Identity me = Make("Mira");
  const Identity other = Make("Ash");
  // Shy lacks user_friends but still appears among the friends of others: the permission limits
  // what a token may read, not who may see its identity.
  const Identity shy = Make("Shy", 0, {"public_profile"});
  const std::vector<std::string> samples = AddSamples(1);
  ASSERT_EQ(samples.size(), 1u);

  const Json profile = Graph(me, kProfileQuery);
  EXPECT_EQ(profile["id"], me.id);
  EXPECT_EQ(profile["name"], "Mira");
  EXPECT_FALSE(profile.contains("email")) << "identities here have no address";
  std::vector<std::string> names;
  for (const Json& entry : profile["friends"]["data"]) {
    names.push_back(entry["name"]);
    EXPECT_EQ(Local(entry["picture"]["data"]["url"]),
              "/v1/social/" + entry["id"].get<std::string>() +
                  "/picture?type=square&height=128&width=128");
  }
  // Sorted by name, not by age: Shy was made before the sample yet comes after it. Mira is absent
  // from her own list.
  EXPECT_EQ(names, (std::vector<std::string>{"Ash", "Sample friend 1", "Shy"}));

  EXPECT_FALSE(Graph(shy, kProfileQuery).contains("friends")) << "no user_friends, no friends";
  EXPECT_EQ(Graph(other, "me?fields=id"), (Json{{"id", other.id}}));

  EXPECT_EQ(Graph(me, other.id + "?fields=id", 400)["code"], "InvalidArgument");
  EXPECT_EQ(Graph(me, "me/?fields=id,birthday", 400)["code"], "InvalidArgument");
  EXPECT_EQ(Graph({me.id, "not-a-token-at-all"}, "me", 401)["code"], "SocialTokenNotLive");
  Connect().Call(Path(api::kSocialLogout.path), {{"accessToken", me.token}});
  EXPECT_EQ(Graph(me, "me", 401)["code"], "SocialTokenNotLive");
}

TEST_P(SocialNetwork, FriendsAreTheOtherLinkedSocialAccountsWithTheirPictures) {
  const Player mira = NewPlayer();
  const Player ash = NewPlayer();
  const Player loner = NewPlayer();
  const Identity miraOnline = Make("Mira");
  const Identity ashOnline = Make("Ash");
  // An identity that no player has linked must not appear in the friends list, though the graph
  // would name it.
  Make("Never linked");
  Link(mira, miraOnline);
  Link(ash, ashOnline);
  const std::vector<std::string> samples = AddSamples(2);
  ASSERT_EQ(samples.size(), 2u);

  const Json friends = Friends(mira);
  ASSERT_EQ(friends.size(), 3u) << friends;
  EXPECT_EQ(friends[0]["friendPlayerId"], ash.id);
  EXPECT_EQ(friends[0]["socialId"], ashOnline.id);
  EXPECT_EQ(friends[0]["socialName"], "Ash");
  EXPECT_EQ(Local(friends[0]["pictureUrl"]),
            "/v1/social/" + ashOnline.id + "/picture?type=square&height=128&width=128");
  EXPECT_EQ(friends[1]["socialName"], "Sample friend 1");
  EXPECT_EQ(friends[2]["socialName"], "Sample friend 2");
  EXPECT_NE(friends[1]["friendPlayerId"], friends[2]["friendPlayerId"]);

  EXPECT_EQ(Friends(loner), Json::array()) << "an account without a link has no friends here";
  Link(loner, ashOnline, 409);
  const Json refused = Connect().Call(Path(api::kLinkSocialAccount.path),
                                      {{"accessToken", ashOnline.token}}, loner.ticket, 409);
  EXPECT_EQ(refused["code"], "LinkedToOtherAccount");
  EXPECT_EQ(Friends(ash)[0]["friendPlayerId"], mira.id) << "the refused link moved nothing";
}

TEST_P(SocialNetwork, APictureShowsTheLinkedAccountsAvatarElseTheIdentitysOwn) {
  // There is no avatar 7, so Lost, made with ppId 7, has to fall back to 0.
  for (int ppId : {0, 2, 5}) StoreAvatar(ppId, "avatar " + std::to_string(ppId));
  const Identity identity = Make("Pip", 2);
  const Identity lost = Make("Lost", 7);
  const std::string path =
      "/v1/social/" + identity.id + "/picture?type=square&height=128&width=128";

  EXPECT_EQ(Connect().Raw("GET", path, "").body, "avatar 2");
  const Player player = NewPlayer();
  Link(player, identity);
  // The row goes straight into the database while the server runs, so the next request must read
  // PpId anew. The value is text, '5', and takes precedence over the identity's own 2 now that the
  // link exists.
  Database::Open(database_->Address())->Write([&](Transaction& tx) {
    tx.Run(
        "INSERT INTO user_data (player_id, key, value, permission) VALUES (?1, 'PpId', '5',"
        " 'read-only')",
        {player.id});
  });
  EXPECT_EQ(Connect().Raw("GET", path, "").body, "avatar 5");
  EXPECT_EQ(Connect().Raw("GET", "/v1/social/" + lost.id + "/picture", "").body, "avatar 0")
      << "an avatar the storage lacks shows the first";

  // An unknown identity gets 404, not the first avatar; the fallback is for a missing picture of a
  // known one.
  EXPECT_EQ(Connect().Raw("GET", "/v1/social/99999/picture", "").status, 404);
  EXPECT_EQ(Connect().Raw("GET", "/v1/social/..%2F..%2Fetc/picture", "").status, 404);
}

TEST_P(SocialNetwork, SamplesAreNumberedOnFromThoseBefore) {
  const Identity me = Make("Me");
  AddSamples(2);
  AddSamples(1);
  std::vector<std::string> names;
  const Json graph = Graph(me, "me?fields=friends");
  for (const Json& entry : graph["friends"]["data"]) {
    names.push_back(entry["name"]);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Sample friend 1", "Sample friend 2", "Sample friend 3"}))
      << graph;
  EXPECT_NE(
      RunServerCommand({"admin", "--database", database_->Address(), "add-sample-friends", "0"}),
      0);
}

// The friends come 500 to a page, as many as the friends list and the gift lists take; each page
// leads to the next, and together they name every other identity once, in order.
TEST_P(SocialNetwork, TheGraphsFriendsComeInPagesThatLeadToEveryOtherIdentityOnce) {
  const Identity me = Make("Me");
  const Identity shy = Make("Shy", 0, {"public_profile"});
  std::vector<std::string> others{shy.id};
  for (int i = 0; i < 6; ++i) {
    const std::vector<std::string> samples = AddSamples(100);
    others.insert(others.end(), samples.begin(), samples.end());
  }
  ASSERT_EQ(others.size(), 601u);

  std::vector<std::string> ids, names;
  std::vector<std::size_t> pageSizes;
  // The first page is nested in the profile under friends; later ones come back as the edge
  // itself, with data and paging at the top.
  Json edge = Graph(me, kProfileQuery)["friends"];
  // Two pages are expected; the cap of four ends the loop if the next links never stop.
  for (int pages = 0; pages < 4; ++pages) {
    pageSizes.push_back(edge["data"].size());
    for (const Json& entry : edge["data"]) {
      ids.push_back(entry["id"]);
      names.push_back(entry["name"]);
      EXPECT_TRUE(entry.contains("picture")) << "each page has the fields asked";
    }
    if (!edge.contains("paging") || !edge["paging"].contains("next")) break;
    // The next link is a path the graph takes as it stands, so it goes back unchanged and still
    // carries the fields asked.
    edge = Graph(me, edge["paging"]["next"].get<std::string>());
  }
  EXPECT_EQ(pageSizes, (std::vector<std::size_t>{api::kMostFriends, 101}));
  // The pages are joined before this check, so a name out of place across the page border shows
  // too. Text order puts Sample friend 10 before Sample friend 2.
  EXPECT_TRUE(std::ranges::is_sorted(names));
  // The ids came in name order, so both lists are sorted before they are compared. Equality then
  // rules out an identity left out, one named twice, and Me itself.
  std::ranges::sort(ids);
  std::ranges::sort(others);
  EXPECT_EQ(ids, others);

  // Here the missing permission gives an empty list and status 200; in a profile the friends field
  // is left out instead.
  EXPECT_EQ(Graph(shy, "me/friends?fields=id")["data"], Json::array()) << "no user_friends";
  EXPECT_EQ(Graph(me, "me/friends?fields=id&after=99999999", 400)["code"], "InvalidArgument");
}

MISTVALE_ON_BOTH_STORAGES(SocialNetwork);

}  // namespace
}  // namespace mv::server::testing
