/*
 * Checks how a spawner picks its next drop: first its pattern, then its own chance table, then the
 * general one, with limits holding drops back on the way. The first tests cover the table
 * arithmetic alone. The fixture's board holds a red on tile 0 and a cheese on tile 1, which count
 * towards limits, and its general table gives only blue, so a blue usually means that the choice
 * fell through to it. Spawn starts a new generator on a copy of the level each time, so no pattern
 * or count carries over.
 */
#include "board/drops/drop_generator.h"

#include <set>

#include "board/drops/chance_table.h"
#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using enum DropType;
using testing::ElementsAre;

/// Red, yellow, purple and so on, with these ratios.
ChanceTable Table(std::initializer_list<float> ratios) {
  ChanceTable table;
  // The table's size picks the next colour, so there can be no more ratios than colours in
  // kColors.
  for (const float ratio : ratios) table.push_back({{kColors[table.size()]}, ratio});
  return table;
}

TEST(ChanceTable, EachEntryWinsTheWholeHundredthsOfItsRatio) {
  // The last entry takes what the others leave: 100 - 20 - 20 = 60. Entries past the hundredth
  // roll get nothing, so 0.7 is cut to 50. As a float 0.53 lies just below its value, so it has 52
  // whole hundredths.
  const std::pair<ChanceTable, std::vector<int>> cases[] = {
      {Table({0.2f, 0.2f, 0.2f}), {20, 20, 60}},
      {Table({0.5f, 0.7f, 0.1f}), {50, 50, 0}},
      {Table({0.33f, 0.33f, 0.33f}), {33, 33, 34}},
      {Table({0.53f, 0.47f}), {52, 48}},
  };
  for (const auto& [table, expected] : cases) {
    std::vector<int> wins(table.size());
    // The bounds check of at() makes a roll that finds no entry fail loudly, as its -1 is out of
    // range.
    for (int roll = 0; roll < kChanceRolls; ++roll) ++wins.at(EntryForRoll(table, roll));
    EXPECT_EQ(wins, expected);
  }
  EXPECT_EQ(EntryForRoll({}, 0), -1);
}

TEST(ChanceTable, RebalancingTopsUpTheLastEntry) {
  ChanceTable table = Table({0.5f, 0.3f, 0.2f});
  Rebalance(table, 0);
  EXPECT_EQ(table[0].ratio, 0);
  // The removed 0.5 is split by all three entries, 0.1667 each: 0.3 becomes 0.4667 and 0.2 becomes
  // 0.3667. The last entry then gets the 0.1667 still missing from a sum of 1.
  EXPECT_NEAR(table[1].ratio, 0.4667f, 1e-4);
  EXPECT_NEAR(table[2].ratio, 0.5333f, 1e-4);
}

class DropGeneratorTest : public EngineTest {
 protected:
  static constexpr int kSpawner = 56;

  DropGeneratorTest() { level.spawnerChances = {{{Blue}, 1}}; }

  void SetPattern(SpawnerPatternType type, const std::vector<DropType>& types) {
    SpawnerPatternData pattern{.orderIndex = 1, .index = kSpawner, .patternType = type};
    for (const DropType step : types) pattern.dropDatas.push_back({step});
    // Patterns for the same spawner pile up, and the last one added is the one that runs, so a
    // test can call this again to switch.
    level.spawnerPatterns.push_back(pattern);
  }

  /// From a new generator; `None` where it gave nothing.
  std::vector<DropType> Spawn(int count, bool normalized = false) {
    LevelData copy = level;
    DropGenerator drops(copy);
    // Needed for limits over the whole level, which include the drops already lying on the start
    // board.
    drops.CountStartBoard();
    std::vector<DropType> types;
    while (std::ssize(types) < count) {
      types.push_back(drops.SpawnNewDropType(normalized, kSpawner).value_or(DropData{}).dropType);
    }
    return types;
  }
  std::set<DropType> Kinds(bool normalized = false) {
    const std::vector<DropType> types = Spawn(300, normalized);
    return {types.begin(), types.end()};
  }

  LevelData level = BoardPicture({"Rc"});
};

TEST_F(DropGeneratorTest, TheNormalizedTableIsFilledUpWithTheLowestColours) {
  const std::pair<std::vector<DropType>, std::vector<DropType>> cases[] = {
      {{Blue, Cheese}, {Blue, Red, Yellow, Yellow}},
      {{Red, Yellow, Green}, {Red, Yellow, Green, Purple}},
      {{Green, Blue, Red, Yellow, Purple}, {Green, Blue, Red, Purple}},
  };
  for (const auto& [listed, expected] : cases) {
    level.spawnerChances.clear();
    for (const DropType type : listed) level.spawnerChances.push_back({{type}, 0.2f});
    const DropGenerator drops(level);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(drops.normalizedSpawnerChances.at(i).dropData.dropType, expected[i]);
    }
  }
}

TEST_F(DropGeneratorTest, AfterAWinPatternsAndLimitsDoNotApply) {
  SetPattern(SpawnerPatternType::Loop, {Cheese});
  level.dropLimits = {{{Blue}, 0, 1}};
  // Both the cheese pattern and the limit of one blue are ignored. The colours come from the
  // normalized table, where blue alone is filled up with red and yellow; the set sorts them by
  // enum value.
  EXPECT_THAT(Kinds(true), ElementsAre(Red, Yellow, Blue));
}

TEST_F(DropGeneratorTest, TheLastPatternOfASpawnerRunsOnceOrLoops) {
  level.randomDropChances = {{{Green}, 1}};
  level.randomSameDropChances = {{{Purple}, 1}};
  SetPattern(SpawnerPatternType::Once, {Red, DropType::Random, RandomSame});
  // Random and RandomSame each draw from their own table, here green and purple. After its three
  // steps the pattern is over, and blue comes from the general table.
  EXPECT_THAT(Spawn(5), ElementsAre(Red, Green, Purple, Blue, Blue));
  SetPattern(SpawnerPatternType::Loop, {Red, Green});
  EXPECT_THAT(Spawn(5), ElementsAre(Red, Green, Red, Green, Red));
  SetPattern(SpawnerPatternType::Loop, {});
  // A looping pattern without steps must not hang or fail; the spawner falls back to its table.
  EXPECT_THAT(Spawn(1), ElementsAre(Blue));
}

TEST_F(DropGeneratorTest, ShuffledPatternsServeEveryDropInEachPass) {
  const std::vector<DropType> authored(std::begin(kColors), std::end(kColors));
  for (const auto type : {SpawnerPatternType::ShufleAfter, SpawnerPatternType::ShuffleBefore}) {
    SetPattern(type, authored);
    // Twelve drops are two passes over the six colours. ShufleAfter keeps the authored order in
    // its first pass, while ShuffleBefore shuffles that one too.
    const std::vector<DropType> drops = Spawn(12);
    const std::vector first(drops.begin(), drops.begin() + 6),
        second(drops.begin() + 6, drops.end());
    EXPECT_EQ(first == authored, type == SpawnerPatternType::ShufleAfter);
    EXPECT_NE(second, first);
    EXPECT_THAT(second, testing::UnorderedElementsAreArray(authored));
  }
}

TEST_F(DropGeneratorTest, APatternWaitsAtAStepThatALimitHoldsBack) {
  SetPattern(SpawnerPatternType::Once, {Cheese, Green});
  level.dropLimits = {{{Cheese}, 1, 0}};
  DropGenerator drops(level);
  EXPECT_EQ(drops.SpawnNewDropType(false, kSpawner)->dropType, Blue);
  // The generator reads the level it was built on, so clearing the cheese here frees the limit of
  // one on the board. That cheese comes next, and not green, shows that the pattern had not moved
  // on.
  level.tiles[1].dropData = {};
  EXPECT_EQ(drops.SpawnNewDropType(false, kSpawner)->dropType, Cheese);
}

TEST_F(DropGeneratorTest, TheStartBoardCountsTowardsALevelLimit) {
  level.specificSpawnerChances = {{57, {{{Green}, 1}}}, {kSpawner, {{{Cheese}, 1}}}};
  level.dropLimits = {{{Cheese}, 0, 3}};
  // The limit of three includes the cheese on the start board, which leaves two to spawn. The
  // table of spawner 57 is listed first and must not be used for 56.
  EXPECT_THAT(Spawn(4), ElementsAre(Cheese, Cheese, Blue, Blue));
}

TEST_F(DropGeneratorTest, ALimitedEntryGivesWayToAnyThatCanStillBeDrawn) {
  level.dropLimits = {{{Red}, 1, 0}, {{Cheese}, 1, 0}};
  const std::pair<ChanceTable, std::set<DropType>> cases[] = {
      {Table({0.5f, 0.3f, 0.2f}), {Yellow, Purple}},
      {{{{Red}, 1}, {{Blue}, 0}}, {Blue}},
      {{{{Blue}, 0.001f}, {{Red}, 0.5f}, {{Cheese}, 0.499f}}, {Blue}},
      {{{{Blue}, 0}, {{Red}, 1}}, {None}},
      {{}, {None}},
  };
  // Red and cheese are both at their limit from the start board. Blue with ratio 0 is still
  // reached when it follows the red, but not when it comes before it, and then nothing spawns.
  for (const auto& [table, kinds] : cases) {
    level.spawnerChances = table;
    EXPECT_EQ(Kinds(), kinds);
  }
}

TEST_F(DropGeneratorTest, ASpawnersOwnTableRedrawsOnceThenWalksOnThenLeavesItToTheGeneralOne) {
  level.dropLimits = {{{Red}, 1, 0}, {{Cheese}, 1, 0}};
  const std::pair<ChanceTable, std::set<DropType>> cases[] = {
      // After the share of red is spread, a pick of cheese passes on to green.
      {{{{Red}, 0.5f}, {{Cheese}, 0.3f}, {{Green}, 0.2f}}, {Green}},
      // Nothing after the cheese is free.
      {{{{Green}, 0.2f}, {{Red}, 0.4f}, {{Cheese}, 0.4f}}, {Green, Blue}},
  };
  for (const auto& [table, kinds] : cases) {
    // In the first table red's 0.5 is spread to give cheese 0.4667 and green 0.5333, and cheese
    // then passes on to green. In the second, cheese is last, so its picks go to the general table
    // and come out blue.
    level.specificSpawnerChances = {{kSpawner, table}};
    EXPECT_EQ(Kinds(), kinds);
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
