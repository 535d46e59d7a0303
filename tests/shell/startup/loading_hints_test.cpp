// Which loading hints the start-up may pick, and the hint table that the game ships.

#include "shell/startup/loading_hints.h"

#include <map>

#include "engine/core/random.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

/// A hint table of the given minimum levels, numbered from 0.
HintLookup Table(std::vector<int> levels) {
  // Holds its own copy of the levels, since the lookup outlives this call. A number past the end
  // gives back its bare key, which is how a reader learns that the table has ended. For levels {2,
  // 9}, number 1 gives "9|Hint 1".
  return [levels](int number) {
    if (number >= static_cast<int>(levels.size())) return LoadingHintKey(number);
    return fmt::format("{}|Hint {}", levels[number], number);
  };
}

// The hints shown lately, as strings. An empty entry is a place that no hint has taken yet.
std::deque<std::string> Previous(std::initializer_list<const char*> entries) {
  return {entries.begin(), entries.end()};
}

TEST(LoadingHints, OnceSixAreOpenTheLastFiveShownAreLeftOut) {
  const struct {
    const char* name;
    std::vector<int> levels;
    int playerLevel;
    std::deque<std::string> previous;
    std::vector<int> open;
  } cases[] = {
      {"none at level 1", {1, 1, 1, 1, 1, 1}, 1, Previous({"", "", "", "", ""}), {}},
      {"six open at level 2", {2, 2, 2, 2, 2, 2, 9}, 2, Previous({"0", "1", "2", "3", "4"}), {5}},
      {"too few open to keep from repeating",
       {2, 2, 2, 3, 3, 6},
       4,
       Previous({"0", "1", "2", "3", "4"}),
       {0, 1, 2, 3, 4}},
      {"a later hint waits for its level",
       {2, 2, 2, 2, 2, 2, 8},
       7,
       Previous({"", "", "", "", ""}),
       {0, 1, 2, 3, 4, 5}},
      {"a first save", {2, 2, 2, 2, 2, 2}, 5, Previous({"", "", "", "", ""}), {0, 1, 2, 3, 4, 5}},
  };
  // A hint is open from its minimum level on. With six open at level 2 and 0 to 4 shown before,
  // only 5 is left; with five open at level 4, leaving those out would empty the list, so all five
  // stay. The order is shuffled, hence the unordered match.
  for (const auto& c : cases) {
    Random random(3);
    const LoadingHints hints =
        CollectLoadingHints(c.playerLevel, c.previous, Table(c.levels), random);
    EXPECT_THAT(hints.open, UnorderedElementsAreArray(c.open)) << c.name;
  }
}

TEST(LoadingHints, EveryOpenHintComesFirstSometimes) {
  std::map<int, int> firsts;
  Random random(11);
  // Six hints over 600 starts come first about 100 times each, so more than 60 leaves room for
  // chance. The fixed seed gives the same draw in each run.
  for (int start = 0; start < 600; ++start) {
    const LoadingHints hints =
        CollectLoadingHints(2, Previous({"", "", "", "", ""}), Table({2, 2, 2, 2, 2, 2}), random);
    ++firsts[hints.open.front()];
  }
  // A hint that never came first has no entry in the map, so the loop below could not notice it.
  ASSERT_EQ(firsts.size(), 6u);
  for (const auto& [hint, count] : firsts) EXPECT_GT(count, 60) << "hint " << hint;
}

class ShippedHints : public GameTest {};

TEST_F(ShippedHints, AreNumberedWithoutGapsByRisingLevelAndSixOpenAtLevelTwo) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    LocalizationManager::Instance().ChangeLanguage(language.code);
    std::vector<int> levels;
    // Stops at the first number whose lookup returns its own key. A gap in the numbering would
    // therefore cut the list short, and the count of at least 12 guards against that.
    for (int i = 0; LookUpHint(i) != LoadingHintKey(i); ++i) {
      levels.push_back(HintMinimumLevel(LookUpHint(i)));
      EXPECT_THAT(std::string(HintText(LookUpHint(i))), testing::Not(IsEmpty()));
    }
    EXPECT_GE(levels.size(), 12u);
    EXPECT_TRUE(std::ranges::is_sorted(levels)) << testing::PrintToString(levels);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(levels.at(i), 2) << "hint " << i;
  }
}

// Goes through the stored list rather than a local one: each start remembers its hint, and the
// next start reads the list back.
TEST_F(ShippedHints, FromLevelTwoNoneOfTheLastFiveComesAgain) {
  Random random(5);
  std::deque<std::string> previous = ReadPreviousHints();
  ASSERT_EQ(previous.size(), 5u);
  // Kept apart from the stored list, so that the check does not rest on the code it is checking.
  std::deque<int> lastFive;
  for (int start = 0; start < 40; ++start) {
    LoadingHints hints = CollectLoadingHints(2, previous, LookUpHint, random);
    ASSERT_THAT(hints.open, testing::Not(IsEmpty()));
    const int shown = hints.open.front();
    EXPECT_EQ(std::ranges::find(lastFive, shown), lastFive.end()) << "start " << start;
    lastFive.push_back(shown);
    // After the sixth start the oldest hint drops out and may be shown again.
    if (lastFive.size() > 5) lastFive.pop_front();
    RememberHint(hints.previous, shown);
    previous = ReadPreviousHints();
  }
}

}  // namespace
}  // namespace mv
