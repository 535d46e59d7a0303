#include "foundation/player/transaction.h"

#include "backend/playfab_profile.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using enum BoosterType;

class TransactionTest : public GameTest {
 protected:
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static int Hammers() { return Player().GetBoosterDataByType(HammerLevel1)->count; }
  static std::string Log() { return Prefs().GetString("history_log"); }
  static int Records() { return static_cast<int>(std::ranges::count(Log(), '{')); }
  static int UnsentHammers() {
    for (const auto& entry : PlayfabProfile::Instance().cachedAllUsedBoosterData.usedBoosters) {
      if (entry.id == ToString(HammerLevel1)) return entry.ct;
    }
    return 0;
  }
};

TEST_F(TransactionTest, APackNeedsAGemMoreThanItsPricePlayingOnDoesNot) {
  const struct {
    const char* name;
    Transaction transaction;
    int gems;
    TransactionResult result;
  } cases[] = {
      {"a pack at its price",
       {.kind = TransactionKind::BoosterPack, .price = 90},
       90,
       TransactionResult::TooFewGems},
      {"a pack a gem over",
       {.kind = TransactionKind::BoosterPack, .price = 90},
       91,
       TransactionResult::Done},
      {"playing on at its price",
       {.kind = TransactionKind::PlayOn, .price = 90},
       90,
       TransactionResult::Done},
      {"playing on a gem short",
       {.kind = TransactionKind::PlayOn, .price = 90},
       89,
       TransactionResult::TooFewGems},
      {"a gift with no gems",
       {.kind = TransactionKind::Gift, .gems = 5},
       0,
       TransactionResult::Done},
  };
  for (const auto& c : cases) {
    Player().SetGemCountForCheats(c.gems);
    EXPECT_EQ(CanAfford(c.transaction), c.result == TransactionResult::Done) << c.name;
    EXPECT_EQ(Transact(c.transaction), c.result) << c.name;
  }
}

TEST_F(TransactionTest, ARefusedSpendChangesNothingAndLogsNothing) {
  Player().SetGemCountForCheats(50);
  const int hammers = Hammers();
  const Transaction pack{
      .kind = TransactionKind::BoosterPack, .price = 190, .booster = HammerLevel1, .boosters = 3};
  EXPECT_EQ(Transact(pack), TransactionResult::TooFewGems);
  EXPECT_EQ(Player().GetGemCount(), 50);
  EXPECT_EQ(Hammers(), hammers);
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0);
  EXPECT_EQ(UnsentHammers(), 0);
}

TEST_F(TransactionTest, ASpendIsAppliedLoggedOnceAndKeptForTheServer) {
  Player().SetGemCountForCheats(300);
  const int hammers = Hammers();
  Transact(
      {.kind = TransactionKind::BoosterPack, .price = 190, .booster = HammerLevel1, .boosters = 3});
  EXPECT_EQ(Player().GetGemCount(), 110);
  EXPECT_EQ(Hammers(), hammers + 3);
  EXPECT_EQ(Records(), 1);
  EXPECT_NE(Log().find("buy_booster"), std::string::npos);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, -190);
  EXPECT_EQ(UnsentHammers(), 3);

  Transact({.kind = TransactionKind::PlayOn, .price = 90, .playOns = 1});
  EXPECT_EQ(Player().GetGemCount(), 20);
  EXPECT_EQ(Records(), 2);
  EXPECT_NE(Log().find("buy_extra_moves"), std::string::npos);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, -280);

  // The changes outlast a restart of the game, until they have been sent.
  Restart();
  EXPECT_EQ(Player().GetGemCount(), 20);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, -280);
}

TEST_F(TransactionTest, LivesBoughtAreGivenUpToTheMostAndLogged) {
  LivesManager& lives = LivesManager::Instance();
  lives.UseLife();
  lives.UseLife();
  Player().SetGemCountForCheats(100);
  EXPECT_EQ(Transact({.kind = TransactionKind::LifeRefill, .price = 90, .lives = 5}),
            TransactionResult::Done);
  EXPECT_EQ(lives.GetLifeCount(), lives.GetMaxLife());
  EXPECT_EQ(Player().GetGemCount(), 10);
  EXPECT_NE(Log().find("buy_life"), std::string::npos);
}

}  // namespace
}  // namespace mv
