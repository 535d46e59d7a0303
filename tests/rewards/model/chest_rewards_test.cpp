/*
 * Checks the chest model from table to log: reading and refusing reward tables, drawing stickers,
 * granting them to the player, and writing the open-chest entry. A draw fills chestList with one
 * row per sticker and noDupes with one row per card, and the grant turns these into card counts,
 * levels and paid rewards. Rows belong to a table shared with the drawer and also carry the
 * results of the last grant, so tests read them back from noDupes. Player data is a singleton, so
 * loops over cases set or clear the cards they touch.
 */
#include "rewards/model/chest_rewards.h"

#include <algorithm>
#include <map>

#include "backend/playfab_profile.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "engine/content/json.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/stored_record.h"
#include "rewards/model/open_chest_log.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using enum CardType;
using testing::ElementsAre;
using testing::HasSubstr;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
// Total of unlimited lives in minutes. The tests expect 31, 61 and 121 for the three lives cards,
// one more than each card's length, and the amounts add up.
int Minutes() { return LivesManager::Instance().GetInfiniteLifeObject().unlimitedMinutes; }

/// The cards of `rows`, in order.
std::vector<CardType> Cards(const CardRows& rows) {
  std::vector<CardType> cards;
  for (const CardRow& row : rows) cards.push_back(row->card);
  return cards;
}

/// How many stickers of each card.
std::map<CardType, int> Counted(const CardRows& rows) {
  std::map<CardType, int> counts;
  for (const CardRow& row : rows) ++counts[row->card];
  return counts;
}

// Splits the catalogue by number: 3 is a hero, 13 a lives or gem card, 19 a booster. The shipped
// table is held to the same split below.
CardRewardType TypeOf(int card) {
  return card <= 9    ? CardRewardType::Hero
         : card <= 15 ? CardRewardType::LivesGem
                      : CardRewardType::Booster;
}

/// A small table that a test bends to the case: every card weighs 1, unlocks at once and fills
/// at 10, and the chests are empty.
ChestRewardData SmallTable() {
  ChestRewardData table;
  // Rows go in card order, so card n sits at index n - 1; Row and the tests that bend single rows
  // rely on it.
  for (int card = 1; card <= 22; ++card) {
    const bool hero = card <= 9;
    table.chestCardsDatas.push_back({.card = CardType{card},
                                     .cardRewardType = TypeOf(card),
                                     .rewardValue = 1,
                                     .level1Cap = 10,
                                     .level2Cap = 20,
                                     .level3Cap = 30,
                                     .level4Cap = 40,
                                     .isHero = hero ? 1 : 0});
  }
  return table;
}

// Builds a chest's recipe: total is the number of stickers rolled, cards are the candidates, and
// the last three arguments say how many cards of each group may be picked. An empty list leaves
// nothing to pick from.
ChestRecipe Recipe(int total, std::vector<int> cards, int heroes, int gemsAndLives, int boosters) {
  ChestRecipe recipe{.totalCards = total,
                     .selectHeroCards = heroes,
                     .selectGemLiveCards = gemsAndLives,
                     .selectBoosterCards = boosters};
  for (int card : cards) recipe.contentDatas.push_back({CardType{card}, TypeOf(card)});
  return recipe;
}

class ChestRewardsTest : public GameTest {
 protected:
  // Level 40 is past the range where star chests give their fixed first openings, so a chest rolls
  // unless a test lowers the level.
  ChestRewardsTest() { Player().SetPlayerLevel(40, false); }

  /// The drawer on a table of its own, so the test can reach the rows the lists share.
  template <class Drawer>
  std::shared_ptr<ChestRewardData> Use(Drawer& drawer, ChestRewardData table) {
    // The table arrives by value, so a test can go on bending its own copy and hand it over again;
    // the drawer sees a change only after another Use.
    auto shared = std::make_shared<ChestRewardData>(std::move(table));
    drawer.UseTable(shared);
    return shared;
  }
  static CardRow Row(const std::shared_ptr<ChestRewardData>& table, CardType card) {
    // Card numbers start at 1 and rows at 0. The row points into the shared table, so what the
    // grant writes shows up in both.
    return {table, &table->chestCardsDatas[static_cast<int>(card) - 1]};
  }
  /// Gives the drawer `stickers` of each card, as a draw would leave them, and grants them.
  template <class Drawer>
  static void Grant(Drawer& drawer, const std::shared_ptr<ChestRewardData>& table,
                    std::vector<std::pair<CardType, int>> stickers) {
    drawer.chestList.clear();
    drawer.noDupes.clear();
    for (const auto& [card, count] : stickers) {
      // The card is listed even with a count of 0, which is how a test sets up a card that was
      // picked but won no sticker.
      drawer.noDupes.push_back(Row(table, card));
      drawer.chestList.insert(drawer.chestList.end(), count, Row(table, card));
    }
    drawer.GiveRewards();
  }

  ChestRewards star;
  ChestRewardM3Scene level;
};

// --- The shipped table ---------------------------------------------------------------------------

TEST_F(ChestRewardsTest, TheShippedTableKeepsTheGameInBounds) {
  const std::shared_ptr<ChestRewardData> table = LoadChestRewardTable();
  ASSERT_TRUE(table);
  EXPECT_EQ(ChestTableFault(*table), "");
  const auto& rows = table->chestCardsDatas;
  ASSERT_GE(rows.size(), 22u);
  ASSERT_LE(rows.size(), Player().Data().cards.size()) << "every card needs an entry to fill";

  // The boosters' cards come no earlier than the boosters themselves.
  const PlayerData& fresh = Table<PlayerData>("PlayerData");
  for (const BoosterItemData& booster : fresh.boosterItems) {
    const CardType card = CardOf(booster.type);
    // Boosters whose card falls outside this range have no sticker row to compare.
    if (card < BoosterHammerLevel1 || card > BoosterDouble) continue;
    EXPECT_GE(rows[static_cast<int>(card) - 1].unlockLevel, booster.unlockLevel)
        << static_cast<int>(card);
  }
  // The heroes come no earlier than their chapters, and the chests unlock the ones they should.
  const struct {
    CardType card;
    // The cap bounds follow from the fixed gifts. The Scottish Fold gets 5 stickers and later 5
    // more, so a cap of 6 to 10 stays open after the first chest and fills with the second. The
    // Sphynx gets 10 at once, so its cap may not exceed 10.
    int chapterStart, leastCap, mostCap;
  } heroes[] = {
      {CatScottishFold, 1, 6, 10},        {CatSphynx, 21, 1, 10},
      {CatExoticShorthair, 21, 16, 100},  {CatNorwegianForest, 81, 1, 10},
      {CatAsianLeopardCat, 201, 16, 100}, {CatSiamese, 351, 16, 100},
      {CatGrumpyCat, 501, 16, 100},       {CatVanCat, 651, 16, 100},
  };
  // A chapter's chest gives 5 fixed stickers of these and can roll every other sticker to them.
  EXPECT_LE(5 + table->chestChapter.totalCards, 15);
  for (const auto& hero : heroes) {
    const ChestCardsData& row = rows[static_cast<int>(hero.card) - 1];
    EXPECT_GE(row.unlockLevel, hero.chapterStart) << static_cast<int>(hero.card);
    EXPECT_GE(row.level1Cap, hero.leastCap) << static_cast<int>(hero.card);
    EXPECT_LE(row.level1Cap, hero.mostCap) << static_cast<int>(hero.card);
  }
  // Exact caps for the lives, gem and booster cards. Heroes are absent from the map because the
  // loop above only bounds theirs.
  const std::map<int, int> caps = {{10, 10}, {11, 10}, {12, 10}, {13, 20}, {14, 20},
                                   {15, 20}, {16, 30}, {17, 40}, {18, 40}, {19, 40},
                                   {20, 30}, {21, 30}, {22, 30}};
  for (int card = 1; card <= 22; ++card) {
    const ChestCardsData& row = rows[card - 1];
    EXPECT_EQ(row.cardRewardType, TypeOf(card)) << card;
    EXPECT_EQ(row.isHero, card <= 9 ? 1 : 0) << card;
    if (caps.contains(card)) {
      EXPECT_EQ(row.level1Cap, caps.at(card)) << card;
    }
  }
}

TEST_F(ChestRewardsTest, AnUnfitTableIsRefusedWithItsFaultNamed) {
  // Each case breaks one thing in a table that is otherwise accepted. Two limits are met below
  // their plain sums: two heroes and two lives or gem cards make four, and the feast's lives card
  // would be a fifth; 91 stickers with the feast's ten would make 101. Catalogue rows are counted
  // from 0 in the message, so row 4 should hold card 5.
  const struct {
    const char* fault;
    void (*bend)(ChestRewardData&);
  } cases[] = {
      {"more than 4 hero, lives and gem cards",
       [](ChestRewardData& t) { t.chest1 = Recipe(10, {}, 2, 2, 0); }},
      {"more than 4 booster cards", [](ChestRewardData& t) { t.chest3 = Recipe(10, {}, 0, 0, 5); }},
      {"more than 100 stickers", [](ChestRewardData& t) { t.chest2 = Recipe(91, {}, 1, 1, 1); }},
      {"card 14 has a cap of 0", [](ChestRewardData& t) { t.chestCardsDatas[13].level1Cap = 0; }},
      {"cap of 101", [](ChestRewardData& t) { t.chestCardsDatas[0].level1Cap = 101; }},
      {"hero card 3 has a level cap of 0",
       [](ChestRewardData& t) { t.chestCardsDatas[2].level3Cap = 0; }},
      {"catalogue row 4 is card 13",
       [](ChestRewardData& t) { t.chestCardsDatas[4].card = Gem100; }},
      {"fewer than 22", [](ChestRewardData& t) { t.chestCardsDatas.resize(17); }},
  };
  for (const auto& c : cases) {
    ChestRewardData table = SmallTable();
    c.bend(table);
    EXPECT_FALSE(ReadChestRewardTable(ToJson(table), "fixture")) << c.fault;
    // Taking the errors empties the list, so each case must produce exactly one message of its
    // own.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(c.fault))) << c.fault;
  }
  // A chest that names a card the catalogue lacks only loses that row.
  ChestRewardData unknown = SmallTable();
  // One lives or gem card may be picked and the unknown card 30 stands first. All five stickers
  // must still be card 13, so the lost row may not use up the pick.
  unknown.chest1 = Recipe(5, {13}, 0, 1, 0);
  unknown.chest1.contentDatas.insert(unknown.chest1.contentDatas.begin(),
                                     {CardType{30}, CardRewardType::LivesGem});
  const std::shared_ptr<ChestRewardData> read = ReadChestRewardTable(ToJson(unknown), "fixture");
  ASSERT_TRUE(read);
  level.UseTable(read);
  level.GetChest1Rewards(false);
  EXPECT_THAT(Counted(level.chestList), (std::map<CardType, int>{{Gem100, 5}}));

  EXPECT_FALSE(ReadChestRewardTable(R"({"chestCardsDatas": 3})", "fixture"));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("unreadable")));
  EXPECT_TRUE(ReadChestRewardTable(ToJson(SmallTable()), "fixture"));
}

// Neither drawer has been given a table here. Level 4 would otherwise bring the first star chest's
// fixed gift, so the flag must survive for a later opening.
TEST_F(ChestRewardsTest, WithoutATableAChestGivesNothingAndKeepsItsFirstOpening) {
  Player().SetPlayerLevel(4, false);
  star.GetChest1Rewards();
  level.GetChest2Rewards(/*giveHearth=*/true);
  level.GiveRandomChapter(2);
  level.MoreRewardsDG(ChestType::Chest1);
  for (const ChestDrawer* drawer :
       {static_cast<ChestDrawer*>(&star), static_cast<ChestDrawer*>(&level)}) {
    EXPECT_TRUE(drawer->chestList.empty());
    EXPECT_TRUE(drawer->noDupes.empty());
  }
  // True means that the first opening is still to come; it turns false once the gift has been
  // given. Index 0 is the first star chest.
  EXPECT_TRUE(Player().IsChestFirstTimeOpened(0));
  EXPECT_EQ(Player().GetCardCount(Lives30Min), 0);
}

// --- First openings ------------------------------------------------------------------------------

TEST_F(ChestRewardsTest, ANewPlayersFirstThreeStarChestsUnlockTheScottishFold) {
  star.Load();
  const int hammers = Player().GetBoosterDataByType(BoosterType::HammerLevel1)->count;

  Player().SetPlayerLevel(4, false);  // after level 3
  star.GetChest1Rewards();
  EXPECT_THAT(Counted(star.chestList),
              (std::map<CardType, int>{{CatScottishFold, 5}, {Lives30Min, 10}}));
  EXPECT_EQ(star.chestList.front()->card, CatScottishFold) << "catalogue order";
  ASSERT_THAT(Cards(star.noDupes), ElementsAre(CatScottishFold, Lives30Min));
  EXPECT_EQ(star.noDupes[0]->heroRevealed, 1);
  EXPECT_EQ(Player().GetCardCount(CatScottishFold), 5);
  // Five stickers leave the card under its cap, so the hero is revealed but stays at level 0.
  EXPECT_EQ(Player().GetCardLevel(CatScottishFold), 0);
  EXPECT_EQ(star.noDupes[1]->level1Done, 1);
  EXPECT_EQ(Minutes(), 31);
  EXPECT_FALSE(Player().IsChestFirstTimeOpened(0));

  Player().SetPlayerLevel(6, false);  // after level 5
  star.Load();
  star.GetChest2Rewards();
  ASSERT_THAT(Cards(star.noDupes), ElementsAre(CatScottishFold));
  // All five count, so 5 held and 5 given meet the cap exactly. The hero goes to level 1 and its
  // count starts again at 0.
  EXPECT_EQ(star.noDupes[0]->collectedForAnim, 5);
  EXPECT_EQ(star.noDupes[0]->level1Done, 1);
  EXPECT_EQ(Player().GetCardLevel(CatScottishFold), 1);
  EXPECT_EQ(Player().GetCardCount(CatScottishFold), 0);

  Player().SetPlayerLevel(11, false);  // after level 10
  star.Load();
  star.GetChest3Rewards();
  EXPECT_THAT(Cards(star.noDupes), ElementsAre(Lives2Hour, BoosterHammerLevel1));
  // Both cards start empty and both pay, so the 40 stickers are just their two caps: 10 for the
  // lives and 30 for the hammer.
  EXPECT_EQ(star.chestList.size(), 40u);
  EXPECT_EQ(Player().GetBoosterDataByType(BoosterType::HammerLevel1)->count, hammers + 1);
  EXPECT_EQ(Minutes(), 31 + 121);
  EXPECT_EQ(Player().GetCardCount(BoosterHammerLevel1), 0);

  // Once opened, a star chest rolls.
  star.Load();
  star.GetChest1Rewards();
  EXPECT_EQ(star.chestList.size(),
            static_cast<std::size_t>(LoadChestRewardTable()->chest1.totalCards));
}

// From this level the fixed gift no longer applies. The roll leaves the flag alone, so true here
// means unspent, not that the gift was given.
TEST_F(ChestRewardsTest, FromLevelTwentyAFirstStarChestRollsAndKeepsItsFlag) {
  Player().SetPlayerLevel(20, false);
  star.Load();
  star.GetChest2Rewards();
  EXPECT_EQ(star.chestList.size(),
            static_cast<std::size_t>(LoadChestRewardTable()->chest2.totalCards));
  EXPECT_TRUE(Player().IsChestFirstTimeOpened(1));
}

TEST_F(ChestRewardsTest, AChestGrantedJustBeforeTheGameIsKilledIsCreditedOnce) {
  Player().SetPlayerLevel(4, false);
  star.Load();
  star.GetChest1Rewards();
  // Nothing is saved by hand before the restart, so the grant itself must have stored cards, lives
  // and the flag together. If the flag were lost, the gift would come twice; if the cards were
  // lost, not at all.
  Restart();
  EXPECT_EQ(Player().GetCardCount(CatScottishFold), 5);
  EXPECT_FALSE(Player().IsChestFirstTimeOpened(0));
  EXPECT_EQ(Minutes(), 31);

  ChestRewards again;
  again.Load();
  again.GetChest1Rewards();
  EXPECT_EQ(again.chestList.size(),
            static_cast<std::size_t>(LoadChestRewardTable()->chest1.totalCards))
      << "the first opening is not given twice";
}

// --- The draw ------------------------------------------------------------------------------------

TEST_F(ChestRewardsTest, APickedCardIsListedOnceAndOnlyWeightedCardsAreDrawn) {
  ChestRewardData table = SmallTable();
  table.chestCardsDatas[12].rewardValue = 0;  // the hundred gems weigh nothing
  // Asks for three lives or gem cards and two boosters while offering one of each, so a pick that
  // repeats cards would show up as extra rows.
  table.chest1 = Recipe(30, {13, 19}, 0, 3, 2);
  Use(level, table);
  level.GetChest1Rewards(false);
  EXPECT_THAT(Cards(level.noDupes), ElementsAre(Gem100, BoosterPaw));
  // Picking and rolling are separate steps: the gem card keeps its place in noDupes, but with
  // weight 0 it wins none of the 30 stickers.
  EXPECT_THAT(Counted(level.chestList), (std::map<CardType, int>{{BoosterPaw, 30}}));
  EXPECT_EQ(level.noDupes[0]->collectedForAnim, 0);
}

TEST_F(ChestRewardsTest, WhatAChestMayHoldFollowsThePlayer) {
  ChestRewardData table = SmallTable();
  // Index 4 is card 5. Its unlock level of 50 is above the player's 40, which keeps it out of the
  // pick.
  table.chestCardsDatas[4].unlockLevel = 50;  // the Exotic comes later
  // Heroes only: the Scottish Fold, unlocked below; the Exotic, not yet; the Siamese.
  table.chest2 = Recipe(20, {2, 5, 3}, 4, 0, 0);
  Player().SetCardLevel(CatScottishFold, 1);
  // The pick is random, so the case runs several times. Each pass must lock the Siamese again,
  // because 4 held and 20 given pass the cap of 10 and unlock it, and an unlocked hero is no
  // longer offered.
  for (int i = 0; i < 5; ++i) {
    Player().SetCardLevel(CatSiamese, 0);
    Player().SetCardCount(CatSiamese, 4);  // still locked, so still wanted
    Use(level, table);
    level.GetChest2Rewards(false);
    EXPECT_THAT(Cards(level.noDupes), ElementsAre(CatSiamese));
    // The daily gift's chests hold no hero: the chest falls back to the cross hammer.
    Use(level, table);
    level.GetChest2RewardsForDG();
    EXPECT_THAT(Counted(level.chestList), (std::map<CardType, int>{{BoosterHammerLevel2, 20}}));
  }
}

TEST_F(ChestRewardsTest, AChestWithNothingToDrawNeverDrawsFromAnEmptyBag) {
  ChestRewardData table = SmallTable();
  // Picks are asked for in every group but no candidate is listed, so the fallback hammer must
  // take all six stickers.
  table.chest1 = Recipe(6, {}, 1, 1, 1);
  // The star chests have no fallback card of their own, and the chosen cards may weigh nothing.
  Use(star, table);
  // Marks the first opening as spent, so the chest takes the rolling path.
  Player().SetChestFirstTimeOpened(0);
  star.GetChest1Rewards();
  EXPECT_THAT(Counted(star.chestList), (std::map<CardType, int>{{BoosterHammerLevel2, 6}}));
  EXPECT_THAT(Cards(star.noDupes), ElementsAre(BoosterHammerLevel2));
  EXPECT_EQ(Player().GetCardCount(BoosterHammerLevel2), 6);

  // Indexes 16 and 19 are cards 17 and 20, the fallback hammer and the disco. With both at weight
  // 0 no card can win a sticker, so the chest ends empty while the picked disco is still listed.
  table.chestCardsDatas[16].rewardValue = 0;
  table.chest1 = Recipe(6, {20}, 0, 0, 1);
  table.chestCardsDatas[19].rewardValue = 0;
  Use(level, table);
  level.GetChest1Rewards(false);
  EXPECT_TRUE(level.chestList.empty());
  EXPECT_THAT(Cards(level.noDupes), ElementsAre(BoosterDisco));
  EXPECT_EQ(Player().GetCardCount(BoosterDisco), 0);
}

TEST_F(ChestRewardsTest, TheFeastsChestGivesItsTenLivesStickersFirst) {
  ChestRewardData table = SmallTable();
  table.chest2 = Recipe(12, {19}, 0, 0, 1);
  Use(level, table);
  level.GetChest2Rewards(/*giveHearth=*/true);
  // The feast's ten stickers come on top of the recipe's total: 10 + 12 = 22. They also fill the
  // lives card's cap of 10, which pays the 61 minutes checked below.
  ASSERT_EQ(level.chestList.size(), 22u);
  EXPECT_THAT(Counted(level.chestList),
              (std::map<CardType, int>{{Lives1Hour, 10}, {BoosterPaw, 12}}));
  EXPECT_TRUE(std::all_of(level.chestList.begin(), level.chestList.begin() + 10,
                          [](const CardRow& row) { return row->card == Lives1Hour; }));
  EXPECT_THAT(Cards(level.noDupes), ElementsAre(Lives1Hour, BoosterPaw));
  EXPECT_EQ(Minutes(), 61);

  // Picked as well, the lives card is listed once and weighs in the roll.
  table.chest3 = Recipe(12, {12}, 0, 2, 0);
  Use(level, table);
  level.GetChest3Rewards(/*giveHearth=*/true);
  EXPECT_THAT(Cards(level.noDupes), ElementsAre(Lives2Hour));
  EXPECT_EQ(level.chestList.size(), 22u);
}

// --- The grant -----------------------------------------------------------------------------------

TEST_F(ChestRewardsTest, AChestDrawnAgainOnTheSameTableCreditsOnlyItsOwnStickers) {
  ChestRewardData table = SmallTable();
  // Three stickers a chest divide the cap of 30 evenly, so no chest overshoots it and loses
  // stickers. A hundred chests give 300, exactly ten full cards with none left over.
  table.chestCardsDatas[static_cast<int>(BoosterPaw) - 1].level1Cap = 30;
  table.chest1 = Recipe(3, {19}, 0, 0, 1);
  Use(star, table);
  BoosterItemData& paws = *Player().GetBoosterDataByType(BoosterType::Paw);
  const int before = paws.count;
  star.ButtonClicked();  // a hundred chests of three stickers: ten full cards
  EXPECT_EQ(paws.count, before + 10);
  EXPECT_EQ(Player().GetCardCount(BoosterPaw), 0);
  // The row shows the last chest's three stickers, not the 300 of all chests, so the grant must
  // start its result fields afresh each time.
  EXPECT_EQ(star.noDupes[0]->collectedForAnim, 3);

  // The second chest finds the hero already seen.
  table.chest1 = Recipe(3, {3}, 1, 0, 0);
  Use(level, table);
  level.GetChest1Rewards(false);
  EXPECT_EQ(level.noDupes[0]->heroRevealed, 1);
  // Drawn without another Use, so the rows still hold the first chest's results. The reveal must
  // go back to 0, while the player's count adds up to 6.
  level.GetChest1Rewards(false);
  EXPECT_EQ(level.noDupes[0]->collectedForAnim, 3);
  EXPECT_EQ(level.noDupes[0]->heroRevealed, 0);
  EXPECT_EQ(Player().GetCardCount(CatSiamese), 6);
}

TEST_F(ChestRewardsTest, AGrantFillsACardOnceAndDropsWhatIsLeft) {
  const struct {
    const char* name;
    CardType card;
    // The first line is what the player holds and the chest gives, the second what the grant
    // reports and leaves behind. In the first case 8 held and 5 given meet a cap of 10: 2 are
    // collected, 3 are dropped, the count returns to 0 and the level becomes 1.
    int held, level, given;
    int collected, done, revealed, heldAfter, levelAfter;
  } cases[] = {
      {"a locked hero fills", CatSiamese, 8, 0, 5, 2, 1, 0, 0, 1},
      {"a locked hero is seen", CatSiamese, 0, 0, 3, 3, 0, 1, 3, 0},
      {"an unlocked hero takes none", CatSiamese, 4, 1, 6, 6, 0, 0, 4, 1},
      {"a hero above its cap unlocks", CatSiamese, 12, 0, 3, 0, 1, 0, 0, 1},
      {"a card at its cap pays with none", BoosterPaw, 10, 0, 0, 0, 1, 0, 0, 0},
      {"a card not drawn is only seen", BoosterPaw, 4, 0, 0, 0, 0, 0, 4, 0},
      {"a card above its cap pays", BoosterPaw, 15, 0, 2, 0, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // A new table for each case keeps one case's result fields out of the next.
    const auto table = Use(level, SmallTable());
    Player().SetCardCount(c.card, c.held);
    Player().SetCardLevel(c.card, c.level);
    Grant(level, table, {{c.card, c.given}});
    const ChestCardsData& row = *level.noDupes[0];
    // What is reported can differ from what is credited: an unlocked hero given 6 reports all 6,
    // yet its count stays at 4.
    EXPECT_EQ(row.collectedForAnim, c.collected) << c.name;
    EXPECT_EQ(row.level1Done, c.done) << c.name;
    EXPECT_EQ(row.heroRevealed, c.revealed) << c.name;
    // The starting count is taken before the stickers are added, even when it is already above the
    // cap.
    EXPECT_EQ(row.firstCardCountForAnim, c.held) << c.name;
    EXPECT_EQ(Player().GetCardCount(c.card), c.heldAfter) << c.name;
    EXPECT_EQ(Player().GetCardLevel(c.card), c.levelAfter) << c.name;
    EXPECT_TRUE(Player().Data().cards[static_cast<int>(c.card) - 1].isSeen) << c.name;
  }
}

TEST_F(ChestRewardsTest, AFilledCardPaysItsReward) {
  PlayfabProfile& profile = PlayfabProfile::Instance();
  const int gems = Player().GetGemCount();
  const int cachedGems = profile.cachedGem;
  const auto table = Use(level, SmallTable());
  Player().SetCardCount(Gem250, 5);
  // Forty stickers on a cap of 10 would fill a card four times, but a grant pays each card once:
  // one hour, not four, and 250 gems, not 1000. The gem card's five held stickers go with the
  // rest.
  Grant(level, table, {{Lives30Min, 10}, {Lives1Hour, 40}, {Lives2Hour, 10}, {Gem250, 40}});
  EXPECT_EQ(Minutes(), 31 + 61 + 121);
  EXPECT_EQ(Player().GetGemCount(), gems + 250);
  // The gems must reach the profile's cached amount as well as the player's own count, or the two
  // would drift apart.
  EXPECT_EQ(profile.cachedGem, cachedGems + 250);
  EXPECT_EQ(Player().GetCardCount(Gem250), 0);

  const CardType boosters[] = {BoosterHammerLevel1, BoosterHammerLevel2, BoosterHammerLevel3,
                               BoosterPaw,          BoosterDisco,        BoosterTriple,
                               BoosterDouble};
  for (CardType card : boosters) {
    BoosterItemData& item = *Player().GetBoosterDataByType(BoosterOf(card));
    const int before = item.count;
    // 25 stickers could fill the cap of 10 twice; one booster is credited and the rest dropped.
    Grant(level, table, {{card, 25}});
    EXPECT_EQ(item.count, before + 1) << static_cast<int>(card);
  }
}

TEST_F(ChestRewardsTest, TheLevelsGrantListsHeroesFirstAndTheMenusKeepsTheDrawOrder) {
  auto table = Use(level, SmallTable());
  Grant(level, table, {{BoosterPaw, 1}, {Gem100, 1}, {CatSiamese, 1}, {Lives30Min, 1}});
  // Sorted by group only: heroes, then lives and gems, then boosters. Gem100 stays ahead of
  // Lives30Min because it was drawn first, although its card number is higher.
  EXPECT_THAT(Cards(level.noDupes), ElementsAre(CatSiamese, Gem100, Lives30Min, BoosterPaw));
  table = Use(star, SmallTable());
  Grant(star, table, {{BoosterPaw, 1}, {Gem100, 1}, {CatSiamese, 1}});
  EXPECT_THAT(Cards(star.noDupes), ElementsAre(BoosterPaw, Gem100, CatSiamese));
}

// --- The daily gift's bonus ----------------------------------------------------------------------

TEST_F(ChestRewardsTest, TheDailyGiftsBonusCompletesANearlyFullCard) {
  // The bonus goes to a nearly full card that the chest did not already give. Gem250 at 19 of 20
  // gets 1, and Lives30Min at 8 gets 2. With no such card it is five stickers of the first booster
  // not rolled, starting at BoosterHammerLevel1. The last case leaves out only BoosterDouble and
  // gets nothing, so that card is not a fallback.
  const struct {
    const char* name;
    ChestType kind;
    std::vector<std::pair<CardType, int>> held;
    /// What the daily gift's chest gave.
    std::vector<std::pair<CardType, int>> rolled;
    std::map<CardType, int> bonus;
  } cases[] = {
      {"one gem sticker short",
       ChestType::Chest2,
       {{Gem250, 19}},
       {{Lives1Hour, 3}},
       {{Gem250, 1}}},
      {"lives already rolled",
       ChestType::Chest3,
       {{Lives2Hour, 9}},
       {{Lives2Hour, 2}},
       {{BoosterHammerLevel1, 5}}},
      {"lives nearly full", ChestType::Chest1, {{Lives30Min, 8}}, {}, {{Lives30Min, 2}}},
      {"another gem card rolled",
       ChestType::Chest1,
       {{Gem100, 19}},
       {{Gem500, 1}},
       {{BoosterHammerLevel1, 5}}},
      {"a triple nearly full",
       ChestType::Chest1,
       {{BoosterTriple, 30}},
       {{BoosterDouble, 4}},
       {{BoosterTriple, 5}}},
      {"a paw nearly full",
       ChestType::Chest1,
       {{BoosterPaw, 36}, {BoosterDisco, 25}},
       {},
       {{BoosterPaw, 5}}},
      {"the first booster left out",
       ChestType::Chest1,
       {},
       {{BoosterHammerLevel1, 1}, {BoosterHammerLevel2, 1}},
       {{BoosterHammerLevel3, 5}}},
      {"every booster rolled",
       ChestType::Chest1,
       {},
       {{BoosterHammerLevel1, 1},
        {BoosterHammerLevel2, 1},
        {BoosterHammerLevel3, 1},
        {BoosterPaw, 1},
        {BoosterDisco, 1},
        {BoosterTriple, 1}},
       {}},
  };
  for (const auto& c : cases) {
    ChestRewardData fresh = SmallTable();
    // Caps of 60 keep the grant from filling and emptying a card during setup: Lives2Hour at 9
    // with 2 more would pass a cap of 10. Gem250 gets 20 so that 19 held leaves it one short.
    for (ChestCardsData& row : fresh.chestCardsDatas) row.level1Cap = 60;
    fresh.chestCardsDatas[static_cast<int>(Gem250) - 1].level1Cap = 20;
    for (const auto& [card, count] : c.held) Player().SetCardCount(card, count);
    const auto table = Use(level, fresh);
    Grant(level, table, c.rolled);
    // The grant has added the rolled stickers to the counts, so the held ones are set again; the
    // bonus is to be judged on these numbers.
    for (const auto& [card, count] : c.held) Player().SetCardCount(card, count);
    level.MoreRewardsDG(c.kind);
    // The bonus replaces the gift chest's lists instead of adding to them, so only the bonus
    // stickers are found here.
    EXPECT_EQ(Counted(level.chestList), c.bonus) << c.name;
    EXPECT_EQ(level.noDupes.size(), c.bonus.size()) << c.name;
    for (const auto& [card, count] : c.bonus) {
      // No case expects more than one bonus card, so the first row is the one to check.
      EXPECT_EQ(level.noDupes[0]->collectedForAnim, count) << c.name;
    }
    // Held and rolled cards go back to 0, or a nearly full card from this case could win the bonus
    // in a later one.
    for (const auto& [card, count] : c.held) Player().SetCardCount(card, 0);
    for (const auto& [card, count] : c.rolled) Player().SetCardCount(card, 0);
  }
}

// --- Chapters ------------------------------------------------------------------------------------

TEST_F(ChestRewardsTest, ChapterTwosChestGivesTheSphynxBackAndRevealsTheExotic) {
  Player().SetCardLevel(CatSphynx, 2);
  Player().SetCardCount(CatSphynx, 7);
  Player().SetCardCount(CatExoticShorthair, 9);
  level.Init();
  // The reset comes before the draw. The Sphynx was at level 2 with 7 stickers and has to start
  // locked and empty for its ten stickers to unlock it again.
  ChestRewardM3Scene::ResetChapterHeroes(2);
  level.GiveRandomChapter(2);
  ASSERT_GE(level.noDupes.size(), 2u);
  EXPECT_THAT(Cards(level.noDupes), testing::IsSupersetOf({CatSphynx, CatExoticShorthair}));
  EXPECT_EQ(level.noDupes[0]->card, CatSphynx);
  EXPECT_EQ(level.noDupes[1]->card, CatExoticShorthair);
  EXPECT_EQ(level.noDupes[0]->level1Done, 1);
  EXPECT_EQ(level.noDupes[1]->heroRevealed, 1);
  EXPECT_EQ(Player().GetCardLevel(CatSphynx), 1);
  EXPECT_EQ(Player().GetCardCount(CatSphynx), 0);
  EXPECT_EQ(Player().GetCardLevel(CatExoticShorthair), 0);
  // Five stickers are fixed and the roll may add more, so this is a lower bound. The level stays 0
  // because even 15 are under the cap.
  EXPECT_GE(Player().GetCardCount(CatExoticShorthair), 5);
  // The 15 fixed stickers are ten for the Sphynx and five for the Exotic; the chapter's roll comes
  // on top.
  EXPECT_EQ(level.chestList.size(),
            static_cast<std::size_t>(15 + LoadChestRewardTable()->chestChapter.totalCards));

  // Chapter 3 has no hero of its own: its chest is the roll alone.
  Player().SetCardLevel(CatSphynx, 1);
  level.Init();
  ChestRewardM3Scene::ResetChapterHeroes(3);
  level.GiveRandomChapter(3);
  EXPECT_EQ(Player().GetCardLevel(CatSphynx), 1);
  EXPECT_EQ(level.chestList.size(),
            static_cast<std::size_t>(LoadChestRewardTable()->chestChapter.totalCards));
}

TEST_F(ChestRewardsTest, TheLevelsOwnChapterChestsMarkTheirOpening) {
  level.Init();
  ChestRewardM3Scene::ResetChapterHeroes(8);
  // The numbers do not line up: GiveChapter4 is called after resetting chapter 8's heroes and
  // marks flag 6, leaving flag 7 alone. It gives just the five fixed stickers, with no roll.
  level.GiveChapter4();
  EXPECT_THAT(Counted(level.chestList), (std::map<CardType, int>{{CatSiamese, 5}}));
  EXPECT_FALSE(Player().IsChestFirstTimeOpened(6));
  EXPECT_TRUE(Player().IsChestFirstTimeOpened(7));
}

// --- The log -------------------------------------------------------------------------------------

TEST_F(ChestRewardsTest, TheOpenChestLogListsTheStickersGivenAndWhereTheCardsStood) {
  const auto table = Use(level, SmallTable());
  Player().SetCardLevel(CatSiamese, 1);
  Player().SetCardCount(CatSiamese, 3);
  // The paw is listed with no stickers, to show that such a row is left out of the log.
  Grant(level, table, {{CatSiamese, 4}, {Gem100, 2}, {BoosterPaw, 0}});
  CreateOpenChestLog(2, 3, kChestLogQuestChest, level.noDupes);
  const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
  EXPECT_THAT(log, HasSubstr(R"("cmdName":"open_chest")"));
  // The log gives the level below the player's: 40 is written as 39.
  EXPECT_THAT(log, HasSubstr(R"("level":39)"));
  // The target follows the hero's level: at level 1 it is the second cap, 20, while the gem card
  // at level 0 aims for the first, 10. The current amount is the count before the grant, which is
  // why the gem card shows 0 despite its two stickers.
  EXPECT_THAT(log, HasSubstr(R"("amount":4,"item_id":3,"type":"sticker","hero_level":1,)"
                             R"("current_amount":3,"target_amount":20)"));
  EXPECT_THAT(log, HasSubstr(R"("amount":2,"item_id":13,"type":"sticker","hero_level":0,)"
                             R"("current_amount":0,"target_amount":10)"));
  EXPECT_THAT(log, testing::Not(HasSubstr(R"("item_id":19)")));
  EXPECT_THAT(log, HasSubstr(R"("quest_type":3,"chest_level":2)"));
}

}  // namespace
}  // namespace mv
