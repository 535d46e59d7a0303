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

  Json ToJson() const {
    return {{"giftSenders", giftSenders},
            {"giftAskers", giftAskers},
            {"alreadySent", alreadySent},
            {"alreadyRequested", alreadyRequested},
            {"alreadyRedeemed", alreadyRedeemed}};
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
    return data.contains("dailyGiftLists") ? Json::parse(data["dailyGiftLists"].get<std::string>())
                                           : Lists{}.ToJson();
  }
  /// A player linked to an identity of the social network, so a friend of every other such.
  Player Friend(const std::string& name) {
    const Player player = NewPlayer();
    const Json login =
        Connect().Call(Path(api::kSocialLogin.path),
                       {{"name", name},
                        {"ppId", 0},
                        {"permissions", {"public_profile", "email", "user_friends"}}});
    KeepSecret(login["accessToken"]);
    Connect().Call(Path(api::kLinkSocialAccount.path), {{"accessToken", login["accessToken"]}},
                   player.ticket);
    return player;
  }
  Json OpenTrade(const Player& player, Json allowed, Json requested, int status = 200) {
    return Connect().Call(Path(api::kOpenTrade.path),
                          {{"allowedPlayerIds", allowed},
                           {"offeredItems", Json::array()},
                           {"requestedItems", requested}},
                          player.ticket, status);
  }
};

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

MISTVALE_ON_BOTH_STORAGES(LifeGifts);

}  // namespace
}  // namespace mv::server::testing
