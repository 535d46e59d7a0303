#include "backend/online_game.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/records/game_event.h"
#include "support/recorded_saves.h"

namespace mv {
namespace {

constexpr int kStartingGems = api::kNewAccountGems;

/// A player at level 5 with an account, who has been given three paws online.
class OfflineCache : public OnlineGame {
 protected:
  OfflineCache() {
    Player().SetPlayerLevel(5, false);
    StartUp();
    Player().GiveBoosterMultiple(BoosterType::Paw, 3);
    Profile().CheckCacheAndSync(false);
    Settle();
  }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static PlayfabProfile& Profile() { return PlayfabProfile::Instance(); }
  static int LocalPaws() { return Player().GetBoosterDataByType(BoosterType::Paw)->count; }

  void GoOffline() { platform.settings.serverUrl = "http://127.0.0.1:1"; }
  void GoOnline() { platform.settings.serverUrl = server.Url(); }
};

TEST_F(OfflineCache, ChangesMadeOfflineReachTheServerOnceAtTheNextLogin) {
  ASSERT_EQ(ServerBooster("Paw"), 3);
  GoOffline();
  Player().UseBooster(BoosterType::Paw);
  Player().SetGemCount(-50, true);
  Player().SetPlayerLevel(6, false);
  Profile().cachedLevel = 6;
  Profile().SaveCache();
  Profile().CheckCacheAndSync(false);  // finds no login, and the login fails
  Settle();

  Restart();
  GoOnline();
  StartUp();
  EXPECT_EQ(ServerBooster("Paw"), 2);
  EXPECT_EQ(ServerGems(), kStartingGems - 50);
  EXPECT_EQ(ServerData("playerLevel"), "6");
  EXPECT_EQ(LocalPaws(), 2);
  EXPECT_EQ(Player().GetGemCount(), kStartingGems - 50);

  Restart();
  StartUp();
  EXPECT_EQ(ServerBooster("Paw"), 2) << "applied once";
  EXPECT_EQ(ServerGems(), kStartingGems - 50);
}

TEST_F(OfflineCache, AResendAfterAKillAppliesNothingTwice) {
  // Killed once before the answers came, and once in the wait before the re-read.
  for (const bool killBeforeAnswer : {true, false}) {
    Player().UseBooster(BoosterType::Paw);
    Player().SetGemCount(-10, true);
    network->holding = true;
    Profile().CheckCacheAndSync(false);
    TickUntil([] { return BackendClient::Instance().Waiting().size() == 2; });
    Tick();
    if (killBeforeAnswer) {
      network->Drop();
    } else {
      network->Release();
      TickUntil([] { return BackendClient::Instance().Waiting().empty(); });
    }
    network->holding = false;
    Restart();
    StartUp();
  }
  EXPECT_EQ(ServerBooster("Paw"), 1);
  EXPECT_EQ(ServerGems(), kStartingGems - 20);
  EXPECT_EQ(LocalPaws(), 1);
  EXPECT_EQ(Player().GetGemCount(), kStartingGems - 20);
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
}

TEST_F(OfflineCache, AGrantMadeWhileAFlushIsOnItsWaySurvives) {
  Player().UseBooster(BoosterType::Paw);
  Player().SetGemCount(-10, true);
  network->holding = true;
  Profile().CheckCacheAndSync(false);
  Tick(2);
  // A quest chest, while the flush is on its way.
  Player().GiveBoosterMultiple(BoosterType::Paw, 2);
  Player().SetGemCount(25, true);
  network->Release();
  network->holding = false;
  Settle();

  EXPECT_EQ(ServerBooster("Paw"), 2);
  EXPECT_EQ(LocalPaws(), 4) << "the server's two and the two it has yet to hear of";
  EXPECT_EQ(Player().GetGemCount(), kStartingGems + 15);
  Profile().CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(ServerBooster("Paw"), 4);
  EXPECT_EQ(ServerGems(), kStartingGems + 15);
  EXPECT_EQ(LocalPaws(), 4);
}

TEST_F(OfflineCache, OverlappingFlushesApplyOnce) {
  Player().UseBooster(BoosterType::Paw);
  Player().SetGemCount(-20, true);
  network->holding = true;
  Profile().CheckCacheAndSync(false);
  Tick();
  Profile().CheckCacheAndSync(false);
  Profile().CheckCacheAndSync(false);
  network->Release();
  network->holding = false;
  Settle();
  EXPECT_EQ(ServerBooster("Paw"), 2);
  EXPECT_EQ(ServerGems(), kStartingGems - 20);
  EXPECT_EQ(LocalPaws(), 2);
}

TEST_F(OfflineCache, ASaveWhosePreferencesWereDeletedPullsTheProfileBack) {
  Player().SetGemCount(-40, true);
  Player().SetStarCount(7);
  Player().SetProfileName("Tabby");
  Prefs().SetInt("editProfileAvatarIndex", 3);
  Player().SetCardCount(CardType::BoosterPaw, 9);
  Prefs().SetString(MVGameEventLocalDatas::kPreferenceKey, R"({"acornStreak":2})");
  LivesManager::Instance().UseLife();
  Profile().SyncRemoteToLocal();
  Player().SetPlayerLevel(8, false);
  Profile().cachedLevel = 8;
  Profile().CheckCacheAndSync(false);
  Settle();
  const CardHolder cards = Player().GetAllCards();

  Restart([] { Prefs().DeleteAll(); });
  ASSERT_EQ(Player().GetPlayerLevel(false), 1);
  StartUp();
  Settle();
  EXPECT_EQ(DataOf(NotificationType::PlayfabLoginSuccess), 2);
  EXPECT_EQ(Player().GetPlayerLevel(false), 8);
  EXPECT_EQ(LocalPaws(), 3);
  EXPECT_EQ(Player().GetGemCount(), kStartingGems - 40);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), api::kMostLives - 1);
  EXPECT_EQ(Player().GetStarCount(), 7);
  EXPECT_EQ(Prefs().GetString(MVGameEventLocalDatas::kPreferenceKey), R"({"acornStreak":2})");
  EXPECT_EQ(Player().GetProfileName(), "Tabby");
  EXPECT_EQ(Prefs().GetInt("editProfileAvatarIndex"), 3);
  EXPECT_EQ(ToJson(Player().GetAllCards()), ToJson(cards));
}

TEST_F(OfflineCache, TheLevelStatisticCarriesTheLevelOfTheLastProfileRead) {
  Restart();
  StartUp();  // reads level 5
  Player().SetPlayerLevel(9, false);
  Profile().cachedLevel = 9;
  Profile().CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(ServerData("playerLevel"), "9");
  const api::Json statistics = ServerCall("/v1/statistics").at("statistics");
  ASSERT_EQ(statistics.size(), 1u);
  EXPECT_EQ(statistics[0].at("value"), 5) << "read at the start, before the level was won";
}

// A kill before the server has heard of a refill's lives leaves their call on disk. The next
// login sends it again and reads the server's lives: read before the server has applied the call,
// or when the call is lost again, they would be taken for spent, the gems gone for nothing.
TEST_F(OfflineCache, LivesBoughtJustBeforeAKillSurviveTheNextLogin) {
  for (const bool resendAnswered : {true, false}) {
    SCOPED_TRACE(resendAnswered ? "answered after the reads" : "lost again");
    const int gems = Player().GetGemCount();
    LivesManager::Instance().SetLifeCount(0, /*syncSet=*/false);
    Settle();
    ASSERT_EQ(ServerLives(), 0);
    network->withheldPath = api::kAddCurrency.path;
    ASSERT_EQ(
        Transact({.source = TransactionSource::LifeRefill, .price = 90, .goods = {.lives = 5}}),
        TransactionResult::Done);
    Tick();
    network->ForgetWithheld();
    Restart();

    // The start-up, with the lives' call kept from the server until all else has been answered.
    MVPlayfabAPI::Instance().StartLogin(true);
    TickUntil([&] { return Has(NotificationType::PlayfabLoginSuccess); });
    Profile().Init();
    Profile().GetPlayerLevelAndCards(true);
    Profile().GetUserInventory(true);
    TickUntil([&] { return network->AllAnswered(); });
    Tick(2);
    network->withheldPath.clear();
    if (resendAnswered) {
      network->SendWithheld();
    } else {
      network->FailWithheld();  // and the flush sends it again
    }
    TickUntil([&] { return Count(NotificationType::PlayfabInventorySuccess) == 2; });
    Player().SyncBoostersWithPlayfab(Profile().boosterItems, Profile().gemCount);
    Profile().CheckCacheAndSync(true);
    Settle();

    EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 5);
    EXPECT_EQ(Player().GetGemCount(), gems - 90);
    EXPECT_EQ(ServerLives(), 5);
    EXPECT_EQ(ServerGems(), gems - 90);
  }
}

// Giving lives sends a request that goes to disk before it leaves, in the middle of a tick. A kill
// just after that must find the whole refill there, its gems owed to the server as well.
TEST_F(OfflineCache, ARefillIsOnDiskWholeBeforeItsLivesAreSent) {
  RecordedSaves* save = nullptr;
  Restart([&] {
    auto seen = std::make_unique<RecordedSaves>(Prefs().All(), /*isKept=*/false);
    save = seen.get();
    platform.preferences = Preferences(std::move(seen));
  });
  StartUp();
  LivesManager::Instance().SetLifeCount(0, false);
  LivesManager::Instance().Save();
  Player().SetGemCountForCheats(200);
  Tick();
  save->Forget();
  network->holding = true;
  ASSERT_EQ(Transact({.source = TransactionSource::LifeRefill, .price = 90, .goods = {.lives = 5}}),
            TransactionResult::Done);
  ASSERT_FALSE(save->Saves().empty()) << "the lives' request is stored as it is sent";

  const PreferenceValues& killedHere = save->Saves().front();
  const auto stored = [&](std::string_view key) -> const PreferenceValue& {
    return killedHere.find(key)->second;
  };
  EXPECT_EQ(FromJson<PlayerData>(std::get<std::string>(stored(PlayerDataManager::kPreferenceKey)))
                .gemCount,
            110);
  EXPECT_EQ(std::get<int>(stored(PlayfabProfile::kGemKey)), -90);
  EXPECT_EQ(
      FromJson<LivesData>(std::get<std::string>(stored(LivesManager::kPreferenceKey))).lifeAmount,
      5);
  network->Release();
  network->holding = false;
}

}  // namespace
}  // namespace mv
