/*
 * Runs cheats through a started game against a server and compares what the device holds with what
 * the server holds. A cheat answers through a callback, so the fixtures turn that answer into a
 * plain return value by ticking the game until it arrives. Most tests then restart and log in,
 * which shows whether a value was kept, undone or overtaken by an older change. Failures are
 * staged on the fake network, where a request can be withheld and then refused, failed or
 * forgotten. A second fixture runs the game's own server, where developer mode decides whether
 * cheats are answered.
 */
#include "backend/cheats/cheat_server.h"

#include "app/game_server.h"
#include "backend/online_game.h"
#include "foundation/general_helper.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/transaction.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

// Taken from the API's constant, so the expected sums below follow the gift of a new account.
constexpr int kStartingGems = api::kNewAccountGems;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
PlayfabProfile& Profile() { return PlayfabProfile::Instance(); }
CheatServer& Cheats() { return CheatServer::Instance(); }
// Reads the device's count, not the server's. The lookup's result is dereferenced unchecked, so
// the type must be one that the player data holds.
int LocalBooster(BoosterType type) { return Player().GetBoosterDataByType(type)->count; }

/// A player at level 5 with an account, against a server with its test operations.
class CheatsOnline : public OnlineGame {
 protected:
  // The level is set before the start-up, so the login brings it to the server; a later test
  // counts on the server holding "5" before any cheat.
  CheatsOnline() {
    Player().SetPlayerLevel(5, false);
    StartUp();
  }

  /// Runs one cheat to its answer.
  CheatAnswer Ask(const std::function<void(CheatDone)>& cheat) {
    // Empty means not answered yet. The callback writes to this local by reference, so the wait
    // must come before the return.
    std::optional<CheatAnswer> answer;
    cheat([&answer](const CheatAnswer& heard) { answer = heard; });
    TickUntil([&answer] { return answer.has_value(); }, "the cheat's answer");
    return *answer;
  }

  // Restarting leaves the game signed out; the start-up logs in again, which is when the device
  // and the server compare their values.
  void RestartAndLogIn() {
    Restart();
    StartUp();
  }

  // Points the game at a local port where no server is expected. A test that logs in afterwards
  // has to put server.Url() back first.
  void GoOffline() { platform.settings.serverUrl = "http://127.0.0.1:1"; }
};

TEST_F(CheatsOnline, EachCheatLastsARestartAndALogin) {
  // Success needs both the flag and an empty reason, so a cheat that succeeds with a message fails
  // here.
  const auto done = [](const CheatAnswer& answer) { return answer.done && answer.why.empty(); };
  EXPECT_TRUE(done(Ask([&](CheatDone d) { Cheats().SetLevel(40, Scene(), d); })));
  EXPECT_TRUE(done(Ask([&](CheatDone d) { Cheats().SetGems(5000, Scene(), d); })));
  EXPECT_TRUE(done(Ask([&](CheatDone d) {
    Cheats().SetBoosters({{BoosterType::Paw, 7}, {BoosterType::Disco, 3}}, Scene(), d);
  })));
  EXPECT_TRUE(done(Ask([&](CheatDone d) {
    Cheats().SetCardCounts({{CardType::BoosterDisco, 4}}, Scene(), d);
  })));
  EXPECT_TRUE(done(Ask([&](CheatDone d) {
    Cheats().SetCardLevels({{CardType::CatScottishFold, 3}}, Scene(), d);
  })));
  // On the device at once.
  EXPECT_EQ(Player().GetPlayerLevel(false), 40);
  EXPECT_EQ(Player().GetGemCount(), 5000);
  EXPECT_EQ(LocalBooster(BoosterType::Paw), 7);
  Settle();

  RestartAndLogIn();
  // Unlike the checks before the restart, these show that the values outlast the run and that the
  // login does not put older ones back.
  EXPECT_EQ(Player().GetPlayerLevel(false), 40);
  EXPECT_EQ(Player().GetGemCount(), 5000);
  EXPECT_EQ(LocalBooster(BoosterType::Paw), 7);
  EXPECT_EQ(LocalBooster(BoosterType::Disco), 3);
  EXPECT_EQ(Player().GetCardCount(CardType::BoosterDisco), 4);
  EXPECT_EQ(Player().GetCardLevel(CardType::CatScottishFold), 3);
  EXPECT_EQ(ServerGems(), 5000);
  EXPECT_EQ(ServerBooster("Paw"), 7);
  EXPECT_EQ(ServerData("playerLevel"), "40");
  // One card is matched as a substring, so the other cards in the list and their order do not
  // matter. Within the entry, the key order and spacing must match exactly.
  EXPECT_THAT(ServerData("cards"), ::testing::HasSubstr(R"({"ct":3,"id":20,"lvl":0,"st":4})"));
}

TEST_F(CheatsOnline, ALowerLevelStaysLowerThroughTheLevelSync) {
  // Going from 80 down to 61 is the hard direction: a sync that kept the higher of two levels
  // would bring 80 back, here or at the login below.
  ASSERT_TRUE(Ask([&](CheatDone d) { Cheats().SetLevel(80, Scene(), d); }).done);
  ASSERT_TRUE(Ask([&](CheatDone d) { Cheats().SetLevel(61, Scene(), d); }).done);
  Profile().CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(Player().GetPlayerLevel(false), 61);

  RestartAndLogIn();
  EXPECT_EQ(Player().GetPlayerLevel(false), 61);
  EXPECT_EQ(ServerData("playerLevel"), "61");
}

TEST_F(CheatsOnline, AddingCheatsCountFromTheBalanceWithEveryOlderChangeSentFirst) {
  // Spent and bought while the server has not heard yet: these go before the cheat's balance.
  Player().SetGemCount(-30, true);
  Player().GiveBoosterMultiple(BoosterType::HammerLevel1, 2);
  // The test is worthless without this: if the -30 had already been sent, there would be no older
  // change for the cheats to wait for.
  ASSERT_NE(Profile().cachedGem, 0);

  // From a start of S the balance goes to S - 30, S + 70 with the added 100, S + 620 with row 1
  // and S + 720 with row 6. Were the -30 sent after a cheat's balance, the server would end 30
  // short.
  EXPECT_TRUE(Ask([&](CheatDone d) { Cheats().AddGems(100, Scene(), d); }).done);
  EXPECT_TRUE(Ask([&](CheatDone d) { Cheats().GrantShopRow(1, Scene(), d); }).done);
  EXPECT_TRUE(Ask([&](CheatDone d) { Cheats().GrantShopRow(6, Scene(), d); }).done);
  Settle();
  // Bundle pack 2: 550 gems, two each of the first hammer, the paw and the disco; gem pack 1: 100.
  const int gems = kStartingGems - 30 + 100 + 550 + 100;
  EXPECT_EQ(Player().GetGemCount(), gems);
  // Two given before the cheats and two from the bundle. A grant that set the count instead of
  // adding to it would give 2.
  EXPECT_EQ(LocalBooster(BoosterType::HammerLevel1), 4);
  EXPECT_EQ(LocalBooster(BoosterType::Paw), 2);

  RestartAndLogIn();
  EXPECT_EQ(ServerGems(), gems) << "no delta of before the cheats landed after them";
  EXPECT_EQ(ServerBooster("HammerLevel1"), 4);
  EXPECT_EQ(ServerBooster("Disco"), 2);
  EXPECT_EQ(Player().GetGemCount(), gems);
  EXPECT_EQ(LocalBooster(BoosterType::HammerLevel1), 4);
}

TEST_F(CheatsOnline, ARefusedOrUnreachableCheatChangesNothingAndSaysWhy) {
  // Every refusal below has to leave this balance. The adding case is built from it: with 200 gems
  // it asks for -201, which would leave -1.
  const int gems = Player().GetGemCount();
  // Refused before anything is sent.
  for (const auto& cheat : std::vector<std::function<void(CheatDone)>>{
           [&](CheatDone d) { Cheats().SetLevel(0, Scene(), d); },
           [&](CheatDone d) { Cheats().SetLevel(961, Scene(), d); },
           [&](CheatDone d) { Cheats().SetGems(-1, Scene(), d); },
           [&](CheatDone d) { Cheats().AddGems(-gems - 1, Scene(), d); },
           [&](CheatDone d) { Cheats().GrantShopRow(12, Scene(), d); },
           [&](CheatDone d) {
             Cheats().SetBoosters({{BoosterType::FullEnergy, 2}}, Scene(), d);
           },
       }) {
    // A cheat refused before sending still calls back, so a caller that waits for the answer does
    // not hang.
    const CheatAnswer answer = Ask(cheat);
    EXPECT_FALSE(answer.done);
    EXPECT_FALSE(answer.why.empty());
  }

  // Refused by the server, as a value past what it holds to.
  network->withheldPath = api::FunctionPath("GemSync");
  // The request is held back so that the test can choose its answer. The refusal has to wait until
  // GemSync is the last request sent, or there would be nothing to refuse.
  std::optional<CheatAnswer> refused;
  Cheats().SetGems(900, Scene(), [&](const CheatAnswer& answer) { refused = answer; });
  TickUntil(
      [&] { return !network->sent.empty() && network->sent.back().url.ends_with("GemSync"); });
  network->RefuseWithheld();
  TickUntil([&] { return refused.has_value(); });
  EXPECT_FALSE(refused->done);
  EXPECT_THAT(refused->why, ::testing::HasSubstr("refused by the server"));
  network->withheldPath.clear();

  // Withholding has been switched off by now, so this failure comes from the unreachable address
  // alone.
  GoOffline();
  const CheatAnswer offline = Ask([&](CheatDone d) { Cheats().SetGems(700, Scene(), d); });
  EXPECT_FALSE(offline.done);
  EXPECT_FALSE(offline.why.empty());
  EXPECT_EQ(Player().GetGemCount(), gems);

  platform.settings.serverUrl = server.Url();
  RestartAndLogIn();
  EXPECT_EQ(ServerGems(), gems) << "no refused cheat is sent again";
  EXPECT_EQ(Player().GetGemCount(), gems);
  // Ordinary calls that fail are kept and sent again, so an empty queue shows that no cheat was
  // put among them.
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
}

TEST_F(CheatsOnline, ALevelTheServerNeverTookIsNotRaisedByALaterFlush) {
  // Refused while a flush runs beside it, as a level's end makes one.
  network->withheldPath = api::FunctionPath("SetPlayerLevel");
  // Looks at the last request alone, so it holds just while no other request has followed the
  // level's.
  const auto levelSent = [&] {
    return !network->sent.empty() && network->sent.back().url.ends_with("SetPlayerLevel");
  };
  std::optional<CheatAnswer> refused;
  // The level is in flight when the flush runs. If the device took 40 before the server agreed,
  // the flush could send it and the refusal would no longer count.
  Cheats().SetLevel(40, Scene(), [&](const CheatAnswer& answer) { refused = answer; });
  TickUntil(levelSent);
  Profile().CheckCacheAndSync(false);
  TickUntil([] { return !PlayfabProfile::Instance().IsFlushing(); });
  network->RefuseWithheld();
  TickUntil([&] { return refused.has_value(); });
  EXPECT_FALSE(refused->done);
  EXPECT_EQ(ServerData("playerLevel"), "5");

  // Lost to a kill before the server heard it.
  Cheats().SetLevel(50, Scene(), {});
  TickUntil(levelSent);
  network->ForgetWithheld();
  network->withheldPath.clear();
  RestartAndLogIn();
  EXPECT_EQ(ServerData("playerLevel"), "5");
  EXPECT_EQ(Player().GetPlayerLevel(false), 5);
}

TEST_F(CheatsOnline, AGemCheatWaitsForAnEarlierSpendThatIsStillOnItsWay) {
  // A tower entry whose call was lost: it is sent again at the next flush.
  const std::string spend = api::FunctionPath("PlayerSpendsGem");
  // Counts attempts, including failed ones: one for the first call, two once the cheat's flush has
  // sent it again.
  const auto spendsSent = [&] {
    return std::ranges::count_if(
        network->sent, [&](const HttpRequest& each) { return each.url.ends_with(spend); });
  };
  network->withheldPath = spend;
  BackendClient::Instance().CallFunction("PlayerSpendsGem", 69, R"({"cachedGem":-60})", Scene());
  TickUntil([&] { return spendsSent() == 1; });
  network->FailWithheld();
  // Waits for the failed round to end, so that the second attempt counted below belongs to the
  // cheat's own flush.
  TickUntil([] { return !BackendClient::Instance().IsSendingWaiting(); });

  std::optional<CheatAnswer> answer;
  // The waiting spend has to go first. If the cheat went on after its second failure, the server
  // would take 5000 and then the -60, and end at 4940.
  Cheats().SetGems(5000, Scene(), [&](const CheatAnswer& heard) { answer = heard; });
  TickUntil([&] { return spendsSent() == 2; }, "the cheat's flush");
  network->FailWithheld();
  TickUntil([&] { return answer.has_value(); });
  network->withheldPath.clear();
  EXPECT_FALSE(answer->done) << "the spend would land after the cheat's 5000";
  // The spend was handed straight to the backend client, so the device's balance was not lowered
  // by it.
  EXPECT_EQ(Player().GetGemCount(), kStartingGems);

  RestartAndLogIn();
  // The login sends the kept spend and it lands once, without the cheat.
  EXPECT_EQ(ServerGems(), kStartingGems - 60);
}

TEST_F(CheatsOnline, ACheatLostOnItsWayIsNotSentAgain) {
  const int gems = Player().GetGemCount();
  network->withheldPath = api::FunctionPath("GemSync");
  std::optional<CheatAnswer> lost;
  Cheats().SetGems(4321, Scene(), [&](const CheatAnswer& answer) { lost = answer; });
  TickUntil(
      [&] { return !network->sent.empty() && network->sent.back().url.ends_with("GemSync"); });
  network->FailWithheld();
  TickUntil([&] { return lost.has_value(); });
  network->withheldPath.clear();
  EXPECT_FALSE(lost->done);
  // A lost call gives another reason than a refused one, so the two can be told apart.
  EXPECT_THAT(lost->why, ::testing::HasSubstr("cannot be reached"));

  RestartAndLogIn();
  EXPECT_EQ(ServerGems(), gems);
  EXPECT_EQ(Player().GetGemCount(), gems);
}

TEST_F(CheatsOnline, TheAccountsResetMakesANewPlayerOfTheNextStart) {
  ASSERT_TRUE(Ask([&](CheatDone d) {
                Cheats().SetBoosters({{BoosterType::Paw, 4}}, Scene(), d);
              }).done);
  ASSERT_TRUE(Ask([&](CheatDone d) { Cheats().SetLevel(120, Scene(), d); }).done);
  Player().SetGemCount(-10, true);  // owed, and sent before the reset

  EXPECT_TRUE(Ask([&](CheatDone d) { Cheats().ResetAccount(Scene(), d); }).done);
  Prefs().DeleteAll();  // the menu's own reset, which follows
  Settle();
  // Zero rather than -10: the owed spend reached the server before the reset, not after it.
  EXPECT_EQ(ServerGems(), 0);
  EXPECT_EQ(ServerBooster("Paw"), 0);
  EXPECT_EQ(ServerData("playerLevel"), "1");

  Restart();
  StartUp();
  EXPECT_EQ(Player().GetPlayerLevel(false), 1);
  EXPECT_EQ(Player().GetGemCount(), 0);
  EXPECT_EQ(LocalBooster(BoosterType::Paw), 0);
  EXPECT_FALSE(GeneralHelper::Instance().IsCheatsActive());
}

TEST_F(CheatsOnline, AShopGrantIsItsRowsGemsAndBoostersAndNothingIsOwedForIt) {
  const int gems = Player().GetGemCount();
  const std::vector<Goods> table{
      {.gems = 10, .boosters = {BoosterType::Paw, 2}, .unlimitedMinutes = 60}, {.gems = 20}};
  // The table has rows 0 and 1, so these lie one step outside it at either end; the call after
  // them asks for row 0 of an empty table.
  for (const int row : {-1, 2}) Player().ForCheatOnPurchaseSuccess(row, table);
  Player().ForCheatOnPurchaseSuccess(0, {});
  EXPECT_EQ(Player().GetGemCount(), gems) << "a row the table lacks gives nothing";

  Player().ForCheatOnPurchaseSuccess(0, table);
  EXPECT_EQ(Player().GetGemCount(), gems + 10);
  EXPECT_EQ(LocalBooster(BoosterType::Paw), 2);
  EXPECT_FALSE(LivesManager::Instance().IsUnlimitedTimesActive()) << "no unlimited minutes";
  EXPECT_EQ(Profile().cachedGem, 0) << "the server holds the balance already";
}

/// The game's own server, which offers its test operations only while developer mode is on.
class CheatsOnTheGamesOwnServer : public OnlineGame {
 protected:
  // The other server's addresses are cleared before this one is built. When the test reads
  // serverUrl later, it holds the address of the game's own server.
  CheatsOnTheGamesOwnServer() {
    platform.settings.serverUrl.clear();
    platform.settings.probeUrl.clear();
    own =
        std::make_unique<GameServer>(folder.path.string(), folder.path.string(), platform.settings);
    Player().SetPlayerLevel(5, false);
    StartUp();
  }
  // Runs even when an assertion ends the test early, so developer mode does not stay on for the
  // tests that follow.
  ~CheatsOnTheGamesOwnServer() override { GeneralHelper::Instance().DeActivateCheats(); }

  CheatAnswer SetLevel(int level) {
    std::optional<CheatAnswer> answer;
    Cheats().SetLevel(level, Scene(), [&](const CheatAnswer& heard) { answer = heard; });
    TickUntil([&] { return answer.has_value(); });
    return *answer;
  }

  // Declared before the server that uses it: members are destroyed in reverse order, so the server
  // is gone before its folder is.
  TempFolder folder;
  std::unique_ptr<GameServer> own;
};

TEST_F(CheatsOnTheGamesOwnServer, OffersTheTestOperationsWhileDeveloperModeIsOn) {
  ASSERT_FALSE(GeneralHelper::Instance().IsCheatsActive());
  const CheatAnswer off = SetLevel(30);
  EXPECT_FALSE(off.done);
  EXPECT_EQ(off.why, "The server offers no test operations.");
  EXPECT_EQ(Player().GetPlayerLevel(false), 5);

  // The same running server now takes the cheat, so the mode is looked up per request and not just
  // at the start.
  GeneralHelper::Instance().ActivateCheats();
  EXPECT_TRUE(SetLevel(30).done);
  EXPECT_EQ(Player().GetPlayerLevel(false), 30);
  // The test routes stay with how the server started: its clock is the game's to move.
  const std::unique_ptr<Network> outside = MakeDeviceNetwork();
  // Sent over a network of its own, as a caller outside the game would, and so waited for by
  // sleeping instead of ticking.
  const std::shared_ptr<HttpCall> clock =
      outside->Send({.method = "POST",
                     .url = platform.settings.serverUrl + std::string(api::kSetClock.path),
                     .body = R"({"time":"2030-01-01T00:00:00Z"})"});
  while (!clock->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(clock->Response().status, 404);

  GeneralHelper::Instance().DeActivateCheats();
  // Switching off works at once too: 31 is refused and the level stays at 30.
  EXPECT_FALSE(SetLevel(31).done);
  EXPECT_EQ(Player().GetPlayerLevel(false), 30);
}

}  // namespace
}  // namespace mv
