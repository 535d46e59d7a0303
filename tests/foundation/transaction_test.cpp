/*
 * Runs purchases, gifts and refusals through Transact and checks the four places a transaction
 * reaches: the player's counters, the history log, the unsent changes in PlayfabProfile and the
 * change events. The source decides how many gems are needed, and the server field decides whether
 * a change is kept for sending. Most cases set the gem count first, so that the numbers can be
 * followed by hand.
 */
#include "foundation/player/transaction.h"

#include "backend/playfab_profile.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using enum BoosterType;
using testing::ElementsAre;

class TransactionTest : public GameTest {
 protected:
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static int Hammers() { return Player().GetBoosterDataByType(HammerLevel1)->count; }
  static std::string Log() { return Prefs().GetString("history_log"); }
  // Counts opening braces, which works as long as a log record holds no nested object.
  static int Records() { return static_cast<int>(std::ranges::count(Log(), '{')); }
  // Despite the field's name, boosters gained are counted here too: buying three hammers gives 3.
  // No entry for the kind counts as 0.
  static int UnsentHammers() {
    for (const auto& entry : PlayfabProfile::Instance().cachedAllUsedBoosterData.usedBoosters) {
      if (entry.id == ToString(HammerLevel1)) return entry.ct;
    }
    return 0;
  }
};

// Packs and life refills must leave at least one gem, so a price of 90 needs 91, while playing on
// may spend the last one. A spend the server has already made goes through whatever the device
// shows.
TEST_F(TransactionTest, APackNeedsAGemMoreThanItsPricePlayingOnDoesNot) {
  const struct {
    const char* name;
    Transaction transaction;
    int gems;
    TransactionResult result;
  } cases[] = {
      {"a pack at its price",
       {.source = TransactionSource::BoosterPack, .price = 90},
       90,
       TransactionResult::TooFewGems},
      {"a pack a gem over",
       {.source = TransactionSource::BoosterPack, .price = 90},
       91,
       TransactionResult::Done},
      {"playing on at its price",
       {.source = TransactionSource::PlayOn, .price = 90},
       90,
       TransactionResult::Done},
      {"playing on a gem short",
       {.source = TransactionSource::PlayOn, .price = 90},
       89,
       TransactionResult::TooFewGems},
      {"a refill at its price",
       {.source = TransactionSource::LifeRefill, .price = 90},
       90,
       TransactionResult::TooFewGems},
      {"a refill a gem over",
       {.source = TransactionSource::LifeRefill, .price = 90},
       91,
       TransactionResult::Done},
      {"a gift with no gems",
       {.source = TransactionSource::Gift, .goods = {.gems = 5}},
       0,
       TransactionResult::Done},
      {"a tower entry the server charged, on a device that shows fewer",
       {.source = TransactionSource::FortuneTowerEntry,
        .price = 60,
        .server = ServerHears::AlreadyApplied},
       40,
       TransactionResult::Done},
      {"a tower play-on the server charged, on a device that shows fewer",
       {.source = TransactionSource::FortuneTowerPlayOn,
        .price = 90,
        .server = ServerHears::AlreadyApplied},
       10,
       TransactionResult::Done},
      {"a tower play-on charged offline, a gem short",
       {.source = TransactionSource::FortuneTowerPlayOn, .price = 30},
       29,
       TransactionResult::TooFewGems},
      {"a tower play-on charged offline, at its price",
       {.source = TransactionSource::FortuneTowerPlayOn, .price = 30},
       30,
       TransactionResult::Done},
  };
  for (const auto& c : cases) {
    // Set anew for each case, since a completed one has spent or added gems.
    Player().SetGemCountForCheats(c.gems);
    // Asked before Transact, because spending can change the answer: 91 gems cover a price of 90
    // once, and the 1 left does not.
    EXPECT_EQ(CanAfford(c.transaction), c.result == TransactionResult::Done) << c.name;
    EXPECT_EQ(Transact(c.transaction), c.result) << c.name;
  }
}

TEST_F(TransactionTest, ATowerSpendTheServerMadeStopsTheDevicesCountAtZero) {
  Player().SetGemCountForCheats(40);
  Transact({.source = TransactionSource::FortuneTowerEntry,
            .price = 60,
            .server = ServerHears::AlreadyApplied});
  // 40 less 60 stops at 0 instead of going to -20.
  EXPECT_EQ(Player().GetGemCount(), 0);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0) << "the server made the change itself";
  Player().SetGemCountForCheats(100);
  Transact({.source = TransactionSource::FortuneTowerPlayOn, .price = 30});
  EXPECT_EQ(Player().GetGemCount(), 70);
  // Setting the count to 100 left no unsent change of its own, so the -30 is the play-on alone.
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, -30) << "an offline play-on waits to be sent";
}

TEST_F(TransactionTest, ARefusedSpendChangesNothingAndLogsNothing) {
  Player().SetGemCountForCheats(50);
  const int hammers = Hammers();
  const Transaction pack{.source = TransactionSource::BoosterPack,
                         .price = 190,
                         .goods = {.boosters = {HammerLevel1, 3}}};
  // The price is judged before anything is applied. With 50 gems against 190, neither the gems nor
  // the hammers move, and no change is queued for the server.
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
  Transact({.source = TransactionSource::BoosterPack,
            .price = 190,
            .goods = {.boosters = {HammerLevel1, 3}}});
  EXPECT_EQ(Player().GetGemCount(), 110);
  EXPECT_EQ(Hammers(), hammers + 3);
  EXPECT_EQ(Records(), 1);
  EXPECT_NE(Log().find("buy_booster"), std::string::npos);
  // The unsent amount is the signed change, not the new total, and it adds up: -190 here and -280
  // after the 90 spent below.
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, -190);
  EXPECT_EQ(UnsentHammers(), 3);

  Transact({.source = TransactionSource::PlayOn, .price = 90, .playOns = 1});
  EXPECT_EQ(Player().GetGemCount(), 20);
  EXPECT_EQ(Records(), 2);
  EXPECT_NE(Log().find("buy_extra_moves"), std::string::npos);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, -280);

  // The changes outlast a restart of the game, until they have been sent.
  Restart();
  // Both sides must be stored. If the count of 20 came back without the unsent -280, the server
  // would not learn of the spending.
  EXPECT_EQ(Player().GetGemCount(), 20);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, -280);
}

TEST_F(TransactionTest, LivesBoughtAreGivenUpToTheMostAndLogged) {
  LivesManager& lives = LivesManager::Instance();
  // Two lives are used so that the refill has something to fill. It brings five, more than were
  // used, and the count still ends exactly at the maximum.
  lives.UseLife();
  lives.UseLife();
  // A refill at 90 needs 91 gems, so 100 is enough and 10 remain.
  Player().SetGemCountForCheats(100);
  EXPECT_EQ(Transact({.source = TransactionSource::LifeRefill, .price = 90, .goods = {.lives = 5}}),
            TransactionResult::Done);
  EXPECT_EQ(lives.GetLifeCount(), lives.GetMaxLife());
  EXPECT_EQ(Player().GetGemCount(), 10);
  EXPECT_NE(Log().find("buy_life"), std::string::npos);
}

TEST_F(TransactionTest, TheServerHearsOnlyOfADelta) {
  const struct {
    const char* name;
    ServerHears server;
    int unsentGems;
    int unsentHammers;
  } cases[] = {
      {"a delta", ServerHears::Delta, 20, 2},
      {"a change the server made", ServerHears::AlreadyApplied, 0, 0},
      {"a change kept on the device", ServerHears::Never, 0, 0},
  };
  for (const auto& c : cases) {
    const PlayfabProfile& profile = PlayfabProfile::Instance();
    Player().SetGemCountForCheats(100);
    const int hammers = Hammers();
    // Unsent changes pile up across the cases: the first leaves 20 gems and 2 hammers waiting. The
    // starting amounts are therefore noted each time and only the difference is compared.
    const int unsentGems = profile.cachedGem;
    const int unsentHammers = UnsentHammers();
    Transact({.source = TransactionSource::Grant,
              .goods = {.gems = 20, .boosters = {HammerLevel1, 2}},
              .server = c.server});
    // The device's own counters move the same way in all three cases; the server field affects
    // just what is queued.
    EXPECT_EQ(Player().GetGemCount(), 120) << c.name;
    EXPECT_EQ(Hammers(), hammers + 2) << c.name;
    EXPECT_EQ(profile.cachedGem - unsentGems, c.unsentGems) << c.name;
    EXPECT_EQ(UnsentHammers() - unsentHammers, c.unsentHammers) << c.name;
  }
}

TEST_F(TransactionTest, EachCounterThatMovesIsAnnounced) {
  LivesManager& lives = LivesManager::Instance();
  Player().SetGemCountForCheats(100);
  // Using a life makes room for the one given below. It happens before the listeners are added, so
  // it is not heard.
  lives.UseLife();
  const int hammers = Hammers();
  std::vector<std::string> heard;
  Player().gemCountChanged.Add(Scene(),
                               [&](int gems) { heard.push_back(fmt::format("gems {}", gems)); });
  Player().boosterCountChanged.Add(Scene(), [&](BoosterType type, int count) {
    heard.push_back(fmt::format("{} {}", ToString(type), count));
  });
  lives.lifeCountChanged.Add(Scene(),
                             [&](int count) { heard.push_back(fmt::format("lives {}", count)); });

  // One transaction announces gems, then boosters, then lives, once each. The events carry the new
  // count and not the change: 100 and 5 gives "gems 105".
  Transact({.source = TransactionSource::ChestCard,
            .goods = {.gems = 5, .boosters = {HammerLevel1, 1}, .lives = 1}});
  EXPECT_THAT(heard,
              ElementsAre("gems 105", fmt::format("HammerLevel1 {}", hammers + 1), "lives 5"));

  // The record's own calls are transactions too.
  heard.clear();
  Player().UseBooster(HammerLevel1);
  lives.UseLife();
  // With true as second argument the number is added, not set: 105 and -5 gives 100.
  Player().SetGemCount(-5, true);
  EXPECT_THAT(heard, ElementsAre(fmt::format("HammerLevel1 {}", hammers), "lives 4", "gems 100"));
}

}  // namespace
}  // namespace mv
