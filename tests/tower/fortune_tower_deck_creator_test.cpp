/*
 * Checks the dealer of the tower's cards, from the table of decks it reads to the four types and
 * counts it leaves in its public arrays for a floor. Most tests put a small table straight into
 * the dealer, call CreateCardsForFloor and read those arrays; one reads the shipped table and
 * deals from it after Init. A card of type None is the rat. Placement and odds are judged over
 * many deals, while the last two tests seed the generator, so there the order and number of draws
 * matter as much as the cards.
 */
#include "tower/fortune_tower_deck_creator.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/content/json.h"
#include "engine/core/random.h"
#include "foundation/player/player_data_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using enum CardType;
using testing::HasSubstr;

// Arguments follow the field order of FortuneTowerDeck, since the braces fill it by position;
// weight and type are both int, so swapping them would still compile.
FortuneTowerDeck Deck(std::vector<CardType> cards, std::vector<int> counts, int weight, int type) {
  return {std::move(cards), std::move(counts), weight, type};
}

/// One deck of each kind, each card telling its place and its kind apart.
FortuneTowerDeckRoot SmallDecks() {
  // Deck i is of kind i + 1, and the tests index the table on that basis. Gem250 stands in the
  // kind 2 deck alone, so finding it on a floor also proves which kind was dealt.
  return {
      {Deck({Lives30Min, Gem100, BoosterDisco}, {1, 2, 3}, 1, 1),
       Deck({Gem250, Lives1Hour, BoosterPaw, Gem500}, {1, 2, 3, 4}, 1, 2),
       Deck({Lives2Hour, BoosterTriple, BoosterDouble, Gem100}, {1, 2, 3, 4}, 1, 3),
       Deck({Gem500, Lives2Hour, BoosterHammerLevel3, BoosterHammerLevel2}, {5, 6, 7, 8}, 1, 4)}};
}

class FortuneTowerDeckCreatorTest : public GameTest {
 protected:
  // Writes the table directly into the component and does not call Init, so the decks under test
  // are exactly those passed in, with no check made on them here.
  FortuneTowerDeckCreator& Dealer(FortuneTowerDeckRoot decks) {
    FortuneTowerDeckCreator& dealer = Scene().AddChild("Dealer").Add<FortuneTowerDeckCreator>();
    dealer._data = std::move(decks);
    return dealer;
  }

  // Drops the slot order and keeps duplicates, so a test can compare what was dealt without
  // knowing where the shuffle put it.
  static std::multiset<CardType> Dealt(const FortuneTowerDeckCreator& dealer) {
    return {dealer.createdCardTypesForFloor.begin(), dealer.createdCardTypesForFloor.end()};
  }
};

TEST_F(FortuneTowerDeckCreatorTest, TheShippedDecksDealEveryFloor) {
  std::string error;
  const std::optional<FortuneTowerDeckRoot> shipped = FortuneTowerDeckCreator::ReadDecks(&error);
  ASSERT_TRUE(shipped) << error;
  std::map<int, int> weightOfKind;
  for (const FortuneTowerDeck& deck : shipped->decks) {
    // Every deck of the table must be one the dealer can deal, not only enough of them.
    ASSERT_GE(deck.type, 1);
    // With kinds held to 1 to 4 here, four entries in weightOfKind at the end can only mean that
    // each kind is present.
    ASSERT_LE(deck.type, 4);
    EXPECT_GT(deck.weight, 0);
    weightOfKind[deck.type] += deck.weight;
    // Kind 1 needs only three cards because the fourth slot of its floors is the rat or, on floor
    // 1, a copy of another slot.
    EXPECT_GE(deck.cardTypes.size(), deck.type == 1 ? 3u : 4u);
    ASSERT_EQ(deck.cardCounts.size(), deck.cardTypes.size());
    for (std::size_t c = 0; c < deck.cardTypes.size(); ++c) {
      // The two bounds lean on the order of the CardType enum: the tower's rewards must stay
      // between Lives30Min and BoosterDouble.
      EXPECT_GE(deck.cardTypes[c], Lives30Min);
      EXPECT_LE(deck.cardTypes[c], BoosterDouble);
      // Counts grow up to ten times on the top floors.
      EXPECT_GE(deck.cardCounts[c], 1);
      EXPECT_LE(deck.cardCounts[c], 6);
    }
  }
  EXPECT_EQ(weightOfKind.size(), 4u);
  EXPECT_EQ(FortuneTowerDeckCreator::CheckDecks(*shipped), "");

  FortuneTowerDeckCreator& dealer = Scene().AddChild("Dealer").Add<FortuneTowerDeckCreator>();
  dealer.Init();
  for (int floor = 1; floor <= 50; ++floor) {
    dealer.CreateCardsForFloor(floor);
    const auto dealt = Dealt(dealer);
    // Floor 1 and each fifth floor have no rat; the others have exactly one.
    EXPECT_EQ(dealt.count(None), floor == 1 || floor % 5 == 0 ? 0u : 1u) << floor;
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_GT(dealer.cardCountsForFloor[slot], 0) << floor;
    }
  }
}

TEST_F(FortuneTowerDeckCreatorTest, ATableThatCannotDealIsRefusedWithItsFaultNamed) {
  const struct {
    const char* fault;
    void (*bend)(FortuneTowerDeckRoot&);
  } cases[] = {
      {"no deck of kind 3", [](FortuneTowerDeckRoot& t) { t.decks[2].weight = 0; }},
      {"no deck of kind 4", [](FortuneTowerDeckRoot& t) { t.decks.pop_back(); }},
      {"no deck of kind 2", [](FortuneTowerDeckRoot& t) { t.decks[1].type = 5; }},
      {"decks[0] holds 2 cards, fewer than 3",
       [](FortuneTowerDeckRoot& t) {
         // The count goes together with its card, so that the deck is faulty only for being short
         // and not also for unequal lengths.
         t.decks[0].cardTypes.pop_back();
         t.decks[0].cardCounts.pop_back();
       }},
      {"decks[3] holds 3 cards, fewer than 4",
       [](FortuneTowerDeckRoot& t) {
         t.decks[3].cardTypes.pop_back();
         t.decks[3].cardCounts.pop_back();
       }},
      {"decks[1] has 3 counts for 4 cards",
       [](FortuneTowerDeckRoot& t) { t.decks[1].cardCounts.pop_back(); }},
      {"decks[2].cardTypes[1] is 23, not a tower reward",
       [](FortuneTowerDeckRoot& t) { t.decks[2].cardTypes[1] = BoosterTwoSingle; }},
      {"decks[0].cardTypes[0] is 0, not a tower reward",
       [](FortuneTowerDeckRoot& t) { t.decks[0].cardTypes[0] = None; }},
      {"decks[0].cardCounts[2] is not positive",
       [](FortuneTowerDeckRoot& t) { t.decks[0].cardCounts[2] = 0; }},
  };
  for (const auto& c : cases) {
    // A fresh table for each case keeps the fault of one from showing up in the next.
    FortuneTowerDeckRoot decks = SmallDecks();
    c.bend(decks);
    EXPECT_THAT(FortuneTowerDeckCreator::CheckDecks(decks), HasSubstr(c.fault)) << c.fault;
  }
  // A deck that is never dealt may hold anything.
  FortuneTowerDeckRoot spare = SmallDecks();
  // This deck has weight but kind 0, and the next has kind 1 but weight 0. Either alone keeps a
  // deck out of the deal, so its None card, missing counts or short length must raise no fault.
  spare.decks.push_back(Deck({None}, {}, 4, 0));
  spare.decks.push_back(Deck({Lives30Min}, {1}, 0, 1));
  EXPECT_EQ(FortuneTowerDeckCreator::CheckDecks(spare), "");
}

TEST_F(FortuneTowerDeckCreatorTest, FloorOneNeverDealsTheRatAndItsFourthCardCopiesSlotK) {
  FortuneTowerDeckCreator& dealer = Dealer(SmallDecks());
  std::set<int> ks;
  for (int run = 0; run < 60; ++run) {
    dealer.CreateCardsForFloor(1);
    const int k = dealer.floor12RatCard;
    ks.insert(k);
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 2);
    EXPECT_EQ(Dealt(dealer).count(None), 0u);
    EXPECT_EQ(dealer.createdCardTypesForFloor[3], dealer.createdCardTypesForFloor[k]);
    EXPECT_EQ(dealer.cardCountsForFloor[3], dealer.cardCountsForFloor[k]);
    // Slots 0 to 2 hold the deck's cards at their own places.
    EXPECT_EQ(dealer.createdCardTypesForFloor[0], Lives30Min);
    EXPECT_EQ(dealer.createdCardTypesForFloor[1], Gem100);
    EXPECT_EQ(dealer.createdCardTypesForFloor[2], BoosterDisco);
  }
  // With equal chances, 60 deals miss one of the three values about once in ten billion runs.
  EXPECT_EQ(ks, (std::set<int>{0, 1, 2}));
}

TEST_F(FortuneTowerDeckCreatorTest, AnOrdinaryFloorHasOneRatInAnySlotAndTheDecksFirstThreeCards) {
  FortuneTowerDeckCreator& dealer = Dealer(SmallDecks());
  std::map<int, int> ratSlots;
  constexpr int kRuns = 4000;
  for (int run = 0; run < kRuns; ++run) {
    constexpr int kFloors[] = {2, 3, 4, 6};
    dealer.CreateCardsForFloor(kFloors[run % 4]);
    const auto dealt = Dealt(dealer);
    ASSERT_EQ(dealt.count(None), 1u);
    EXPECT_EQ(dealt, (std::multiset<CardType>{None, Lives30Min, Gem100, BoosterDisco}));
    for (int slot = 0; slot < 4; ++slot) {
      if (dealer.createdCardTypesForFloor[slot] == None) {
        ++ratSlots[slot];
        EXPECT_EQ(dealer.cardCountsForFloor[slot], 1);
      }
      if (dealer.createdCardTypesForFloor[slot] == BoosterDisco) {
        // BoosterDisco is the deck's third card and carries 3, so on floor 6, where the multiplier
        // is 2, its count is 6.
        EXPECT_EQ(dealer.cardCountsForFloor[slot], 3 * dealer.multiplier);
      }
    }
  }
  for (int slot = 0; slot < 4; ++slot) {
    // Each slot should get about 1000 of the 4000 rats. The standard deviation is about 27, so the
    // margin of 200 fails on a real bias and not on chance.
    EXPECT_NEAR(ratSlots[slot], kRuns / 4, kRuns / 20) << slot;
  }
}

// The rows imply a factor for each kind. Ordinary floors use their block, (floor - 1) / 5 + 1, so
// 24 gives 5 and 49 gives 10. Floors 5 to 20 use floor / 5, so 20 gives 4. Floors 30 to 45 start
// again from 1, so 45 gives 4. Floors 25 and 50 give 1 and 2.
TEST_F(FortuneTowerDeckCreatorTest, EachKindOfFloorScalesItsCountsByItsOwnFactor) {
  FortuneTowerDeckCreator& dealer = Dealer(SmallDecks());
  // The count of the deck's card that carries 1, on each floor: the floor's factor.
  const struct {
    int floor;
    CardType unit;
    int factor;
  } floors[] = {{2, Lives30Min, 1},  {5, Gem250, 1},       {6, Lives30Min, 2}, {10, Gem250, 2},
                {20, Gem250, 4},     {24, Lives30Min, 5},  {25, Gem500, 1},    {30, Lives2Hour, 1},
                {45, Lives2Hour, 4}, {49, Lives30Min, 10}, {50, Gem500, 2}};
  for (const auto& f : floors) {
    dealer.CreateCardsForFloor(f.floor);
    const auto& types = dealer.createdCardTypesForFloor;
    const auto at = std::find(types.begin(), types.end(), f.unit) - types.begin();
    // An index of 4 means the card was not dealt; stopping here keeps the next lookup inside the
    // array.
    ASSERT_LT(at, 4) << f.floor;
    // No card of the kind 4 deck carries 1, so its Gem500, which carries 5, stands in: floor 50
    // expects 5 * 2 = 10.
    const int unitCount = f.unit == Gem500 ? 5 : 1;
    EXPECT_EQ(dealer.cardCountsForFloor[at], unitCount * f.factor) << f.floor;
    EXPECT_EQ(Dealt(dealer).count(None), f.floor % 5 == 0 ? 0u : 1u) << f.floor;
  }
}

// Two kind 1 decks share the floor at weights 3 and 1. The three others would win often if their
// kind, 0 or 5, or their negative weight were not respected.
TEST_F(FortuneTowerDeckCreatorTest, DecksAreDealtByWeightAndOthersNever) {
  FortuneTowerDeckRoot decks = SmallDecks();
  decks.decks[0].weight = 3;
  decks.decks.push_back(Deck({Lives2Hour, Lives2Hour, Lives2Hour}, {1, 1, 1}, 1, 1));
  decks.decks.push_back(Deck({Gem500, Gem500, Gem500}, {1, 1, 1}, 5, 0));
  decks.decks.push_back(Deck({Gem250, Gem250, Gem250}, {1, 1, 1}, 5, 5));
  decks.decks.push_back(Deck({Gem100, Gem100, Gem100}, {1, 1, 1}, -2, 1));
  FortuneTowerDeckCreator& dealer = Dealer(std::move(decks));
  int heavy = 0, light = 0;
  constexpr int kRuns = 4000;
  for (int run = 0; run < kRuns; ++run) {
    dealer.CreateCardsForFloor(3);
    const auto dealt = Dealt(dealer);
    ASSERT_EQ(dealt.count(Gem500) + dealt.count(Gem250), 0u);
    // The heavy deck holds one Gem100 and the deck of weight -2 holds three, so two or more would
    // mean that the latter was dealt.
    ASSERT_LT(dealt.count(Gem100), 2u);
    if (dealt.count(Lives2Hour) == 3) ++light;
    if (dealt.count(Lives30Min) == 1) ++heavy;
  }
  EXPECT_EQ(heavy + light, kRuns);
  // The heavy deck's share is 3 / (3 + 1) = 0.75. Over 4000 deals the standard deviation is about
  // 0.007, so 0.03 leaves room for chance.
  EXPECT_NEAR(static_cast<double>(heavy) / kRuns, 0.75, 0.03);
}

TEST_F(FortuneTowerDeckCreatorTest, ARandomBoosterFollowsThePlayersLevel) {
  FortuneTowerDeckRoot decks = SmallDecks();
  // BoosterHammerLevel1 in a deck is a request for a random booster. Filling all three places
  // gives three draws a deal, 900 for each level.
  decks.decks[0].cardTypes = {BoosterHammerLevel1, BoosterHammerLevel1, BoosterHammerLevel1};
  FortuneTowerDeckCreator& dealer = Dealer(std::move(decks));
  const struct {
    int level;
    std::set<CardType> boosters;
  } levels[] = {
      {19, {BoosterHammerLevel1, BoosterDisco, BoosterTriple}},
      {20, {BoosterHammerLevel1, BoosterDisco, BoosterTriple, BoosterDouble}},
      {29, {BoosterHammerLevel1, BoosterDisco, BoosterTriple, BoosterDouble, BoosterHammerLevel2}},
      {30,
       {BoosterHammerLevel1, BoosterDisco, BoosterTriple, BoosterDouble, BoosterHammerLevel2,
        BoosterHammerLevel3}},
      {33,
       {BoosterHammerLevel1, BoosterDisco, BoosterTriple, BoosterDouble, BoosterHammerLevel2,
        BoosterHammerLevel3, BoosterPaw}},
  };
  for (const auto& l : levels) {
    PlayerDataManager::Instance().SetPlayerLevel(l.level, false);
    std::set<CardType> seen;
    for (int run = 0; run < 300; ++run) {
      dealer.CreateCardsForFloor(2);
      for (const CardType type : dealer.createdCardTypesForFloor) {
        if (type != None) seen.insert(type);
      }
    }
    // Comparing whole sets catches a booster that comes too early as well as one that never comes;
    // levels 19 and 20, and 29 and 30, stand on either side of a change.
    EXPECT_EQ(seen, l.boosters) << l.level;
  }
}

TEST_F(FortuneTowerDeckCreatorTest, TheSameSeedDealsTheSameRun) {
  FortuneTowerDeckCreator& dealer = Dealer(SmallDecks());
  const auto run = [&dealer] {
    // Seeding inside the lambda starts both runs from the same number, although the second finds
    // the dealer as the first left it.
    SeedRandom(17);
    std::vector<std::array<CardType, 4>> floors;
    for (int floor = 1; floor <= 50; ++floor) {
      dealer.CreateCardsForFloor(floor);
      floors.push_back(dealer.createdCardTypesForFloor);
      // What decorates the run draws from its own numbers.
      DecorRandom().Next();
    }
    return floors;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(FortuneTowerDeckCreatorTest, ADealDrawsFromTheRulesNumbersInItsOwnOrder) {
  FortuneTowerDeckRoot decks = SmallDecks();
  // Two entries in each bag, so that the bag's shuffle draws too; a random booster on each
  // ordinary floor, drawn last.
  for (FortuneTowerDeck& deck : decks.decks) deck.weight = 2;
  decks.decks[0].cardTypes[1] = BoosterHammerLevel1;
  FortuneTowerDeckCreator& dealer = Dealer(std::move(decks));
  PlayerDataManager::Instance().SetPlayerLevel(19, false);
  constexpr CardType kBoosters[] = {BoosterHammerLevel1, BoosterDisco, BoosterTriple};
  const std::array<CardType, 3> ordinary{Lives30Min, BoosterHammerLevel1, BoosterDisco};
  for (const int floor : {1, 2, 7, 5}) {
    SeedRandom(static_cast<std::uint64_t>(40 + floor));
    // A copy of the generator, taken after seeding and before the deal, so the draws made on it
    // below leave the dealer's own sequence untouched.
    Random replay = RulesRandom();
    // Only the size of the bag matters: both entries stand for the same deck, but shuffling two of
    // them uses up draws.
    std::array<int, 2> bag{0, 1};
    replay.Shuffle(bag);
    // Floors without a rat must skip this draw altogether, or each later number would be shifted
    // by one.
    const int rat = floor > 1 && floor % 5 != 0 ? replay.Range(0, 4) : -1;
    std::array<int, 4> slots{0, 1, 2, 3};
    // Floor 1 makes this shuffle too, although its cards keep their own places.
    replay.Shuffle(slots);
    std::array<CardType, 4> expected{};
    if (floor == 1) {
      // k is drawn as the walk comes to slot 3, after the slots' shuffle and before any booster.
      const int k = replay.Range(0, 3);
      for (int slot = 0; slot < 3; ++slot) expected[slot] = ordinary[slot];
      expected[3] = ordinary[k];
      DecorRandom().Next();
      dealer.CreateCardsForFloor(floor);
      EXPECT_EQ(dealer.floor12RatCard, k);
    } else if (rat >= 0) {
      int position = 0;
      // The position moves on only when a good card is placed. With slots 2, 0, 3, 1 and the rat
      // in 0, the deck's three cards go to slots 2, 3 and 1.
      for (const int slot : slots) expected[slot] = slot == rat ? None : ordinary[position++];
      DecorRandom().Next();
      dealer.CreateCardsForFloor(floor);
    } else {
      const std::array<CardType, 4> jackpot{Gem250, Lives1Hour, BoosterPaw, Gem500};
      for (int position = 0; position < 4; ++position)
        expected[slots[position]] = jackpot[position];
      dealer.CreateCardsForFloor(floor);
    }
    for (CardType& type : expected) {
      // Range leaves out its upper end, so 0 to 8 split into three equal shares: a 7 gives index
      // 2, BoosterTriple. Boosters are drawn in slot order, one for each request; if k is 1 on
      // floor 1, slots 1 and 3 draw separately and may differ.
      if (type == BoosterHammerLevel1) type = kBoosters[replay.Range(0, 9) / 3];
    }
    EXPECT_EQ(dealer.createdCardTypesForFloor, expected) << floor;
    // The deal took exactly the draws it should have: the next number is the replay's next.
    EXPECT_EQ(RulesRandom().Next(), replay.Next()) << floor;
  }
}

}  // namespace
}  // namespace mv
