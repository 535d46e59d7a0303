/*
 * Checks two tools that write to the backend from a logged-in game: the level log and the test
 * panel. The log is judged by the request that leaves the device, the panel by what the server
 * holds afterwards. The panel's calls build on each other, so their order and the settling between
 * them decide the expected numbers.
 */
#include "backend/legacy/playfab_iap_test.h"
#include "backend/mv_playfab_logs.h"
#include "backend/online_game.h"
#include "backend/transaction_log/log_records.h"
#include "support/json_keys.h"

namespace mv {
namespace {

class ServerTools : public OnlineGame {
 protected:
  ServerTools() {
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
  }
};

TEST_F(ServerTools, TheGameLogIsALevelLogEventWithItsKeysInOrder) {
  Restart();  // signed out
  MVPlayfabUtilities::MVPlayfabLogs::CreateGameLog({});
  Settle();
  EXPECT_TRUE(std::ranges::none_of(network->sent, [](const HttpRequest& request) {
    return request.url.ends_with(api::kWriteEvent.path);
  })) << "nothing is sent while signed out";

  StartUp();
  // Just the result is filled in; the other keys have to appear in the event all the same.
  WSPlayDataModel played;
  played.result = "win";
  MVPlayfabUtilities::MVPlayfabLogs::CreateGameLog(played);
  Settle();
  const auto sent = std::ranges::find_if(network->sent, [](const HttpRequest& request) {
    return request.url.ends_with(api::kWriteEvent.path);
  });
  ASSERT_NE(sent, network->sent.end());
  const api::Json event = api::Json::parse(sent->body);
  EXPECT_EQ(event.at("eventName"), "levelLog");
  // A list without entries is written as an empty array, not as null or left out.
  EXPECT_EQ(event.at("body").at("board_total_hit_count"), api::Json::array());
  EXPECT_EQ(KeysOf(event.at("body").dump()),
            "result life level is_nultiple player_star earned_star hero little_stars_total "
            "extra_moves_used free_booster_id used_boosters shuffle_count rat_hp rat_hit_count "
            "board_total_hit_count powerup_exploded_count game_started_at game_ended_at quest_id "
            "quest_progress quest_current_amount star_capacity player_id gauge_capacity "
            "gauge_used gauge_particles level_difficulty try_count total_payment device version "
            "platform app_opened_at");
}

TEST_F(ServerTools, TheTestPanelCopiesTheAccountServersInventoryAndGrants) {
  PlayfabIAPTest& panel = Scene().AddChild("Test").Add<PlayfabIAPTest>();
  // Storing hands over the data and the sync sends it. Item 19 ends up twice on the server: as
  // four paws and as a card entry.
  panel.StoreSyncDatas({{.item_id = 19, .count = 4}, {.item_id = 3, .count = 7}}, 77, 12);
  panel.SyncInventoryWithPlayfab();
  Settle();
  EXPECT_EQ(ServerBooster("Paw"), 4);
  EXPECT_EQ(ServerGems(), 77);
  EXPECT_EQ(ServerData("playerLevel"), "12");
  EXPECT_EQ(ServerData("cards"),
            R"({"cards":[{"ct":4,"id":19,"lvl":0,"st":0},{"ct":7,"id":3,"lvl":0,"st":0}]})");

  panel.GrantItemToUser();
  panel.PlayerEarnsFreeBooster(BoosterType::Paw, 2);
  // The level goes from 12 down to 3 here and up to 4 with the win below; settling in between
  // keeps that order. The paws go from 4 to 6.
  panel.SetPlayerLevel(3);
  Settle();
  Prefs().SetString("user_id", "u42");
  panel.PlayfabCheckCustomServerID();
  panel.PlayfabUpdateUserData();
  panel.GetUserInventory();
  panel.PlayerWinsLevel(4);
  Settle();
  EXPECT_EQ(ServerBooster("HammerLevel3"), 1);
  EXPECT_EQ(ServerBooster("Paw"), 6);
  EXPECT_EQ(ServerData("playerLevel"), "4") << "lowered by the test operation, then raised";
  EXPECT_EQ(Prefs().GetInt("PlayfabCustomServerIDWritten"), 1);
}

}  // namespace
}  // namespace mv
