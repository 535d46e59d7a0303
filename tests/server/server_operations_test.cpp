// Every operation of mistvale-server, on SQLite and on PostgreSQL, as the game calls it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "server/api/economy.h"
#include "server/api/routes.h"
#include "server/api/social.h"
#include "server/api/time_text.h"
#include "server/storage/database.h"
#include "server/support/server_fixture.h"
#include "support/build_paths.h"

namespace mv::server::testing {
namespace {

// A string view does not convert to std::string by itself, so the routes' paths pass through here
// before they are given to a call.
std::string Path(std::string_view path) { return std::string(path); }

/// The server's clock runs on from where a test sets it, so instants read a little later.
void ExpectSoonAfter(const Json& ms, const std::string& time) {
  // Both sides are in milliseconds. `time` has to be a valid instant, since the parse result is
  // dereferenced as it comes.
  const std::int64_t set = *api::ParseIsoUtc(time);
  EXPECT_GE(ms.get<std::int64_t>(), set) << time;
  // The window is two seconds and half open: set + 1999 passes and set + 2000 fails. Slow work
  // between setting the clock and the call being checked eats into it.
  EXPECT_LT(ms.get<std::int64_t>(), set + 2000) << time;
}

// For replies that carry the instant as text. It is parsed back to milliseconds, so both forms are
// held to the same window.
void ExpectTimeSoonAfter(const Json& text, const std::string& time) {
  ExpectSoonAfter(*api::ParseIsoUtc(text.get<std::string>()), time);
}

// The helpers read state back through the server's own calls and not from its tables, so a check
// sees the limits and refills the server applies when it answers. Each test gets its players,
// database and folders from the base fixture.
class Operations : public ServerTest {
 protected:
  // The body names no account, so the server answers for the one the ticket belongs to. Every use
  // asks again, which matters because lives change with the clock.
  Json Inventory(const Player& player) {
    return Connect().Call(Path(api::kInventory.path), Json::object(), player.ticket);
  }
  /// The inventory without the refill's countdown, which moves on by itself.
  Json Balances(const Player& player) {
    Json inventory = Inventory(player);
    inventory.erase("recharges");
    return inventory;
  }
  // Reads into an int, where a balance past 2^31 - 1 would wrap and not fail: 2^31 + 5 would come
  // out as -2147483643. The test of the largest balances relies on this to catch one that is not
  // capped.
  int Balance(const Player& player, std::string_view currency) {
    return Inventory(player)["currencies"][std::string(currency)].get<int>();
  }
  // Gives -1 for an item the inventory does not list, which keeps it apart from one listed with 0
  // uses left.
  int Uses(const Player& player, std::string_view item) {
    // Held in a local because the loop walks a reference into it. Indexing a temporary in the loop
    // header would leave that reference dangling before the first entry is read.
    const Json inventory = Inventory(player);
    for (const Json& entry : inventory["items"]) {
      if (entry["itemId"] == std::string(item)) return entry["remainingUses"].get<int>();
    }
    return -1;
  }
  // Values come back as text, whatever type they were sent as: level 10 reads as "10", and a
  // stored list has to be parsed once more.
  Json ReadOnly(const Player& player, std::vector<std::string> keys) {
    return Connect().Call(Path(api::kReadOnlyUserData.path), {{"keys", keys}},
                          player.ticket)["data"];
  }
  // Needs no ticket, but does need a server started with the test operations. The clock may also
  // be moved back, as the refill cases do when each returns to 10:00.
  void SetClock(const std::string& time) {
    Connect().Call(Path(api::kSetClock.path), {{"time", time}});
  }
  Json Statistics(const Player& player) {
    return Connect().Call(Path(api::kStatistics.path), Json::object(), player.ticket);
  }
};

// The refused login has to come first. Only then does newlyCreated on the second call prove that
// the refusal left no account behind.
TEST_P(Operations, ALoginWithoutTheCreateFlagFindsNoAccountAndOneWithItMakesItOnce) {
  const std::string path = Path(api::kLoginWithCustomId.path);
  const Json refused =
      Connect().Call(path, {{"customId", "me"}, {"createAccount", false}}, "", 404);
  EXPECT_EQ(refused["code"], "AccountNotFound");
  EXPECT_EQ(refused["message"], "account not found");

  const Json made = Connect().Call(path, {{"customId", "me"}, {"createAccount", true}});
  // Asking not to create makes this call fail unless the account was kept. It returns the same
  // player under a different ticket, so each login opens a session of its own.
  const Json again = Connect().Call(path, {{"customId", "me"}, {"createAccount", false}});
  KeepSecret(made["sessionTicket"]);
  KeepSecret(again["sessionTicket"]);
  EXPECT_TRUE(made["newlyCreated"].get<bool>());
  EXPECT_FALSE(again["newlyCreated"].get<bool>());
  EXPECT_EQ(made["playerId"], again["playerId"]);
  EXPECT_NE(made["sessionTicket"], again["sessionTicket"]);
}

TEST_P(Operations, EachLoginKindIsAnAccountOfItsOwnPlatform) {
  // One login route with the body it takes, and the platform the server should record for an
  // account made through it.
  struct Case {
    std::string_view path;
    Json body;
    std::string platform;
  };
  const Case cases[] = {
      {api::kLoginWithCustomId.path, {{"customId", "d1"}, {"createAccount", true}}, "other"},
      {api::kLoginWithIosDevice.path,
       {{"deviceId", "d1"}, {"os", "iOS 17"}, {"deviceModel", "x"}, {"createAccount", true}},
       "ios"},
      {api::kLoginWithAndroidDevice.path,
       {{"androidDeviceId", "d1"}, {"os", "Android 14"}, {"createAccount", true}},
       "android"},
  };
  std::set<std::string> ids;
  for (const Case& c : cases) {
    const Json reply = Connect().Call(Path(c.path), c.body);
    KeepSecret(reply["sessionTicket"]);
    // Built by hand from the reply, as these accounts come from three different routes and the
    // platform can only be read with each one's own ticket.
    const Player player{reply["playerId"], reply["sessionTicket"]};
    ids.insert(player.id);
    EXPECT_EQ(ReadOnly(player, {"platform"})["platform"], c.platform) << c.path;
  }
  // All three logins send "d1". Were accounts looked up by the id alone, the set would hold one
  // player and not three.
  EXPECT_EQ(ids.size(), 3u) << "the same id of another kind is another account";
}

TEST_P(Operations, ANewAccountHasTheStartingBalances) {
  const Player player = NewPlayer();
  const Json inventory = Inventory(player);
  EXPECT_EQ(inventory["currencies"]["GM"], api::kNewAccountGems);
  EXPECT_EQ(inventory["currencies"]["LF"], 5);
  EXPECT_EQ(inventory["currencies"]["GG"], 0);
  EXPECT_EQ(inventory["currencies"]["SC"], 0);
  EXPECT_EQ(inventory["recharges"]["LF"]["max"], 5);
  // Expecting 0 and not -1 means that a new inventory already lists every booster, and the play
  // count below, with no uses.
  for (std::string_view booster : api::kBoosterIds) EXPECT_EQ(Uses(player, booster), 0);
  EXPECT_EQ(Uses(player, "PC"), 0);
}

TEST_P(Operations, LivesRefillOneEveryHalfHourUpToFive) {
  SetClock("2026-03-01T10:00:00Z");
  const Player player = NewPlayer();
  // The game sends the lives it had before the play and the server takes one off, so 3 becomes 2.
  // This also starts the refill, with the next life due at about 10:30:00.
  Connect().Function(player, "SyncPlayCount", {{"playCount", 1}, {"life", 3}}, "r1");
  EXPECT_EQ(Balance(player, "LF"), 2);
  // Stops two seconds short of the half hour, since the clock runs on while the next calls are
  // made.
  SetClock("2026-03-01T10:29:58Z");
  EXPECT_EQ(Balance(player, "LF"), 2);
  EXPECT_LE(Inventory(player)["recharges"]["LF"]["secondsToRecharge"], 3);
  // Three seconds past the half hour leaves room for the time that went by between setting the
  // clock to 10:00 and spending the life.
  SetClock("2026-03-01T10:30:03Z");
  EXPECT_EQ(Balance(player, "LF"), 3);
  // Eight hours hold sixteen refills, far more than the three lives missing at the start, so this
  // shows the count stopping at five.
  SetClock("2026-03-01T18:00:00Z");
  EXPECT_EQ(Balance(player, "LF"), 5);
}

TEST_P(Operations, APushBelowFullRefillsFromWhenTheGamesNextLifeIsDueIfThatIsWithinAnInterval) {
  // Each case pushes at 10:10 and then checks the countdown, the lives at once, and the lives half
  // an hour later.
  struct Case {
    std::string name;
    /// The server heard of a life spent ten minutes before the push.
    bool spentBefore;
    // The lives as the push reports them. This call stores them as they are, unlike a play, which
    // takes one off.
    int life;
    /// From the push, in seconds; none from a game that sends none.
    std::optional<int> nextLifeIn;
    int secondsToRecharge;
    int lives;
    int livesHalfAnHourOn;
  };
  // The game's instant counts only if it lies ahead by no more than 1800 seconds. At 1500 it
  // replaces the 1200 the server had left from 10:00. At 0, three hours past or two hours ahead it
  // is ignored: the server keeps its own 1200 if a refill was running, and otherwise starts a full
  // 1800.
  const Case cases[] = {
      {"due in 20 minutes", false, 4, 1200, 1200, 4, 5},
      {"due in 25 minutes, where the server counted 20", true, 4, 1500, 1500, 4, 5},
      {"due three hours ago, by a clock behind ours", false, 2, -3 * 3600, 1800, 2, 3},
      {"due now, by a clock a little behind ours", false, 4, 0, 1800, 4, 5},
      {"due in two hours, by a clock ahead of ours", true, 4, 2 * 3600, 1200, 4, 5},
      {"left out, from full", false, 4, std::nullopt, 1800, 4, 5},
      {"left out, where the server counts its own", true, 4, std::nullopt, 1200, 4, 5},
  };
  const std::string pushAt = "2026-03-01T10:10:00Z";
  int id = 0;
  for (const Case& c : cases) {
    SetClock("2026-03-01T10:00:00Z");
    const Player player = NewPlayer();
    // A life spent at 10:00 from a full five makes the server's own refill due at 10:30, which is
    // 1200 seconds after the push.
    if (c.spentBefore) {
      Connect().Function(player, "SyncPlayCount", {{"playCount", 1}, {"life", 5}},
                         "spend" + std::to_string(++id));
    }
    SetClock(pushAt);
    Json push = {{"life", c.life}, {"starCount", 0},       {"events", "{}"},
                 {"ppId", 0},      {"profileName", "Kit"}, {"cards", "{}"},
                 {"lang", "en"},   {"unlimitedLife", "{}"}};
    // The key is left out altogether when there is no instant, as a game that does not know of it
    // would do.
    if (c.nextLifeIn) {
      push["nextLifeAt"] = *api::ParseIsoUtc(pushAt) + std::int64_t{*c.nextLifeIn} * 1000;
    }
    Connect().Function(player, "SyncLifeRemote", push, "push" + std::to_string(++id));
    const Json inventory = Inventory(player);
    // Two seconds of tolerance cover the time the clock runs on between the push and this reading.
    EXPECT_NEAR(inventory["recharges"]["LF"]["secondsToRecharge"].get<int>(), c.secondsToRecharge,
                2)
        << c.name;
    EXPECT_EQ(inventory["currencies"]["LF"], c.lives) << c.name;
    // This is 30 minutes and 5 seconds after the push, so even a full interval begun at the push
    // has just ended. From 2 lives that gives 3, because the second refill is not due until 11:10.
    SetClock("2026-03-01T10:40:05Z");
    EXPECT_EQ(Balance(player, "LF"), c.livesHalfAnHourOn) << c.name;
  }
}

// The count -999999 has to survive both ways a count can rise: a day of refills and a granted
// life. The grant is still accepted, but adding it plainly would leave -999998.
TEST_P(Operations, UnlimitedLivesAreKeptAsSentAndNeverRefill) {
  SetClock("2026-03-01T10:00:00Z");
  const Player player = NewPlayer();
  const Json push = {{"life", -999999}, {"starCount", 0},       {"events", "{}"},
                     {"ppId", 0},       {"profileName", "Kit"}, {"cards", "{}"},
                     {"lang", "en"},    {"unlimitedLife", "{}"}};
  Connect().Function(player, "SyncLifeRemote", push, "push");
  SetClock("2026-03-02T10:00:00Z");
  Connect().Call(Path(api::kAddCurrency.path),
                 {{"currency", "LF"}, {"amount", 1}, {"requestId", "add"}}, player.ticket);
  EXPECT_EQ(Balance(player, "LF"), -999999);
}

TEST_P(Operations, OnlyLivesAndStarsMayBeAddedToAndLivesStopAtFive) {
  const Player player = NewPlayer();
  // Leaves 2 lives, so that the first case, adding 4, would reach 6 and has to stop at 5.
  Connect().Function(player, "SyncPlayCount", {{"playCount", 1}, {"life", 3}}, "spend");
  struct Case {
    std::string currency;
    int amount;
    int status;
    int balance;
  };
  // The rows run in order on one player, so balances carry over: stars stay at 3 after the refused
  // 0. Going past five lives is not an error, but an amount of 0 or 101, or a currency other than
  // LF and SC, is refused and changes nothing.
  const Case cases[] = {
      {"LF", 4, 200, 5},    {"SC", 3, 200, 3},  {"SC", 0, 400, 3},
      {"GM", 10, 400, 300}, {"GG", 10, 400, 0}, {"LF", 101, 400, 5},
  };
  int id = 0;
  for (const Case& c : cases) {
    Connect().Call(Path(api::kAddCurrency.path),
                   {{"currency", c.currency},
                    {"amount", c.amount},
                    {"requestId", "add-" + std::to_string(++id)}},
                   player.ticket, c.status);
    EXPECT_EQ(Balance(player, c.currency), c.balance) << c.currency << " " << c.amount;
  }
}

TEST_P(Operations, EveryGrantOrSpendIsAppliedOnceHoweverOftenItIsSent) {
  const Player player = NewPlayer();
  // Gives MoveServerGifts something to move. With no gifts, a second run would look the same as
  // the first and prove nothing.
  RunServerCommand({"admin", "--database", database_->Address(), "grant-gifts", player.id, "25"});
  struct Case {
    std::string name;
    // The request id is fixed inside the function, so calling it twice sends the very same request
    // twice.
    std::function<Json()> send;
  };
  Client& client = Connect();
  const Case cases[] = {
      {"CachedGemSync",
       [&] {
         return client.Function(player, "CachedGemSync", {{"cachedGem", 7}}, "g");
       }},
      {"CachedUsedBoosterSync",
       [&] {
         return client.Function(
             player, "CachedUsedBoosterSync",
             {{"cachedUsedBoosters", R"({"usedBoosters":[{"ct":3,"id":"Paw"}]})"}}, "b");
       }},
      {"PlayerSpendsGem",
       [&] {
         return client.Function(player, "PlayerSpendsGem", {{"cachedGem", -60}}, "s");
       }},
      {"MoveServerGifts", [&] { return client.Function(player, "MoveServerGifts", Json(), "m"); }},
      {"SyncPlayCount",
       [&] {
         return client.Function(player, "SyncPlayCount", {{"playCount", 4}, {"life", 5}}, "p");
       }},
      {"AddCurrency",
       [&] {
         return client.Call(Path(api::kAddCurrency.path),
                            {{"currency", "SC"}, {"amount", 2}, {"requestId", "c"}}, player.ticket);
       }},
  };
  for (const Case& c : cases) {
    const Json first = c.send();
    // Taken without the countdown, because SyncPlayCount starts a refill and its remaining seconds
    // could differ between the two readings.
    const Json afterFirst = Balances(player);
    // The whole answer is compared, not just the balances. If MoveServerGifts ran again it would
    // report 0 moved, where the first answer reported 25.
    EXPECT_EQ(c.send(), first) << c.name << ": a repeat gets the first answer";
    EXPECT_EQ(Balances(player), afterFirst) << c.name << " was applied twice";
  }
  const Json inventory = Inventory(player);
  // The cases share one player, so this is the sum of one run of each: 300 + 7 - 60 + 25 = 272.
  // Any call applied twice would shift it.
  EXPECT_EQ(inventory["currencies"]["GM"], 300 + 7 - 60 + 25);
  EXPECT_EQ(inventory["currencies"]["GG"], 0);
  EXPECT_EQ(inventory["currencies"]["SC"], 2);
  EXPECT_EQ(Uses(player, "Paw"), 3);
}

TEST_P(Operations, CallsThatGrantOrSpendMustNameARequest) {
  const Player player = NewPlayer();
  // Walks the server's own table of functions, so a new one marked as granting is covered here
  // without being listed.
  for (const api::FunctionInfo& info : api::kFunctions) {
    if (!info.grants) continue;
    const Json refused = Connect().Function(player, info.name, Json::object(), std::nullopt, 400);
    EXPECT_EQ(refused["code"], "InvalidArgument") << info.name;
  }
  EXPECT_EQ(Balance(player, "GM"), 300);
}

TEST_P(Operations, AFunctionRunsAtItsOwnRevisionOrTheLatest) {
  const Player player = NewPlayer();
  const std::string path = api::FunctionPath("LevelSync");
  const Json level = {{"level", 4}};
  // LevelSync accepts revision 50, and runs the latest when none is named, but 51 is unknown to
  // it.
  Connect().Call(path, {{"revision", 50}, {"parameters", level}}, player.ticket);
  Connect().Call(path, {{"parameters", level}}, player.ticket);
  EXPECT_EQ(
      Connect().Call(path, {{"revision", 51}, {"parameters", level}}, player.ticket, 404)["code"],
      "UnknownRevision");
  // Revision 50 is known to LevelSync and still refused here, so revisions belong to each function
  // and not to the server as a whole.
  EXPECT_EQ(
      Connect().Call(
          api::FunctionPath("SyncPlayCount"),
          {{"revision", 50}, {"parameters", {{"playCount", 1}, {"life", 1}}}, {"requestId", "x"}},
          player.ticket, 404)["code"],
      "UnknownRevision");
  EXPECT_EQ(Connect().Call(api::FunctionPath("NoSuchFunction"), Json::object(), player.ticket,
                           404)["code"],
            "UnknownFunction");
}

TEST_P(Operations, TheLevelAndItsStatisticOnlyRiseButTheTestOperationLowersThem) {
  const Player player = NewPlayer();
  // Sends a list holding the one statistic. The call must succeed even when the value is lower
  // than the one kept.
  const auto statistic = [&](int value) {
    Connect().Call(Path(api::kUpdateStatistics.path),
                   {{"statistics", {{{"name", "Level"}, {"value", value}}}}}, player.ticket);
  };
  EXPECT_EQ(Connect().Function(player, "LevelSync", {{"level", 10}})["level"], 10);
  // A lower level is no error: the call succeeds and answers with the level that was kept, 10.
  EXPECT_EQ(Connect().Function(player, "LevelSync", {{"level", 5}})["level"], 10);
  EXPECT_EQ(ReadOnly(player, {"playerLevel"})["playerLevel"], "10");
  statistic(7);
  statistic(3);
  // The 3 was ignored in favour of 7. It is also not 10, so the level raised by LevelSync does not
  // feed the statistic. SetPlayerLevel below, in contrast, sets both to 2.
  EXPECT_EQ(Statistics(player)["statistics"][0]["value"], 7);
  Connect().Function(player, "SetPlayerLevel", {{"level", 2}});
  EXPECT_EQ(ReadOnly(player, {"playerLevel"})["playerLevel"], "2");
  EXPECT_EQ(Statistics(player)["statistics"][0]["value"], 2);
  Connect().Call(Path(api::kUpdateStatistics.path),
                 {{"statistics", {{{"name", "Score"}, {"value", 1}}}}}, player.ticket, 400);
}

TEST_P(Operations, TheProfilePushWritesWhatThePullReads) {
  const Player player = NewPlayer();
  // Starts the play count at 10, so that the push, which sends a difference and not a total,
  // should bring it to 12.
  Connect().Function(player, "SyncPlayCount", {{"playCount", 10}, {"life", 5}}, "p");
  Json push = {{"life", 3},
               {"playCountDifference", 2},
               {"starCount", 41},
               {"events", "{\"e\":1}"},
               {"ppId", 6},
               {"profileName", "Kit Cat"},
               {"cards", "{\"cards\":[]}"},
               {"language", "ru"},
               {"unlimitedLife", "{\"lastTick\":\"x\",\"unlimitedMinutes\":0}"}};
  Connect().Function(player, "SyncLifeRemote", push, "push1");
  const Json data = ReadOnly(
      player, {"Stars", "Events", "ProfileName", "PpId", "Cards", "Language", "UnlimitedLife"});
  // The parentheses around the expected object keep the macro from splitting it at its commas.
  // Numbers such as the stars and PpId are stored as text.
  EXPECT_EQ(data, (Json{{"Cards", "{\"cards\":[]}"},
                        {"Events", "{\"e\":1}"},
                        {"Language", "ru"},
                        {"PpId", "6"},
                        {"ProfileName", "Kit Cat"},
                        {"Stars", "41"},
                        {"UnlimitedLife", "{\"lastTick\":\"x\",\"unlimitedMinutes\":0}"}}));
  EXPECT_EQ(Balance(player, "LF"), 3);
  EXPECT_EQ(Uses(player, "PC"), 12);

  // Sends the same push again in its other shape, with the language under "lang" and no play count
  // difference. A missing difference has to leave the count at 12.
  push.erase("playCountDifference");
  push.erase("language");
  push["lang"] = "jp";
  Connect().Function(player, "SyncLifeRemote", push, "push2");
  EXPECT_EQ(ReadOnly(player, {"Language"})["Language"], "jp");
  EXPECT_EQ(Uses(player, "PC"), 12);
}

TEST_P(Operations, ASnapshotOlderThanOneAppliedFromTheSameCopyOfTheGameChangesNothing) {
  const Player player = NewPlayer();
  const auto profile = [](int stars, int life) {
    return Json{{"life", life}, {"starCount", stars},   {"events", "{}"},
                {"ppId", 0},    {"profileName", "Kit"}, {"cards", "{\"cards\":[]}"},
                {"lang", "en"}, {"unlimitedLife", "{}"}};
  };
  const auto plays = [](int playCount, int life) {
    return Json{{"playCount", playCount}, {"life", life}};
  };
  // One push, and the state the player must be in after it. The steps build on each other, so
  // their order is part of the test.
  struct Step {
    std::string name;
    std::string function;
    Json parameters;
    std::optional<Json> order;
    std::string stars;
    int lives;
    int playCount;
  };
  // A push is placed by the copy of the game that sent it and by that copy's own running number.
  // Numbers from different copies are not compared.
  const auto from = [](const char* device, int push) {
    return Json{{"device", device}, {"push", push}};
  };
  // After push 3 of copy-a, its push 2 may not touch stars or lives. A play count of 11 in push 2
  // still raises the total from 10, yet the lives stay at 4 and do not become 2. The count of 9 in
  // push 1 then leaves 11 standing. Push 1 of copy-b is applied although its number is lower than
  // 3.
  const Step steps[] = {
      {"a game that orders none is applied", "SyncLifeRemote", profile(5, 5), {}, "5", 5, 0},
      {"the first of a copy", "SyncPlayCount", plays(10, 5), from("copy-a", 1), "5", 4, 10},
      {"a newer push", "SyncLifeRemote", profile(20, 4), from("copy-a", 3), "20", 4, 10},
      {"the older resend after it", "SyncLifeRemote", profile(10, 2), from("copy-a", 2), "20", 4,
       10},
      {"an older play count still counts, but leaves the newer lives", "SyncPlayCount",
       plays(11, 3), from("copy-a", 2), "20", 4, 11},
      {"an older play count after a newer one", "SyncPlayCount", plays(9, 5), from("copy-a", 1),
       "20", 4, 11},
      {"another copy counts its own pushes", "SyncLifeRemote", profile(30, 3), from("copy-b", 1),
       "30", 3, 11},
      {"a game that orders none is older than any that does",
       "SyncLifeRemote",
       profile(1, 1),
       {},
       "30",
       3,
       11},
  };
  int id = 0;
  for (const Step& step : steps) {
    // Built by hand because the push order sits beside the parameters and not among them.
    Json body = {{"parameters", step.parameters}, {"requestId", "s" + std::to_string(++id)}};
    if (step.order) body["pushOrder"] = *step.order;
    // No other status is named, so an outdated push must be answered as a success too, even though
    // it changes nothing.
    Connect().Call(api::FunctionPath(step.function), body, player.ticket);
    EXPECT_EQ(ReadOnly(player, {"Stars"})["Stars"], step.stars) << step.name;
    EXPECT_EQ(Balance(player, "LF"), step.lives) << step.name;
    // A play count that is not listed reads as -1, so it is raised to 0 to count as no plays.
    EXPECT_EQ(std::max(0, Uses(player, "PC")), step.playCount) << step.name;
  }

  // An empty copy name, a name with path characters and a push numbered 0 are all invalid. The
  // first two carry number 4, so they are refused for the name and not for being old.
  const Json refused[] = {from("", 4), from("../copy", 4), from("copy-a", 0)};
  for (const Json& order : refused) {
    Connect().Call(api::FunctionPath("SyncLifeRemote"),
                   {{"parameters", profile(40, 1)},
                    {"pushOrder", order},
                    {"requestId", "s" + std::to_string(++id)}},
                   player.ticket, 400);
  }
  EXPECT_EQ(ReadOnly(player, {"Stars"})["Stars"], "30");
  // LevelSync takes no push order, and refuses a call that carries one instead of ignoring it.
  Connect().Call(api::FunctionPath("LevelSync"),
                 {{"parameters", {{"level", 3}}}, {"pushOrder", from("copy-a", 9)}}, player.ticket,
                 400);
}

TEST_P(Operations, SpendingALifeFromNoneLeavesNoneRatherThanUnlimitedLives) {
  const Player player = NewPlayer();
  struct Case {
    int life;
    int lives;
  };
  // The result comes from the count sent, less one, and not from the server's own: sending 1 gives
  // 0 even though 4 were left. Plain subtraction would turn 0 into -1 and -999999 into -1000000,
  // but both have to end at 0.
  const Case cases[] = {{5, 4}, {1, 0}, {0, 0}, {-999999, 0}};
  int id = 0;
  for (const Case& c : cases) {
    Connect().Function(player, "SyncPlayCount", {{"playCount", 1}, {"life", c.life}},
                       "play-" + std::to_string(++id));
    EXPECT_EQ(Balance(player, "LF"), c.lives) << "life " << c.life;
  }
}

TEST_P(Operations, BoosterAndGemDeltasClampAtNoneAndTakeOnlyTheGamesBoosters) {
  const Player player = NewPlayer();
  // Disco starts at 0, so taking 5 away must leave 0. The gems below do the same, where 300 - 500
  // stops at 0.
  const std::string cache =
      R"({"usedBoosters":[{"ct":2,"id":"HammerLevel1"},{"ct":-5,"id":"Disco"}]})";
  Connect().Function(player, "CachedUsedBoosterSync", {{"cachedUsedBoosters", cache}}, "b1");
  EXPECT_EQ(Uses(player, "HammerLevel1"), 2);
  EXPECT_EQ(Uses(player, "Disco"), 0);
  Connect().Function(player, "CachedGemSync", {{"cachedGem", -500}}, "g1");
  EXPECT_EQ(Balance(player, "GM"), 0);

  // In turn: an id that is not one of the game's boosters, a count sent as text, text that is not
  // JSON, an object without the list, a count past 10000, and two lists whose counts for one
  // booster add up to 12000 and -12000, though each entry alone is within bounds.
  const std::string refused[] = {
      R"({"usedBoosters":[{"ct":1,"id":"FullEnergy"}]})",
      R"({"usedBoosters":[{"ct":"1","id":"Paw"}]})",
      "not json",
      "{}",
      R"({"usedBoosters":[{"ct":10001,"id":"Paw"}]})",
      R"({"usedBoosters":[{"ct":6000,"id":"HammerLevel1"},{"ct":6000,"id":"HammerLevel1"}]})",
      R"({"usedBoosters":[{"ct":-6000,"id":"Disco"},{"ct":-6000,"id":"Disco"}]})",
  };
  int id = 0;
  for (const std::string& text : refused) {
    Connect().Function(player, "CachedUsedBoosterSync", {{"cachedUsedBoosters", text}},
                       "bad-" + std::to_string(++id), 400);
  }
  // A refused call applies none of its entries. Had the first 6000 been added before the sum was
  // found too large, this would read 6002.
  EXPECT_EQ(Uses(player, "HammerLevel1"), 2);

  const std::string split = R"({"usedBoosters":[{"ct":4000,"id":"Paw"},{"ct":6000,"id":"Paw"}]})";
  Connect().Function(player, "CachedUsedBoosterSync", {{"cachedUsedBoosters", split}}, "b2");
  EXPECT_EQ(Uses(player, "Paw"), 10000) << "the cap is on the sum, not on listing a booster twice";
}

TEST_P(Operations, TheTowerChargesOnlyItsOwnPricesAndOnlyWhatThePlayerHas) {
  const Player player = NewPlayer();
  struct Case {
    int cachedGem;
    int status;
    Json result;
    int gems;
  };
  // The rows share one balance, starting from 300. A price the tower does not have, or a positive
  // amount, is refused with 400. A real price the player cannot pay succeeds with the result 0 and
  // takes nothing, as with 360 against 240. A paid one answers 1.
  const Case cases[] = {
      {-60, 200, 1, 240}, {-45, 400, Json(), 240}, {60, 400, Json(), 240}, {-360, 200, 0, 240},
      {-180, 200, 1, 60}, {-90, 200, 0, 60},       {-30, 200, 1, 30},
  };
  int id = 0;
  for (const Case& c : cases) {
    const Json result = Connect().Function(player, "PlayerSpendsGem", {{"cachedGem", c.cachedGem}},
                                           "spend-" + std::to_string(++id), c.status);
    // A refused call answers with an error body, so only successful calls have a result to
    // compare.
    if (c.status == 200) {
      EXPECT_EQ(result, c.result) << c.cachedGem;
    }
    EXPECT_EQ(Balance(player, "GM"), c.gems) << c.cachedGem;
  }
}

TEST_P(Operations, GiftedGemsMoveIntoTheBalanceOnce) {
  const Player player = NewPlayer();
  std::string said;
  // The command's output is kept so that a failure shows what it said. The test stops here if the
  // gift was not granted, as the later checks depend on it.
  ASSERT_EQ(
      RunServerCommand(
          {"admin", "--database", database_->Address(), "grant-gifts", player.id, "25"}, &said),
      0)
      << said;
  EXPECT_EQ(Balance(player, "GG"), 25);
  EXPECT_EQ(Connect().Function(player, "MoveServerGifts", Json(), "m1"),
            (Json{{"moved", 25}, {"gems", 325}}));
  // The new request id matters: this is a second real run and not a repeat of the first answer, so
  // the 0 shows that the gifts themselves are gone.
  EXPECT_EQ(Connect().Function(player, "MoveServerGifts", Json(), "m2"),
            (Json{{"moved", 0}, {"gems", 325}}));
  EXPECT_NE(RunServerCommand(
                {"admin", "--database", database_->Address(), "grant-gifts", "NOSUCHPLAYER", "5"}),
            0);
}

TEST_P(Operations, NoBalancePassesItsMostAndNoneReadsNegative) {
  constexpr std::int64_t kMost = api::kMostBalance;
  // Balances that no request could reach by itself, stored outright.
  const auto store = [&](const Player& player, std::string_view currency, std::int64_t balance) {
    Database::Open(database_->Address())->Write([&](Transaction& tx) {
      tx.Run("UPDATE currencies SET balance = ?1 WHERE player_id = ?2 AND code = ?3",
             {balance, player.id, std::string(currency)});
    });
  };
  const auto grantGifts = [&](const Player& player, std::int64_t gems) {
    return RunServerCommand({"admin", "--database", database_->Address(), "grant-gifts", player.id,
                             std::to_string(gems)});
  };

  // Each part uses its own player, so a balance stored for one cannot affect the next.
  const Player stored = NewPlayer();
  // The reading has to come back as the most, although the stored number is larger. The cap
  // therefore also holds when a balance is read, not only when it is changed.
  store(stored, "GM", (std::int64_t{1} << 31) + 5);
  EXPECT_EQ(Balance(stored, "GM"), kMost) << "a balance stored past 32 bits";

  const Player cached = NewPlayer();
  store(cached, "GM", kMost - 10);
  // Cached gems are clamped: there was room for 10 of the 1000, and the call still succeeds with
  // the most as its balance.
  EXPECT_EQ(Connect().Function(cached, "CachedGemSync", {{"cachedGem", 1000}}, "c1")["balance"],
            kMost);
  EXPECT_EQ(Balance(cached, "GM"), kMost);

  const Player stars = NewPlayer();
  store(stars, "SC", kMost - 1);
  // Adding currency is stricter than syncing gems. One below the most plus 2 would pass it by one,
  // so the call is refused and not even the 1 that fits is added.
  Connect().Call(Path(api::kAddCurrency.path),
                 {{"currency", "SC"}, {"amount", 2}, {"requestId", "s1"}}, stars.ticket, 400);
  EXPECT_EQ(Balance(stars, "SC"), kMost - 1);

  const Player gifted = NewPlayer();
  EXPECT_NE(grantGifts(gifted, kMost + 1), 0) << "gifts past the most";
  EXPECT_EQ(Balance(gifted, "GG"), 0);
  ASSERT_EQ(grantGifts(gifted, 500), 0);
  // Leaves room for 200 of the 500 gifted gems, so 200 move and 300 remain as gifts.
  store(gifted, "GM", kMost - 200);
  EXPECT_EQ(Connect().Function(gifted, "MoveServerGifts", Json(), "g1"),
            (Json{{"moved", 200}, {"gems", kMost}}));
  EXPECT_EQ(Balance(gifted, "GG"), 300) << "what did not fit stays a gift";
}

TEST_P(Operations, CustomStringsAreKeptEscapedForTheGameToRead) {
  const Player player = NewPlayer();
  const Json table = Connect().Function(player, "GetCustomStringDatas", Json::object());
  // The table has 25 entries before anything is written, so the indexes run from 0 to 24 and 25 is
  // refused at the end of the test.
  ASSERT_EQ(table["customString"].size(), 25u);
  EXPECT_EQ(table["customString"][24]["p"], "0");
  Connect().Function(player, "UpdateCustomStringDatas", {{"paramIndex", 0}, {"paramValue", "1"}});
  const std::string stored = ReadOnly(player, {"customStringDatas"})["customStringDatas"];
  // Compares the percent-encoded text as stored. The beginning is enough, since the changed entry,
  // index 0, comes first.
  EXPECT_TRUE(stored.starts_with("%7B%22customString%22%3A%5B%7B%22p%22%3A%221%22%7D")) << stored;
  Connect().Function(player, "UpdateCustomStringDatas", {{"paramIndex", 25}, {"paramValue", "1"}},
                     std::nullopt, 400);
}

TEST_P(Operations, DailyGiftActionsReachTheFriendsLists) {
  // Lives go between friends, the accounts that link an identity of the social network.
  const auto linked = [&](const std::string& name) {
    const Player player = NewPlayer();
    const Json login = Connect().Call(Path(api::kSocialLogin.path),
                                      {{"name", name},
                                       {"password", "whiskers-at-noon"},
                                       {"ppId", 0},
                                       {"permissions", {"public_profile", "user_friends"}}});
    KeepSecret(login["accessToken"]);
    Connect().Call(Path(api::kLinkSocialAccount.path), {{"accessToken", login["accessToken"]}},
                   player.ticket);
    return player;
  };
  const Player me = linked("Me");
  const Player friendOne = linked("Friend one");
  // The sender's own five lists as the game would hold them. They are sent whole with every
  // action.
  const Json lists = {{"giftSenders", Json::array()},
                      {"giftAskers", Json::array()},
                      {"alreadySent", {friendOne.id}},
                      {"alreadyRequested", Json::array()},
                      {"alreadyRedeemed", Json::array()}};
  const auto act = [&](const std::string& action, Json list, int status = 200) {
    Connect().Function(me, "DailyGiftAction",
                       {{"DailyLists", lists}, {"action", action}, {"list", list}}, std::nullopt,
                       status);
  };
  act("send", {friendOne.id});
  // Sent a second time on purpose: the friend's list must still name the sender once.
  act("send", {friendOne.id});
  act("request", {friendOne.id});
  // The lists are stored as JSON inside a text value, so they need parsing again. They belong to
  // the friend and are read with the friend's ticket.
  const Json theirs =
      Json::parse(ReadOnly(friendOne, {"dailyGiftLists"})["dailyGiftLists"].get<std::string>());
  EXPECT_EQ(theirs["giftSenders"], Json::array({me.id}));
  EXPECT_EQ(theirs["giftAskers"], Json::array({me.id}));
  // The caller's lists are kept exactly as sent. The server adds nothing to them for the action,
  // and changes only the friend's.
  EXPECT_EQ(Json::parse(ReadOnly(me, {"dailyGiftLists"})["dailyGiftLists"].get<std::string>()),
            lists);
  // An account that does not exist, the caller itself, and an action the server does not know are
  // all refused.
  act("send", {"NOSUCHPLAYER"}, 400);
  act("send", {me.id}, 400);
  act("poke", Json(), 400);
}

TEST_P(Operations, TheDailyGiftAndTheTowerKeepTheirInstantsOnTheServersClock) {
  SetClock("2026-03-01T23:59:00Z");
  const Player player = NewPlayer();
  const Json never = Connect().Function(player, "GetDailyGiftTime");
  // 0 stands for never claimed.
  EXPECT_EQ(never["lastTime"], 0);
  EXPECT_EQ(never["streakStartsAt"], 0);
  ExpectTimeSoonAfter(never["serverTime"], "2026-03-01T23:59:00Z");
  Connect().Function(player, "SetDailyGiftClaimTime");
  // Only about eight hours later, but on the next day. The claim moves lastTime while the streak
  // keeps its first instant.
  SetClock("2026-03-02T08:00:00Z");
  Connect().Function(player, "SetDailyGiftClaimTime");
  const Json gift = Connect().Function(player, "GetDailyGiftTime");
  ExpectSoonAfter(gift["lastTime"], "2026-03-02T08:00:00Z");
  ExpectSoonAfter(gift["streakStartsAt"], "2026-03-01T23:59:00Z");
  // Two days after the last claim, with none on 3 March, so the streak starts over at this claim.
  SetClock("2026-03-04T08:00:00Z");
  Connect().Function(player, "SetDailyGiftClaimTime");
  ExpectSoonAfter(Connect().Function(player, "GetDailyGiftTime")["streakStartsAt"],
                  "2026-03-04T08:00:00Z");

  EXPECT_EQ(Connect().Function(player, "GetFortuneTowerTime")["lastFortuneTowerEntryWithAds"], 0);
  // The clock still stands just after 08:00 on 4 March. The entry and the play-on are recorded an
  // hour apart to show that writing one leaves the other alone.
  Connect().Function(player, "SetFortuneTowerAdsTime");
  SetClock("2026-03-04T09:00:00Z");
  Connect().Function(player, "SetFortuneTowerPlayOnTime");
  const Json tower = Connect().Function(player, "GetFortuneTowerTime");
  ExpectSoonAfter(tower["lastFortuneTowerEntryWithAds"], "2026-03-04T08:00:00Z");
  ExpectSoonAfter(tower["lastFortuneTowerPlayOnWithAds"], "2026-03-04T09:00:00Z");
  ExpectTimeSoonAfter(tower["serverTime"], "2026-03-04T09:00:00Z");
  ExpectTimeSoonAfter(Connect().Call(Path(api::kTime.path), Json::object(), player.ticket)["time"],
                      "2026-03-04T09:00:00Z");
}

TEST_P(Operations, TitleDataIsWhatTheAdministratorSet) {
  const Player player = NewPlayer();
  ASSERT_EQ(RunServerCommand({"admin", "--database", database_->Address(), "set-title-data",
                              "iOSMinVer", "2.4"}),
            0);
  RunServerCommand({"admin", "--database", database_->Address(), "set-title-data", "limitedOffers",
                    R"({"catDay":1,"halloween":0,"blackFriday":0})"});
  const std::string path = Path(api::kTitleData.path);
  // AndroidMinVer was never set, and it is left out of the answer instead of coming back null or
  // empty.
  EXPECT_EQ(Connect().Call(path, {{"keys", {"iOSMinVer", "AndroidMinVer"}}}, player.ticket),
            (Json{{"data", {{"iOSMinVer", "2.4"}}}}));
  // Naming no keys returns everything that is set, here the two values written above.
  EXPECT_EQ(Connect().Call(path, Json::object(), player.ticket)["data"].size(), 2u);
}

TEST_P(Operations, AccountInfoEventsAndTheLinkedDevice) {
  const Player player = NewPlayer();
  const Json info = Connect().Call(Path(api::kAccountInfo.path), Json::object(), player.ticket);
  EXPECT_EQ(info["playerId"], player.id);
  EXPECT_FALSE(info["socialNetworkLinked"].get<bool>());
  const Json logged = Connect().Call(
      Path(api::kWriteEvent.path),
      {{"eventName", "levelLog"}, {"body", {{"result", "won"}, {"used_boosters", Json::array()}}}},
      player.ticket);
  EXPECT_EQ(logged["eventId"].get<std::string>().size(), 24u);
  // The space in the name is what gets this event refused.
  Connect().Call(Path(api::kWriteEvent.path),
                 {{"eventName", "level log"}, {"body", Json::object()}}, player.ticket, 400);
  // Replaces the platform recorded for the account. A platform the server does not know is refused
  // below.
  Connect().Function(player, "UpdateLinkedDevice", {{"platform", "ios"}});
  EXPECT_EQ(ReadOnly(player, {"platform"})["platform"], "ios");
  Connect().Function(player, "UpdateLinkedDevice", {{"platform", "windows"}}, std::nullopt, 400);
}

TEST_P(Operations, ASessionActsOnlyOnItsOwnAccountAndLastsUntilItExpires) {
  SetClock("2026-03-01T10:00:00Z");
  const Player me = NewPlayer();
  const Player other = NewPlayer();
  const std::string path = Path(api::kInventory.path);
  // Naming an account in the body is allowed only if it is the ticket's own, as the next call
  // shows.
  EXPECT_EQ(Connect().Call(path, {{"playerId", other.id}}, me.ticket, 403)["code"], "OtherAccount");
  Connect().Call(path, {{"playerId", me.id}}, me.ticket);
  EXPECT_EQ(Connect().Call(path, Json::object(), "", 401)["code"], "NotSignedIn");
  // A ticket that belongs to no session gets the same answer as no ticket at all.
  EXPECT_EQ(Connect().Call(path, Json::object(), std::string(64, 'a'), 401)["code"], "NotSignedIn");
  // One minute before the seven days are up the session still works. Using it does not prolong it,
  // as it has expired just over a minute later.
  SetClock("2026-03-08T09:59:00Z");
  Connect().Call(path, Json::object(), me.ticket);
  SetClock("2026-03-08T10:00:01Z");
  EXPECT_EQ(Connect().Call(path, Json::object(), me.ticket, 401)["message"], "the session expired");
}

TEST_P(Operations, ContentLinksServeFilesOfTheStorageFolderForTenMinutes) {
  SetClock("2026-03-01T10:00:00Z");
  std::filesystem::create_directories(storage_ / "bundles");
  std::ofstream(storage_ / "bundles" / "pack-1.bundle") << "bundle bytes";
  // The file really exists beside the storage folder, so when a key pointing to it is not found,
  // that is because of where it lies and not because it is missing.
  std::ofstream(folder_->path / "secret.txt") << "not content";
  // The link itself lies inside the storage folder but leads out of it, so checking the key's text
  // alone would not be enough to refuse it.
  std::filesystem::create_symlink(folder_->path / "secret.txt", storage_ / "leak.txt");
  const Player player = NewPlayer();
  const std::string path = Path(api::kContentLink.path);

  const Json link =
      Connect().Call(path, {{"key", "bundles/pack-1.bundle"}, {"throughCdn", true}}, player.ticket);
  const std::string url = link["url"];
  const std::string prefix = "http://127.0.0.1:" + std::to_string(Server().Port());
  ASSERT_TRUE(url.starts_with(prefix + std::string(api::kFileRoutes))) << url;
  KeepSecret(url.substr(url.rfind('/') + 1));
  // The link without its scheme, host and port, which is the form a raw request takes.
  const std::string file = url.substr(prefix.size());
  EXPECT_EQ(Connect().Raw("GET", file, "").body, "bundle bytes");
  // One added letter makes the link unknown. That is 404, while a link past its time gives 410 at
  // the end of the test.
  EXPECT_EQ(Connect().Raw("GET", file + "x", "").status, 404);

  // Keys that climb out of the folder, are absolute, follow the symbolic link, name a folder, are
  // empty, hold a doubled slash or look like a URL. They all get the same answer as a file that is
  // missing.
  for (const std::string key :
       {"../secret.txt", "/etc/passwd", "bundles/../../secret.txt", "leak.txt", "bundles", "",
        "bundles//pack-1.bundle", "http://bundles/pack-1.bundle", "missing.bundle"}) {
    EXPECT_EQ(Connect().Call(path, {{"key", key}}, player.ticket, 404)["code"], "ContentNotFound")
        << key;
  }
  // One second past the ten minutes, to allow for the time between setting the clock and making
  // the link.
  SetClock("2026-03-01T10:10:01Z");
  EXPECT_EQ(Connect().Raw("GET", file, "").status, 410);
}

TEST_P(Operations, TheProbeAnswersHeadWithNoContent) {
  // DELETE on the same path gives 405 and not 404: the route exists, only the method is wrong.
  EXPECT_EQ(Connect().Raw("HEAD", std::string(api::kProbe), "").status, 204);
  EXPECT_EQ(Connect().Raw("DELETE", std::string(api::kProbe), "").status, 405);
}

TEST_P(Operations, TestOperationsExistOnlyOnAServerStartedWithThem) {
  // Adds a second server, without the test operations, next to the fixture's own. Connect(1)
  // reaches this one and Connect() still reaches the first.
  StartServer({});
  Client& plain = Connect(1);
  const Json reply = plain.Call(std::string(api::kLoginWithCustomId.path),
                                {{"customId", "plain"}, {"createAccount", true}});
  KeepSecret(reply["sessionTicket"]);
  const Player player{reply["playerId"], reply["sessionTicket"]};
  // A test route is unknown as a route, while a test function is unknown as a function, because
  // the path for calling functions exists on every server.
  EXPECT_EQ(
      plain.Call(Path(api::kSetClock.path), {{"time", "2026-01-01T00:00:00Z"}}, "", 404)["code"],
      "UnknownRoute");
  EXPECT_EQ(plain.Function(player, "SetPlayerLevel", {{"level", 1}}, std::nullopt, 404)["code"],
            "UnknownFunction");
  // The player was made on the plain server, and its ticket works on the other, so accounts and
  // sessions are shared between the two. The same call succeeds here.
  Connect().Function(player, "SetPlayerLevel", {{"level", 3}});
}

TEST_P(Operations, TheDevelopersTestFunctionsSetTheInventory) {
  const Player player = NewPlayer();
  Connect().Function(player, "grantItemsToUser",
                     {{"boosterId", {"HammerLevel3", "HammerLevel1", "HammerLevel2"}}}, "t1");
  // Listing a booster twice grants it twice.
  Connect().Function(player, "GiveItemsToUser", {{"boosterId", {"Paw", "Paw"}}}, "t2");
  EXPECT_EQ(Uses(player, "Paw"), 2);
  Connect().Function(player, "ClearInventorySync", Json(), "t3");
  // Clearing leaves the boosters listed with 0 uses; removing them would read as -1.
  EXPECT_EQ(Uses(player, "HammerLevel3"), 0);
  Connect().Function(player, "GiveItemsSync", {{"boosterId", {"Disco"}}}, "t4");
  // Sets counts instead of adding to them. Disco had 1 from the call before, so adding would give
  // 5 and not 4.
  Connect().Function(player, "SyncItemCounts",
                     {{"nameArr", {"Disco", "Triple"}}, {"countArr", {4, 2}}}, "t5");
  EXPECT_EQ(Uses(player, "Disco"), 4);
  EXPECT_EQ(Uses(player, "Triple"), 2);
  // Also sets outright: adding to the 300 a new account has would give 377.
  Connect().Function(player, "GemSync", {{"gem", 77}}, "t6");
  EXPECT_EQ(Balance(player, "GM"), 77);
  Connect().Function(player, "CardsDataSync", {{"dataString", R"({"cards":[]})"}});
  EXPECT_EQ(ReadOnly(player, {"cards"})["cards"], R"({"cards":[]})");
  Connect().Call(Path(api::kUpdateUserData.path),
                 {{"data", {{"CustomServerUID", "u-1"}}}, {"permission", "public"}}, player.ticket);
  Connect().Function(player, "LevelSync", {{"level", 3}});
  // The game may write its own keys, but not playerLevel, which it can otherwise only read.
  // LevelSync has just stored that key, so there is a real value to protect.
  Connect().Call(Path(api::kUpdateUserData.path), {{"data", {{"playerLevel", "99"}}}},
                 player.ticket, 400);
  Connect().Call(Path(api::kSetAvatarUrl.path), {{"url", "u-1"}}, player.ticket);
  Connect().Call(Path(api::kAddGenericId.path), {{"serviceName", "reZazaza"}, {"userId", "u-1"}},
                 player.ticket);
}

// Runs every TEST_P of the fixture on each storage. Without it GoogleTest would have no parameters
// to run them with. A new test that uses the fixture is picked up by itself.
MISTVALE_ON_BOTH_STORAGES(Operations);

// Needs no server. It holds the server's constants against the game's own table, so changing the
// one without the other fails here.
TEST(NewAccount, StartsWithTheGemsAndBoostersOfTheGamesNewPlayer) {
  std::ifstream file(std::filesystem::path(ContentSourceFolder()) / "tables" / "PlayerData.json");
  // The last two arguments make the parser throw on bad input and skip comments, which plain JSON
  // does not allow. A file that cannot be read therefore fails the test instead of giving an empty
  // record.
  const Json record = Json::parse(file, nullptr, true, true);
  EXPECT_EQ(record["gemCount"], api::kNewAccountGems);
  for (const Json& booster : record["boosterItems"]) {
    EXPECT_EQ(booster["count"], api::kNewAccountBoosters);
  }
}

}  // namespace
}  // namespace mv::server::testing
