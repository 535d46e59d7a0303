// Lives between friends: the daily lists that the server keeps and the trades the friends popup
// opens, on SQLite and on PostgreSQL. Every account that asks or sends is made here.

#include <gtest/gtest.h>

#include "server/api/gifts.h"
#include "server/api/routes.h"
#include "server/api/social.h"
#include "server/storage/database.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

std::string Path(std::string_view path) { return std::string(path); }

struct Lists {
  Json giftSenders = Json::array(), giftAskers = Json::array(), alreadySent = Json::array(),
       alreadyRequested = Json::array(), alreadyRedeemed = Json::array();
  /// The day the lists were emptied on; none as in a record kept before days were.
  Json listsDay = nullptr;

  Json ToJson() const {
    Json lists = {{"giftSenders", giftSenders},
                  {"giftAskers", giftAskers},
                  {"alreadySent", alreadySent},
                  {"alreadyRequested", alreadyRequested},
                  {"alreadyRedeemed", alreadyRedeemed}};
    if (!listsDay.is_null()) lists["listsDay"] = listsDay;
    return lists;
  }
};

class LifeGifts : public ServerTest {
 protected:
  Json Act(const Player& player, const Lists& lists, const std::string& action, Json list,
           const std::optional<std::string>& requestId = std::nullopt, int status = 200) {
    return Connect().Function(player, "DailyGiftAction",
                              {{"DailyLists", lists.ToJson()}, {"action", action}, {"list", list}},
                              requestId, status);
  }
  Json Stored(const Player& player) {
    const Json data = Connect().Call(Path(api::kReadOnlyUserData.path),
                                     {{"keys", {"dailyGiftLists"}}}, player.ticket)["data"];
    if (!data.contains("dailyGiftLists")) return Lists{}.ToJson();
    Json stored = Json::parse(data["dailyGiftLists"].get<std::string>());
    if (stored.contains("listsDay") && stored["listsDay"].is_null()) stored.erase("listsDay");
    return stored;
  }
  /// A player linked to an identity of the social network, so a friend of every other such.
  Player Friend(const std::string& name) {
    const Player player = NewPlayer();
    const Json login =
        Connect().Call(Path(api::kSocialLogin.path),
                       {{"name", name},
                        {"password", "whiskers-at-noon"},
                        {"ppId", 0},
                        {"permissions", {"public_profile", "email", "user_friends"}}});
    KeepSecret(login["accessToken"]);
    Connect().Call(Path(api::kLinkSocialAccount.path), {{"accessToken", login["accessToken"]}},
                   player.ticket);
    return player;
  }
  /// Leaves `player` with `lives` on the server's count, as a level's start spends one.
  void LeaveLives(const Player& player, int lives) {
    Connect().Function(player, "SyncPlayCount", {{"playCount", ++plays_}, {"life", lives + 1}},
                       "play-" + std::to_string(plays_));
  }
  void SetClock(const std::string& time) {
    Connect().Call(Path(api::kSetClock.path), {{"time", time}});
  }
  Json OpenTrade(const Player& player, Json allowed, Json requested, int status = 200) {
    return Connect().Call(Path(api::kOpenTrade.path),
                          {{"allowedPlayerIds", allowed},
                           {"offeredItems", Json::array()},
                           {"requestedItems", requested}},
                          player.ticket, status);
  }

 private:
  int plays_ = 0;
};

TEST_P(LifeGifts, AStoredRecordKeepsTheGiftsThatArrivedMeanwhile) {
  const Player me = Friend("Me");
  const Player sender = Friend("Sender");
  const Player asker = Friend("Asker");
  Act(sender, Lists{.alreadySent = {me.id}}, "send", {me.id});
  Act(asker, Lists{.alreadyRequested = {me.id}}, "request", {me.id});

  // The game's copy is older: it has heard of neither, and names someone who never acted.
  Act(me, Lists{.giftSenders = {"SOMEONE"}, .alreadyRequested = {asker.id}}, "none", nullptr);
  const Json stored = Stored(me);
  EXPECT_EQ(stored["giftSenders"], Json::array({sender.id}));
  EXPECT_EQ(stored["giftAskers"], Json::array({asker.id}));
  EXPECT_EQ(stored["alreadyRequested"], Json::array({asker.id}))
      << "the day's lists are the game's";
}

TEST_P(LifeGifts, AcceptingTakesOnlyTheNamedSendersAndOnlyOnce) {
  const Player me = Friend("Me");
  LeaveLives(me, 0);
  std::vector<Player> senders;
  for (int i = 0; i < 3; ++i) {
    senders.push_back(Friend("Sender " + std::to_string(i)));
    Act(senders.back(), Lists{.alreadySent = {me.id}}, "send", {me.id});
  }
  ASSERT_EQ(Stored(me)["giftSenders"].size(), 3u);

  // At four lives one sender is taken; the others wait for a later accept.
  const Lists accepted{.alreadyRedeemed = {senders[0].id}};
  const Json taken = {senders[0].id};
  Act(me, accepted, "none", taken, "accept-1");
  Act(me, accepted, "none", taken, "accept-1");  // a resend after a lost reply
  EXPECT_EQ(Stored(me)["giftSenders"], Json::array({senders[1].id, senders[2].id}));
  EXPECT_EQ(Stored(me)["alreadyRedeemed"], Json::array({senders[0].id}));

  // The same life once more, under a new request id: refused, and nothing changes.
  const Json refused = Act(me, Lists{.alreadyRedeemed = {senders[0].id, senders[0].id}}, "none",
                           taken, "accept-2", 400);
  EXPECT_EQ(refused["code"], "InvalidArgument");
  EXPECT_EQ(Stored(me)["giftSenders"], Json::array({senders[1].id, senders[2].id}));
  EXPECT_EQ(Stored(me)["alreadyRedeemed"], Json::array({senders[0].id}));

  // The day's reset empties the day's lists and leaves the waiting senders.
  Act(me, Lists{}, "none", nullptr);
  EXPECT_EQ(Stored(me)["giftSenders"], Json::array({senders[1].id, senders[2].id}));
  EXPECT_EQ(Stored(me)["alreadyRedeemed"], Json::array());
}

TEST_P(LifeGifts, SendingToAskersAnswersThemAndAsksReachEachFriend) {
  const Player me = Friend("Me");
  std::vector<std::string> askers;
  for (int i = 0; i < 7; ++i) {
    const Player asker = Friend("Asker " + std::to_string(i));
    Act(asker, Lists{.alreadyRequested = {me.id}}, "request", {me.id});
    askers.push_back(asker.id);
  }
  EXPECT_EQ(Stored(me)["giftAskers"], Json(askers)) << "in the order they asked";

  const Json answered = {askers[0], askers[1]};
  Act(me, Lists{.alreadySent = answered}, "send", answered);
  EXPECT_EQ(Stored(me)["giftAskers"],
            Json(std::vector<std::string>(askers.begin() + 2, askers.end())));
  EXPECT_EQ(Stored(me)["alreadySent"], answered);
}

TEST_P(LifeGifts, AnAcceptTakesTheSendersItNamesAndLeavesThoseWhoSentSinceTheRead) {
  SetClock("2026-03-01T10:00:00Z");
  const Player me = Friend("Me");
  LeaveLives(me, 0);
  const Player early = Friend("Early");
  const Player late = Friend("Late");
  // Yesterday's accept of the same friend is still in the stored day list: the day's reset
  // never reached the server.
  Act(early, Lists{.alreadySent = {me.id}}, "send", {me.id});
  Act(me, Lists{.alreadyRedeemed = {early.id}}, "none", {early.id}, "accept-yesterday");
  SetClock("2026-03-02T10:00:00Z");
  LeaveLives(me, 0);
  Act(early, Lists{.alreadySent = {me.id}}, "send", {me.id});
  // The game reads its lists now; then a friend sends, before the game accepts.
  ASSERT_EQ(Stored(me)["giftSenders"], Json::array({early.id}));
  Act(late, Lists{.alreadySent = {me.id}}, "send", {me.id});

  Act(me, Lists{.giftSenders = Json::array(), .alreadyRedeemed = {early.id}}, "none", {early.id},
      "accept-early");
  EXPECT_EQ(Stored(me)["giftSenders"], Json::array({late.id}))
      << "the named sender is taken however the day lists stood, and the late one waits";

  const Json refused = Act(me, Lists{.alreadyRedeemed = {early.id, early.id}}, "none", {early.id},
                           "accept-again", 400);
  EXPECT_EQ(refused["code"], "InvalidArgument") << "that life was taken already";
  EXPECT_EQ(Stored(me)["giftSenders"], Json::array({late.id}));
}

TEST_P(LifeGifts, LivesAreSentToAndAskedOfFriendsOnly) {
  const Player me = Friend("Me");
  const Player pal = Friend("Pal");
  const Player stranger = NewPlayer();  // links no identity, so nobody's friend

  Act(me, Lists{.alreadySent = {pal.id, stranger.id}}, "send", {stranger.id, pal.id});
  EXPECT_EQ(Stored(pal)["giftSenders"], Json::array({me.id}));
  EXPECT_EQ(Stored(stranger), Lists{}.ToJson()) << "the stranger was passed over";

  struct Refused {
    std::string why;
    const Player* player;
    std::string action;
    Json list;
  };
  const Refused refusals[] = {
      {"asks only a stranger", &me, "request", {stranger.id}},
      {"sends only to itself", &me, "send", {me.id}},
      {"sends only to a player who is not there", &me, "send", {"NOSUCHPLAYER"}},
      {"has no friends, not being linked", &stranger, "send", {pal.id}},
      {"asks with no friends, not being linked", &stranger, "request", {pal.id}},
  };
  for (const Refused& r : refusals) {
    SCOPED_TRACE(r.why);
    const Json answer =
        Act(*r.player, Lists{.alreadyRequested = {"TOUCHED"}}, r.action, r.list, std::nullopt, 400);
    EXPECT_EQ(answer["code"], "InvalidArgument");
  }
  EXPECT_EQ(Stored(me)["alreadyRequested"], Json::array()) << "a refusal stores nothing";
  EXPECT_EQ(Stored(pal)["giftSenders"], Json::array({me.id}));
  EXPECT_EQ(Stored(pal)["giftAskers"], Json::array());
  EXPECT_EQ(Stored(stranger), Lists{}.ToJson());
}

TEST_P(LifeGifts, AnAskFromTheFriendsPopupOpensOneTradeForALifeThatOnlyThoseFriendsSee) {
  const Player me = Friend("Me");
  const Player one = Friend("One");
  const Player two = Friend("Two");
  const Player left = Friend("Left out");

  const Json trade = OpenTrade(me, {two.id, one.id, one.id}, {"Life"});
  std::vector<std::string> both{one.id, two.id};
  std::ranges::sort(both);
  EXPECT_EQ(trade["allowedPlayerIds"], Json(both));
  EXPECT_EQ(trade["requestedItems"], Json::array({"Life"}));
  EXPECT_EQ(trade["offeredItems"], Json::array());

  const auto trades = [&](const Player& player) {
    return Connect().Call(Path(api::kPlayerTrades.path), Json::object(), player.ticket);
  };
  EXPECT_EQ(trades(me)["opened"], Json::array({trade}));
  EXPECT_EQ(trades(one)["offered"], Json::array({trade}));
  EXPECT_EQ(trades(two)["offered"], Json::array({trade}));
  EXPECT_EQ(trades(left)["offered"], Json::array());

  struct Refused {
    std::string why;
    Json allowed;
    Json requested;
  };
  const Refused refusals[] = {
      {"no one", Json::array(), {"Life"}},          {"itself", {me.id}, {"Life"}},
      {"not a friend", {NewPlayer().id}, {"Life"}}, {"no item", {one.id}, Json::array()},
      {"an item not traded", {one.id}, {"GM"}},
  };
  for (const Refused& r : refusals) {
    SCOPED_TRACE(r.why);
    OpenTrade(me, r.allowed, r.requested, 400);
  }
  OpenTrade(NewPlayer(), {one.id}, {"Life"}, 400);  // not linked, so no friends
  EXPECT_EQ(trades(me)["opened"].size(), 1u) << "a refused trade opens nothing";
}

// Every row of a friends list of more than a hundred ticked: one send, one ask and one trade
// reach them all.
TEST_P(LifeGifts, ListsAsLongAsTheFriendsListAreTaken) {
  // A hundred friends made from one address are past what it may make in a minute.
  RestartServer({"--test-operations", "--limit-accounts-per-address", "0",
                 "--limit-identities-per-address", "0", "--limit-passwords-per-address", "0"});
  const Player me = Friend("Me");
  std::vector<std::string> all;
  std::vector<Player> friends;
  for (int i = 0; i < 101; ++i) {
    friends.push_back(Friend("Friend " + std::to_string(i)));
    all.push_back(friends.back().id);
  }
  const Json listed = Connect().Call(Path(api::kFriendsList.path), {{"includeSocialFriends", true}},
                                     me.ticket)["friends"];
  ASSERT_EQ(listed.size(), 101u);

  Act(me, Lists{.alreadySent = all}, "send", all);
  Act(me, Lists{.alreadySent = all, .alreadyRequested = all}, "request", all);
  for (const Player* other : {&friends.front(), &friends.back()}) {
    EXPECT_EQ(Stored(*other)["giftSenders"], Json::array({me.id}));
    EXPECT_EQ(Stored(*other)["giftAskers"], Json::array({me.id}));
  }
  EXPECT_EQ(Stored(me)["alreadyRequested"].size(), 101u);
  EXPECT_EQ(OpenTrade(me, all, {"Life"})["allowedPlayerIds"].size(), 101u);

  std::vector<std::string> tooMany(api::kMostFriends + 1, friends.front().id);
  Act(me, Lists{}, "send", tooMany, std::nullopt, 400);
}

// An accept is given a life for each sender it names, so it may name each once.
TEST_P(LifeGifts, AnAcceptThatNamesASenderTwiceIsRefused) {
  const Player me = Friend("Me");
  LeaveLives(me, 0);
  const Player sender = Friend("Sender");
  Act(sender, Lists{.alreadySent = {me.id}}, "send", {me.id});
  const Json refused = Act(me, Lists{.alreadyRedeemed = {sender.id, sender.id}}, "none",
                           {sender.id, sender.id}, "accept-twice", 400);
  EXPECT_EQ(refused["code"], "InvalidArgument");
  EXPECT_EQ(Stored(me)["giftSenders"], Json::array({sender.id})) << "nothing taken";
}

// The day lists are the account's for the day they were emptied on: an accept made yesterday and
// sent again after today's reset takes its senders and leaves today's lists alone.
TEST_P(LifeGifts, ACallForAnOlderDayLeavesTheDayListsOfTheStoredDay) {
  const Player me = Friend("Me");
  LeaveLives(me, 0);
  const Player sender = Friend("Sender");
  const Player pal = Friend("Pal");
  Act(sender, Lists{.alreadySent = {me.id}}, "send", {me.id});
  Act(me, Lists{.alreadyRequested = {pal.id}, .listsDay = "2026-12-29"}, "request", {pal.id});
  Act(me, Lists{.listsDay = "2026-12-30"}, "none", nullptr);  // today's reset
  EXPECT_EQ(Stored(me)["listsDay"], "2026-12-30");

  Act(me,
      Lists{.alreadyRequested = {pal.id}, .alreadyRedeemed = {sender.id}, .listsDay = "2026-12-29"},
      "none", {sender.id}, "accept-yesterday");
  Lists today{.listsDay = "2026-12-30"};
  EXPECT_EQ(Stored(me), today.ToJson()) << "the sender taken, today's lists still empty";

  // A record kept before days were, and a call without one, count as older than any day.
  Act(me, Lists{.alreadySent = {pal.id}}, "send", {pal.id});
  EXPECT_EQ(Stored(me)["alreadySent"], Json::array());
  EXPECT_EQ(Stored(pal)["giftSenders"], Json::array({me.id})) << "the life still goes";

  Act(me, Lists{.alreadySent = {pal.id}, .listsDay = "2026-12-30"}, "send", {pal.id});
  EXPECT_EQ(Stored(me)["alreadySent"], Json::array({pal.id})) << "the same day's are taken";

  for (const char* day : {"30.12.2026", "2026-12-3x", "2026-12-301"}) {
    SCOPED_TRACE(day);
    Act(me, Lists{.listsDay = day}, "none", nullptr, std::nullopt, 400);
  }
}

// An accept is answered with the senders that the server took: no more than the lives missing on
// its own count, refilled to the moment. The others wait for a later accept, and are not counted
// as accepted today.
TEST_P(LifeGifts, AnAcceptTakesNoMoreSendersThanTheServerCountsLivesMissing) {
  SetClock("2026-03-01T10:00:00Z");
  const Player me = Friend("Me");
  std::vector<std::string> senders;
  for (int i = 0; i < 3; ++i) {
    const Player sender = Friend("Sender " + std::to_string(i));
    Act(sender, Lists{.alreadySent = {me.id}}, "send", {me.id});
    senders.push_back(sender.id);
  }
  LeaveLives(me, 3);

  const Json all = senders;
  Json first = Act(me, Lists{.alreadyRedeemed = all}, "none", all, "accept-1");
  EXPECT_EQ(first["redeemed"], Json({senders[0], senders[1]})) << "in the order named";
  EXPECT_EQ(Act(me, Lists{.alreadyRedeemed = all}, "none", all, "accept-1"), first)
      << "a resend hears the same";
  EXPECT_EQ(Stored(me)["giftSenders"], Json({senders[2]}));
  EXPECT_EQ(Stored(me)["alreadyRedeemed"], Json({senders[0], senders[1]}));

  // An accept kept through a restart arrives an hour later: the lives have refilled meanwhile.
  SetClock("2026-03-01T11:01:00Z");
  Json late = Act(me, Lists{.alreadyRedeemed = all}, "none", {senders[2]}, "accept-2");
  EXPECT_EQ(late["redeemed"], Json::array());
  EXPECT_EQ(Stored(me)["giftSenders"], Json({senders[2]})) << "the life still waits";
  EXPECT_EQ(Stored(me)["alreadyRedeemed"], Json({senders[0], senders[1]}));
}

// Two copies of the game on one account each accept a sender while one life is missing: the
// server counts the lives its accepts gave, so the second takes nothing and its sender waits.
TEST_P(LifeGifts, TwoCopiesAcceptingTogetherTakeNoMoreSendersThanLivesAreMissing) {
  const Player me = Friend("Me");
  const Player first = Friend("First");
  const Player second = Friend("Second");
  Act(first, Lists{.alreadySent = {me.id}}, "send", {me.id});
  Act(second, Lists{.alreadySent = {me.id}}, "send", {me.id});
  LeaveLives(me, 4);

  // Both copies read both senders before either accepted.
  const Json one = Act(me, Lists{.alreadyRedeemed = {first.id}}, "none", {first.id}, "copy-a");
  const Json other = Act(me, Lists{.alreadyRedeemed = {second.id}}, "none", {second.id}, "copy-b");
  EXPECT_EQ(one["redeemed"], Json({first.id}));
  EXPECT_EQ(other["redeemed"], Json::array()) << "no life is missing any more";
  EXPECT_EQ(Stored(me)["giftSenders"], Json({second.id}));
  EXPECT_EQ(
      Connect().Call(Path(api::kInventory.path), Json::object(), me.ticket)["currencies"]["LF"], 5);
}

// Copies of an accept that the game resent, arriving at once in several commits: the first takes
// the life, and every copy is answered as it was, though the sender no longer waits for the rest.
TEST_P(LifeGifts, CopiesOfAnAcceptSentAtOnceAllHaveItsAnswer) {
  RestartServer({"--threads", "32"});
  constexpr int kCopies = 16;
  const Player me = Friend("Me");
  LeaveLives(me, 0);
  Lists redeemed;
  for (int round = 0; round < 5; ++round) {
    const Player sender = Friend("Sender " + std::to_string(round));
    Act(sender, Lists{.alreadySent = {me.id}}, "send", {me.id});
    redeemed.alreadyRedeemed.push_back(sender.id);
    const Json body = {
        {"revision", *api::FunctionNamed("DailyGiftAction")->revision},
        {"parameters",
         {{"DailyLists", redeemed.ToJson()}, {"action", "none"}, {"list", {sender.id}}}},
        {"requestId", "accept-" + std::to_string(round)}};
    const std::vector<HttpAnswer> answers =
        SendTogether(Server().Port(), kCopies, [&](HttpClient& client, int) {
          return client.Post(api::FunctionPath("DailyGiftAction"), body.dump(), me.ticket);
        });
    for (int copy = 0; copy < kCopies; ++copy) {
      const HttpAnswer& answer = answers[std::size_t(copy)];
      ASSERT_EQ(answer.status, 200)
          << "copy " << copy << " of round " << round << ": " << answer.body;
      EXPECT_EQ(Json::parse(answer.body)["result"]["redeemed"], Json({sender.id}))
          << "copy " << copy << " of round " << round;
    }
  }
  EXPECT_EQ(
      Connect().Call(Path(api::kInventory.path), Json::object(), me.ticket)["currencies"]["LF"], 5);
}

// However often two friends trade in a day, a sender's life reaches the friend once a UTC day of
// the server's clock; the next day it goes again. A friend passed over is no refusal.
TEST_P(LifeGifts, ASenderGivesAFriendOneLifeADayByTheServersClock) {
  SetClock("2026-03-01T23:00:00Z");
  const Player me = Friend("Me");
  const Player pal = Friend("Pal");
  const Player other = Friend("Other");
  LeaveLives(pal, 0);
  const auto palAccepts = [&](const std::string& requestId) {
    const Json waiting = Stored(pal)["giftSenders"];
    Act(pal, Lists{}, "none", waiting, requestId);
    return waiting;
  };

  Act(me, Lists{.alreadySent = {pal.id}}, "send", {pal.id});
  EXPECT_EQ(palAccepts("accept-1"), Json({me.id}));
  // The game's day list lost, or never sent: the server keeps its own record of the pair.
  Act(me, Lists{}, "send", {pal.id});
  EXPECT_EQ(Stored(pal)["giftSenders"], Json::array()) << "the same day";
  Act(me, Lists{}, "send", {pal.id, other.id});
  EXPECT_EQ(Stored(pal)["giftSenders"], Json::array());
  EXPECT_EQ(Stored(other)["giftSenders"], Json({me.id})) << "a friend not sent to today";
  Act(pal, Lists{}, "send", {me.id});
  EXPECT_EQ(Stored(me)["giftSenders"], Json({pal.id})) << "the record is the sender's";

  SetClock("2026-03-02T00:30:00Z");
  Act(me, Lists{}, "send", {pal.id});
  EXPECT_EQ(palAccepts("accept-2"), Json({me.id})) << "the next UTC day";
}

MISTVALE_ON_BOTH_STORAGES(LifeGifts);

}  // namespace
}  // namespace mv::server::testing
