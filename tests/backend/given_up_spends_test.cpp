#include "backend/given_up_spends.h"

#include "backend/online_game.h"
#include "foundation/player/transaction.h"
#include "server/api/functions.h"

namespace mv {
namespace {

constexpr int kStartingGems = api::kNewAccountGems;

/// A tower spend the game stops waiting for while its call is on its way: a play-on that charges
/// the device offline, or an entry that grants nothing.
class GivenUpSpendsTest : public OnlineGame {
 protected:
  GivenUpSpendsTest() {
    Player().SetPlayerLevel(40, false);
    StartUp();
  }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

  /// Sends the spend with its answer held back, and gives up on it as the tower's timer does.
  std::string SpendAndGiveUp(int gems, bool chargeDevice) {
    network->withheldPath = api::FunctionPath("PlayerSpendsGem");
    const std::string id = BackendClient::Instance().CallFunction(
        "PlayerSpendsGem", 69, api::Json{{"cachedGem", -gems}}.dump(), Scene());
    Tick(2);
    const CommitHold whole(Prefs());
    GivenUpSpends::GiveUp(id, gems);
    if (chargeDevice) {
      EXPECT_EQ(Transact({.source = TransactionSource::FortuneTowerPlayOn, .price = gems}),
                TransactionResult::Done);
    }
    network->withheldPath.clear();
    return id;
  }

  /// The next start-up's login and flush, and a flush after it.
  void NextStart() {
    Restart();
    StartUp();
    PlayfabProfile::Instance().CheckCacheAndSync(false);
    Settle();
  }
};

TEST_F(GivenUpSpendsTest, APlayOnChargedOfflineCostsTheServerOnceHoweverTheSpendEnds) {
  const struct {
    const char* name;
    std::function<void(HeldNetwork&)> end;
    bool restarts;
  } cases[] = {
      {"answered late", [](HeldNetwork& net) { net.SendWithheld(); }, false},
      {"answer lost, resent at the next start", [](HeldNetwork& net) { net.DropWithheldAnswers(); },
       true},
      {"lost before the server, resent at the next start",
       [](HeldNetwork& net) { net.FailWithheld(); }, true},
      {"killed on its way, resent at the next start",
       [](HeldNetwork& net) { net.ForgetWithheld(); }, true},
  };
  int spent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpendAndGiveUp(30, /*chargeDevice=*/true);
    spent += 30;
    c.end(*network);
    if (c.restarts) {
      NextStart();
    } else {
      Settle();
      PlayfabProfile::Instance().CheckCacheAndSync(false);
      Settle();
    }
    EXPECT_EQ(ServerGems(), kStartingGems - spent);
    EXPECT_EQ(Player().GetGemCount(), kStartingGems - spent);
    EXPECT_FALSE(GivenUpSpends::Any());
    EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0);
  }
  NextStart();
  EXPECT_EQ(ServerGems(), kStartingGems - spent) << "nothing given back twice";
}

// With the balance at the price, the server's charge and the offline charge's delta would each
// take it to zero, and a refund sent apart would then give the play-on away. Here a flush comes
// while the login's resend of the spend is still on its way: the owed gems wait for its answer,
// and the refund nets against them.
TEST_F(GivenUpSpendsTest, OnABalanceAtThePriceTheRefundNetsAgainstTheOfflineCharge) {
  PlayerDataManager::Instance().SetGemCount(30 - kStartingGems, true);
  PlayfabProfile::Instance().CheckCacheAndSync(false);
  Settle();
  ASSERT_EQ(ServerGems(), 30);
  SpendAndGiveUp(30, /*chargeDevice=*/true);
  network->DropWithheldAnswers();
  ASSERT_EQ(ServerGems(), 0) << "the server charged the spend";

  Restart();
  network->withheldPath = api::FunctionPath("PlayerSpendsGem");
  MVPlayfabAPI::Instance().StartLogin(true);
  TickUntil([&] { return Has(NotificationType::PlayfabLoginSuccess); });
  PlayfabProfile& profile = PlayfabProfile::Instance();
  profile.Init();
  // A flush before the profile is read, as after a login in the middle of a visit.
  profile.CheckCacheAndSync(false);
  RunInRealTime(0.5f);
  network->withheldPath.clear();
  network->SendWithheld();
  Settle();
  EXPECT_EQ(ServerGems(), 0);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0);
  profile.CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(ServerGems(), 0) << "nothing given back later";
}

// The tower's entry check sends the owed gems too. While a given-up spend may have been charged
// unheard, they go with a flush that asks about the spend first, or the balance held at zero
// would keep the offline charge's delta and the refund would then give the play-on away.
TEST_F(GivenUpSpendsTest, TheEntryChecksOwedGemsWaitForTheGivenUpSpendsAnswer) {
  PlayerDataManager::Instance().SetGemCount(30 - kStartingGems, true);
  PlayfabProfile::Instance().CheckCacheAndSync(false);
  Settle();
  ASSERT_EQ(ServerGems(), 30);
  SpendAndGiveUp(30, /*chargeDevice=*/true);
  network->DropWithheldAnswers();
  Settle();
  ASSERT_EQ(ServerGems(), 0) << "the server charged the spend, unheard";

  PlayfabProfile::Instance().PlayerClaimsFortuneTower();
  Settle();
  EXPECT_EQ(ServerGems(), 0);
  EXPECT_FALSE(GivenUpSpends::Any()) << "asked about on the way";
  NextStart();
  EXPECT_EQ(ServerGems(), 0) << "nothing given back";
  EXPECT_EQ(Player().GetGemCount(), 0);
}

TEST_F(GivenUpSpendsTest, AnEntryTheServerChargedAfterTheGameGaveUpIsGivenBack) {
  for (const bool resent : {false, true}) {
    SCOPED_TRACE(resent ? "resent at the next start" : "answered late");
    SpendAndGiveUp(60, /*chargeDevice=*/false);
    if (resent) {
      network->DropWithheldAnswers();
      NextStart();
    } else {
      network->SendWithheld();
      Settle();
      PlayfabProfile::Instance().CheckCacheAndSync(false);
      Settle();
    }
    EXPECT_EQ(ServerGems(), kStartingGems);
    EXPECT_EQ(Player().GetGemCount(), kStartingGems);
    EXPECT_FALSE(GivenUpSpends::Any());
  }
}

TEST_F(GivenUpSpendsTest, ASpendTheServerDidNotChargeOrRefusedGivesNothingBack) {
  // 300 gems: a spend of 360 finds the balance short and answers 0.
  SpendAndGiveUp(360, /*chargeDevice=*/false);
  network->SendWithheld();
  Settle();
  EXPECT_FALSE(GivenUpSpends::Any());
  SpendAndGiveUp(30, /*chargeDevice=*/false);
  network->RefuseWithheld();
  Settle();
  EXPECT_FALSE(GivenUpSpends::Any());
  PlayfabProfile::Instance().CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0);
}

TEST_F(GivenUpSpendsTest, OnlyACallTheClientStillHoldsIsKept) {
  GivenUpSpends::GiveUp("r-never-sent", 30);
  EXPECT_FALSE(GivenUpSpends::Any());
  const std::string id = SpendAndGiveUp(30, /*chargeDevice=*/false);
  EXPECT_NE(Prefs().GetString(GivenUpSpends::kKey).find(id), std::string::npos)
      << "in the save with the charge's commit";
  network->SendWithheld();
  Settle();
}

}  // namespace
}  // namespace mv
