// The game services' sign-in, single-use auth codes, the link of their identity to a game account,
// the login by code, and achievements, on SQLite and on PostgreSQL.

#include "server/api/game_services.h"

#include <gtest/gtest.h>

#include "server/api/routes.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

// Copies a route's path, held as a view, into an owning string, the form in which each call below
// passes it.
std::string Path(std::string_view path) { return std::string(path); }

// What one sign-in yields. The id belongs to the identity and is the same at each sign-in, while
// the token belongs to this sign-in alone. Both are empty if the reply lacks them.
struct Signed {
  std::string id;
  std::string token;
};

class GameServices : public ServerTest {
 protected:
  // The body decides what happens: a name makes a new identity, an id picks one that exists. It is
  // taken by value so that a password can be added. Tests that expect a refusal call the route
  // themselves, since this helper takes no expected status.
  Signed SignIn(Json body) {
    // One password serves all identities made here, so a later sign-in by id matches without
    // naming it. A password already in the body is left as it is.
    if (!body.contains("password")) body["password"] = "whiskers-at-noon";
    const Json reply = Connect().Call(Path(api::kGameServicesSignIn.path), body);
    KeepSecret(reply.value("signInToken", ""));
    return {reply.value("playerId", ""), reply.value("signInToken", "")};
  }
  // Gets a fresh code from a live sign-in. Each Link or LogIn needs its own, because a code is
  // spent even when the call that carries it is refused.
  std::string Code(const Signed& who) {
    const std::string code = Connect().Call(Path(api::kGameServicesAuthCode.path),
                                            {{"signInToken", who.token}})["serverAuthCode"];
    KeepSecret(code);
    return code;
  }
  void Link(const Player& player, const std::string& code, int expected = 200) {
    Connect().Call(Path(api::kLinkGameServices.path), {{"serverAuthCode", code}}, player.ticket,
                   expected);
  }
  // Sends no session ticket: the code alone must tell the server which account to open.
  Json LogIn(const std::string& code, int expected = 200) {
    return Connect().Call(Path(api::kLoginWithGameServices.path), {{"serverAuthCode", code}}, "",
                          expected);
  }
  // Asks the account itself whether it is linked, so a test does not rest on the answer to the
  // link call.
  bool Linked(const Player& player) {
    return Connect().Call(Path(api::kAccountInfo.path), Json::object(),
                          player.ticket)["androidGameServicesLinked"];
  }
  Json Unlock(const Signed& who, const std::string& id, int expected = 200) {
    return Connect().Call(Path(api::kGameServicesUnlock.path),
                          {{"signInToken", who.token}, {"id", id}}, "", expected);
  }
  // The reply holds an entry for each achievement, completed or not, hence the check of its size.
  // Only the completed ids are returned, in the reply's order.
  std::vector<std::string> Unlocked(const Signed& who) {
    std::vector<std::string> ids;
    const Json reply =
        Connect().Call(Path(api::kGameServicesAchievements.path), {{"signInToken", who.token}});
    EXPECT_EQ(reply["achievements"].size(), std::size(api::kAchievements));
    for (const Json& entry : reply["achievements"]) {
      if (entry["completed"]) ids.push_back(entry["id"]);
    }
    return ids;
  }
};

TEST_P(GameServices, TwoCopiesThatPickOneIdentityShareItsAchievements) {
  const Signed made = SignIn({{"name", "Mira"}});
  const Json players = Connect().Call(Path(api::kGameServicesPlayers.path), Json::object());
  // Stops the test here if the list is not exactly one long, as the next line reads its first
  // entry.
  ASSERT_EQ(players["players"].size(), 1u) << players;
  EXPECT_EQ(players["players"][0]["name"], "Mira");
  const Signed picked = SignIn({{"id", made.id}});
  EXPECT_EQ(picked.id, made.id);
  EXPECT_NE(picked.token, made.token);

  // The first unlock is new. The second, through the other token, still answers 200 but reports
  // nothing new, which shows that progress is kept by identity and not by sign-in.
  EXPECT_TRUE(Unlock(made, "achievement_welcome_to_mist_vale")["newlyUnlocked"]);
  EXPECT_FALSE(Unlock(picked, "achievement_welcome_to_mist_vale")["newlyUnlocked"]);
  EXPECT_EQ(Unlocked(picked), std::vector<std::string>{"achievement_welcome_to_mist_vale"});
  EXPECT_TRUE(Unlocked(SignIn({{"name", "Ash"}})).empty());
}

TEST_P(GameServices, WhatASignInOrAnUnlockCannotBeIsRefused) {
  const Signed mira = SignIn({{"name", "Mira"}});
  const std::string password = "whiskers-at-noon";
  // In turn: nothing at all, an id together with a name, a name with a leading blank, a name of 41
  // letters, and a password of seven characters. They are sent directly because SignIn would fill
  // in a missing password.
  for (const Json& body :
       {Json::object(), Json{{"id", mira.id}, {"name", "Both"}, {"password", password}},
        Json{{"name", " padded"}, {"password", password}},
        Json{{"name", std::string(41, 'a')}, {"password", password}},
        Json{{"name", "Short"}, {"password", "seven77"}}}) {
    Connect().Call(Path(api::kGameServicesSignIn.path), body, "", 400);
  }
  Connect().Call(Path(api::kGameServicesSignIn.path), {{"id", "g-unknown"}, {"password", password}},
                 "", 404);
  // Picking an identity takes its password, and a wrong one makes it wait a moment.
  Connect().Call(Path(api::kGameServicesSignIn.path), {{"id", mira.id}, {"password", "not hers!"}},
                 "", 401);
  // The right password is refused too, because the wrong one just before it began the wait. The
  // two calls must stay next to each other, in this order.
  Connect().Call(Path(api::kGameServicesSignIn.path), {{"id", mira.id}, {"password", password}}, "",
                 429);
  Unlock(mira, "achievement_that_is_not_one", 400);
  // Unlock sends only the token, so the real id beside the false token does not help.
  Unlock({mira.id, "not-a-token"}, "achievement_hooray", 401);
  EXPECT_TRUE(Unlocked(mira).empty());
}

TEST_P(GameServices, AnAuthCodeServesOneUseAndOnlyForAFewMinutes) {
  // The clock is set by hand so that a code's age is known without waiting.
  Connect().Call(Path(api::kSetClock.path), {{"time", "2030-01-01T00:00:00Z"}});
  const Player player = NewPlayer();
  const Signed mira = SignIn({{"name", "Mira"}});
  const std::string code = Code(mira);
  Link(player, code);
  EXPECT_TRUE(Linked(player));
  EXPECT_EQ(LogIn(code, 401)["code"], "AuthCodeNotLive");

  // This code is never used before its time is up, so its refusal 301 seconds later comes from age
  // alone. A fresh code then works at that same moment, so the link itself has not aged.
  const std::string late = Code(mira);
  Connect().Call(Path(api::kSetClock.path), {{"time", "2030-01-01T00:05:01Z"}});
  LogIn(late, 401);
  EXPECT_EQ(LogIn(Code(mira))["playerId"], player.id);
  EXPECT_EQ(Log().find(code), std::string::npos);
}

TEST_P(GameServices, OneAuthCodeSentByManyLoginsAtOnceGivesOneSession) {
  const Player player = NewPlayer();
  const Signed mira = SignIn({{"name", "Mira"}});
  Link(player, Code(mira));
  // The raced code is a second one, since linking spent the first.
  const std::string code = Code(mira);
  const std::vector<HttpAnswer> answers =
      SendTogether(Server().Port(), 100, [&](HttpClient& client, int) {
        return client.Post(Path(api::kLoginWithGameServices.path),
                           Json{{"serverAuthCode", code}}.dump());
      });
  int sessions = 0;
  for (const HttpAnswer& answer : answers) {
    if (answer.status == 200) {
      ++sessions;
      KeepSecret(Json::parse(answer.body).value("sessionTicket", ""));
    } else {
      EXPECT_EQ(answer.status, 401) << answer.body;
    }
  }
  // Exactly one: none would mean the copies spoiled each other, two that the code was spent twice.
  EXPECT_EQ(sessions, 1);
}

TEST_P(GameServices, GuessesSentTogetherHaveOnePasswordCheckedForEachWait) {
  // Fifty guesses from one address are past what it may ask for in a minute.
  RestartServer({"--test-operations", "--limit-passwords-per-address", "0",
                 "--limit-passwords-per-account", "0"});
  const Signed mira = SignIn({{"name", "Mira"}});
  const Guesses guesses =
      GuessTogether(Server().Port(), api::kGameServicesSignIn.path, {{"id", mira.id}}, 50);
  // Without this lower bound, a server that checked no password at all would pass the next line.
  EXPECT_GE(guesses.checked, 1);
  EXPECT_LE(guesses.checked, guesses.waits);
}

TEST_P(GameServices, ASignInLastsSixtyDaysFromItsLastUse) {
  const auto at = [&](const char* time) {
    Connect().Call(Path(api::kSetClock.path), {{"time", time}});
  };
  const auto read = [&](const Signed& who, int expected) {
    return Connect().Call(Path(api::kGameServicesAchievements.path), {{"signInToken", who.token}},
                          "", expected);
  };
  at("2030-01-01T00:00:00Z");
  const Signed kept = SignIn({{"name", "Mira"}});
  // A second sign-in of the same identity. It is left idle to show that using one token does not
  // prolong another.
  const Signed unused = SignIn({{"id", kept.id}});
  // Day 50 for both sign-ins; only the kept one is used, by a read and an unlock.
  at("2030-02-20T00:00:00Z");
  read(kept, 200);
  Unlock(kept, "achievement_hooray");
  at("2030-04-10T00:00:00Z");
  // Asking for a code counts as a use. It comes 49 days after the last one, while the idle sign-in
  // is 99 days old. This use alone carries the kept token to June 8, 59 days on.
  Code(kept);
  EXPECT_EQ(read(unused, 401)["code"], "GameServicesSignInNotLive") << "60 days without a use";
  at("2030-06-08T00:00:00Z");
  EXPECT_EQ(Unlocked(kept), std::vector<std::string>{"achievement_hooray"})
      << "each use starts the 60 days again";
  // Sixty days and one second after the read of June 8, which was itself a use.
  at("2030-08-07T00:00:01Z");
  EXPECT_EQ(read(kept, 401)["code"], "GameServicesSignInNotLive");
  EXPECT_EQ(Unlock(kept, "achievement_loyal_player", 401)["code"], "GameServicesSignInNotLive");
  EXPECT_EQ(Connect().Call(Path(api::kGameServicesAuthCode.path), {{"signInToken", kept.token}}, "",
                           401)["code"],
            "GameServicesSignInNotLive");
}

TEST_P(GameServices, AnIdentityThatAnotherAccountHoldsIsRefusedAndLogsInToThatAccount) {
  const Player holder = NewPlayer();
  const Player other = NewPlayer();
  const Signed mira = SignIn({{"name", "Mira"}});
  Link(holder, Code(mira));
  // Linking the same identity to the same account again is accepted, not treated as a conflict.
  Link(holder, Code(mira));
  // Taken before the refused code is issued, so the comparison below also requires that issuing
  // and spending a code leave no mark in the snapshot.
  const auto before = database_->Snapshot();
  const std::string refusedCode = Code(mira);
  const Json refused = Connect().Call(Path(api::kLinkGameServices.path),
                                      {{"serverAuthCode", refusedCode}}, other.ticket, 409);
  EXPECT_EQ(refused["code"], "LinkedToOtherAccount") << refused;
  EXPECT_EQ(database_->Snapshot(), before);
  EXPECT_FALSE(Linked(other));
  EXPECT_EQ(LogIn(refusedCode, 401)["code"], "AuthCodeNotLive") << "a refused code is spent too";

  const Json login = LogIn(Code(mira));
  EXPECT_EQ(login["playerId"], holder.id);
  EXPECT_FALSE(login["newlyCreated"]);
}

TEST_P(GameServices, AnUnlinkedIdentityLogsInToNoAccountAndMakesNone) {
  const Player player = NewPlayer();
  const Signed mira = SignIn({{"name", "Mira"}});
  Link(player, Code(mira));
  Connect().Call(Path(api::kUnlinkGameServices.path), Json::object(), player.ticket);
  EXPECT_FALSE(Linked(player));
  // Unlinking with nothing linked is answered with success as well.
  Connect().Call(Path(api::kUnlinkGameServices.path), Json::object(), player.ticket);

  const auto before = database_->Snapshot();
  const std::string refusedCode = Code(mira);
  // The first try gets 404, as the code is good but its identity has no account. The second gets
  // 401, as the code is now spent.
  EXPECT_EQ(LogIn(refusedCode, 404)["code"], "AccountNotFound");
  EXPECT_EQ(database_->Snapshot(), before);
  EXPECT_EQ(LogIn(refusedCode, 401)["code"], "AuthCodeNotLive") << "a refused code is spent too";

  // Once unlinked, the identity is free for a different account to take.
  const Player next = NewPlayer();
  Link(next, Code(mira));
  EXPECT_TRUE(Linked(next));
}

TEST_P(GameServices, ALinkReplacesTheIdentityTheAccountHadBefore) {
  const Player player = NewPlayer();
  const Signed mira = SignIn({{"name", "Mira"}});
  const Signed ash = SignIn({{"name", "Ash"}});
  Link(player, Code(mira));
  Link(player, Code(ash));
  // The replaced identity no longer leads to the account, though its sign-in still lives and can
  // still get codes.
  LogIn(Code(mira), 404);
  EXPECT_EQ(LogIn(Code(ash))["playerId"], player.id);
}

MISTVALE_ON_BOTH_STORAGES(GameServices);

}  // namespace
}  // namespace mv::server::testing
