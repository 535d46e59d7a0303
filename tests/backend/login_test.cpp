/*
 * Drives the login of the headless game over real HTTP and judges it by the notifications posted,
 * the preferences stored, the requests sent and the lines logged. Most cases use the fixture's own
 * game server; the one about silence points the game at addresses that give no answer. Restart
 * stands for closing and reopening the game: it empties the recorded notifications, so counts
 * after it belong to the new run alone, while the server keeps its accounts. The last test needs
 * no game and checks the version comparison by itself.
 */
#include "backend/mv_playfab_api.h"
#include "backend/online_game.h"
#include "support/local_http_server.h"

namespace mv {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Login : public OnlineGame {
 protected:
  std::vector<std::string> lines;
  // Declared after the vector it writes to, so it is destroyed first and cannot append to a dead
  // vector.
  LogListener listener{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(Login, AnAccountIsMadeOnlyFromLevelThreeAndFoundOnTheNextStart) {
  PlayerDataManager::Instance().SetPlayerLevel(2, false);
  StartUp();
  EXPECT_EQ(Count(NotificationType::PlayfabLoginError), 1);
  EXPECT_FALSE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  EXPECT_THAT(lines, ::testing::Contains(HasSubstr("account not found")));

  Restart();
  PlayerDataManager::Instance().SetPlayerLevel(3, false);
  StartUp();
  // DataOf gives -1 when nothing was posted, so a 1 proves both that the login succeeded and that
  // it made an account.
  EXPECT_EQ(DataOf(NotificationType::PlayfabLoginSuccess), 1) << "a new account";
  EXPECT_FALSE(Prefs().GetString(MVPlayfabAPI::kUserIdKey).empty());

  Restart();
  StartUp();
  EXPECT_EQ(DataOf(NotificationType::PlayfabLoginSuccess), 2) << "the same account";
  // DataOf reads only the first success; the count shows that no second one followed.
  EXPECT_EQ(Count(NotificationType::PlayfabLoginSuccess), 1);
}

TEST_F(Login, WithoutAnAnswerTheGameGoesOfflineAtElevenSecondsOnce) {
  LocalHttpServer silent;
  silent.status = 0;  // takes the request and never answers
  struct Case {
    const char* name;
    std::string url;
    // In seconds of game time; 0 means as soon as the connection fails, with no fixed moment to
    // check.
    float firstError;
  } cases[] = {
      {"a server that never answers", silent.Url().substr(0, silent.Url().size() - 1), 11},
      {"a port that refuses", "http://127.0.0.1:1", 0},
  };
  for (const Case& c : cases) {
    Restart();
    platform.settings.serverUrl = c.url;
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    MVPlayfabAPI::Instance().StartLogin(true);
    if (c.firstError > 0) {
      // In real time: the call's own limit must not end the login before its timer.
      RunInRealTime(c.firstError - 0.1f);
      EXPECT_EQ(Count(NotificationType::PlayfabLoginError), 0) << c.name;
      // The stretch before ended at 10.9 s and this one ends at 11.1 s, so the error has to fall
      // in the 12 ticks between.
      RunInRealTime(0.2f);
    } else {
      TickUntil([&] { return Has(NotificationType::PlayfabLoginError); });
    }
    EXPECT_EQ(Count(NotificationType::PlayfabLoginError), 1) << c.name;
    // Long enough for the 11 s timer to run out after a refused connection too, where a timer left
    // running would post a second error.
    RunFor(12);
    EXPECT_EQ(Count(NotificationType::PlayfabLoginError), 1) << c.name << ": posted once";
  }
}

TEST_F(Login, AReplyAfterTheTimerIsIgnored) {
  PlayerDataManager::Instance().SetPlayerLevel(5, false);
  network->holding = true;
  MVPlayfabAPI::Instance().StartLogin(true);
  RunFor(11.1f);
  // Release waits for the server's answer before handing it on, so what arrives here is a real
  // reply, just too late.
  network->Release();
  RunFor(1);
  Settle();
  EXPECT_EQ(Count(NotificationType::PlayfabLoginError), 1);
  EXPECT_EQ(Count(NotificationType::PlayfabLoginSuccess), 0);
  EXPECT_FALSE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  EXPECT_FALSE(Prefs().HasKey(MVPlayfabAPI::kUserIdKey));
}

TEST_F(Login, ARetryWhileSignedInCountsAsSuccessAndPostsNothing) {
  PlayerDataManager::Instance().SetPlayerLevel(5, false);
  StartUp();
  ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  // StartUp leaves its own success in the list, which would hide what the retries post.
  posted.clear();
  std::optional<bool> outcome;
  MVPlayfabAPI::Instance().JustLogin(true);
  MVPlayfabAPI::Instance().JustLogin(true, Scene(), [&](bool signedIn) { outcome = signedIn; });
  // Tests whether the callback has run, not what it said: an outcome holding false would fail here
  // as well.
  EXPECT_FALSE(outcome) << "on a later tick";
  RunFor(1);
  EXPECT_EQ(outcome, true);
  EXPECT_TRUE(posted.empty());
}

TEST_F(Login, ALostSessionSignsInAgainSilently) {
  PlayerDataManager::Instance().SetPlayerLevel(5, false);
  StartUp();
  server.Restart();  // same database: the session is known, but the address is new
  platform.settings.serverUrl = server.Url();
  // A forged ticket reads as a session the server does not know.
  BackendClient::Instance().SignIn("forged");
  posted.clear();
  MVPlayfabAPI::Instance().AddUserVirtualCurrency("SC", 2);
  Settle();
  EXPECT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(ServerCall("/v1/inventory").at("currencies").at("SC"), 2)
      << "the grant that met the lost session goes again after the new login";
}

TEST_F(Login, NoTicketReachesALog) {
  PlayerDataManager::Instance().SetPlayerLevel(5, false);
  StartUp();
  PlayfabProfile::Instance().SyncRemoteToLocal();
  Settle();
  std::string ticket;
  for (const HttpRequest& request : network->sent) {
    for (const auto& [name, value] : request.headers) {
      if (name == "Authorization") ticket = value.substr(std::string("Bearer ").size());
    }
  }
  // An empty ticket is a substring of every line and a very short one could match by chance, so
  // the searches below need one of real length.
  ASSERT_GE(ticket.size(), 16u);
  EXPECT_THAT(lines, ::testing::Each(Not(HasSubstr(ticket))));
  EXPECT_THAT(server.Log(), Not(HasSubstr(ticket)));
}

TEST_F(Login, ADeviceLoginSaysWhichSystemAndMachineItComesFrom) {
  platform.device.operatingSystem = "Debian GNU/Linux 12 (bookworm)";
  const struct {
    const char* platform;
    std::string model;
    const char* path;
    const char* modelField;
  } cases[] = {
      {"android", "ThinkPad X1 Carbon Gen 9", "/v1/login/android-device", "androidDevice"},
      {"ios", "ThinkPad X1 Carbon Gen 9", "/v1/login/ios-device", "deviceModel"},
      {"ios", "", "/v1/login/ios-device", "deviceModel"},
  };
  for (const auto& c : cases) {
    platform.device.model = c.model;
    // An account switch has left another device's account behind.
    Prefs().SetString(MVPlayfabAPI::kLinkedDeviceIdKey, "switched-to-device");
    // The stored platform picks the login route, which lets one machine exercise both.
    Prefs().SetString(MVPlayfabAPI::kLinkedDevicePlatformKey, c.platform);
    // While signed in, JustLogin succeeds without a new login, and there would be no request to
    // inspect.
    BackendClient::Instance().SignOut();
    // Both ios cases use the same path, and the search below takes the first match, which would
    // otherwise be the earlier case's request.
    network->sent.clear();
    MVPlayfabAPI::Instance().JustLogin(true);
    Settle();
    ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn()) << c.platform;
    const auto login = std::ranges::find_if(
        network->sent, [&](const HttpRequest& request) { return request.url.ends_with(c.path); });
    ASSERT_NE(login, network->sent.end()) << c.platform;
    const api::Json body = api::Json::parse(login->body);
    EXPECT_EQ(body.value("os", ""), "Debian GNU/Linux 12 (bookworm)") << c.platform;
    if (c.model.empty()) {
      EXPECT_FALSE(body.contains(c.modelField)) << "a machine that does not say sends none";
    } else {
      EXPECT_EQ(body.value(c.modelField, ""), c.model) << c.platform;
    }
  }
}

TEST_F(Login, AVersionBelowTheLeastAllowedAsksForAnUpdate) {
  PlayerDataManager::Instance().SetPlayerLevel(5, false);
  platform.appVersion = "1.2.0";
  // The game is 1.2.0. A least version of 1.10 asks because 10 is above 2 as a number, though as
  // text it would sort lower; one that does not parse asks nobody.
  const struct {
    const char* least;
    bool asks;
  } cases[] = {{"1.2.1", true}, {"1.2.0", false}, {"1.10", true}, {"bad", false}};
  for (const auto& c : cases) {
    ASSERT_EQ(server.Admin({"set-title-data", "iOSMinVer", c.least}), 0);
    Restart();
    int asked = 0;
    // Set after Restart, because it is bound to the current scene, and before StartUp, whose login
    // raises the request.
    MVPlayfabAPI::Instance().updateRequiredPopup.Set(Scene(), [&] { ++asked; });
    StartUp();
    EXPECT_EQ(asked, c.asks ? 1 : 0) << c.least;
  }
  lines.clear();
}

TEST(VersionCompare, GoesByNumbersPartByPart) {
  const struct {
    const char* a;
    const char* b;
    // Empty when the two cannot be compared: here a version with one part or five, an empty part,
    // a letter or a sign. A missing part ranks below a zero, so 1.2 comes before 1.2.0.
    std::optional<int> order;
  } cases[] = {
      {"1.9", "1.10", -1},      {"1.2", "1.2.0", -1},       {"2.3.1", "2.3.1", 0},
      {"2.4", "2.3.1", 1},      {"1.2.3.4", "1.2.3.5", -1}, {"1", "1.0", {}},
      {"1.2.3.4.5", "1.2", {}}, {"1.x", "1.2", {}},         {"", "1.2", {}},
      {"1..2", "1.2", {}},      {"-1.2", "1.2", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " " << c.b;
}

}  // namespace
}  // namespace mv
