/*
 * Checks two parts of level fuzzing: Mutate, which changes a level's JSON as its random numbers
 * decide, and NamesAField, which tells a refusal that points at a real field from a stray error
 * message.
 */
#include "playtest/fuzz/level_mutator.h"

#include <gtest/gtest.h>

namespace mv::playtest {
namespace {

constexpr std::string_view kLevel =
    R"({"tiles":[{"tileType":1,"dropData":{"dropType":14,"level":1}},{"isSpawner":true}],)"
    R"("rats":[{"ratType":2,"zone":1,"health":30}],"cannons":[],"movesCount":20})";

TEST(LevelMutator, ASeedMakesOneMutantAndSaysWhatItChanged) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    // Mutate draws from the generator it is given, so the repeat needs a second one that starts
    // from the same seed.
    Random random(seed), again(seed);
    const Mutant mutant = Mutate(kLevel, 2, random);
    EXPECT_EQ(mutant.text, Mutate(kLevel, 2, again).text) << seed;
    ASSERT_EQ(mutant.changes.size(), 2u) << seed;
    for (const std::string& change : mutant.changes) EXPECT_EQ(change.front(), '/') << change;
  }
}

TEST(LevelMutator, ARefusalMustNameAFieldThatTheLevelHas) {
  constexpr std::string_view mutant = R"({"tiles":[{"dropData":{"level":7}}],"cannons":[{}]})";
  constexpr std::string_view original = R"({"tiles":[{"dropData":{"level":1}}],"cannons":[],)"
                                        R"("dropLimits":[]})";
  // Both texts are searched: dropLimits stands only in the original, yet naming it counts. Indices
  // must exist as well: there is one tile, so tiles[0] is found and tiles[1] is not.
  const std::pair<const char*, bool> cases[] = {
      {"tiles[0].dropData.level: 7 is above the firefly's largest, 3", true},
      {"tiles: expected 64 tiles, not 1", true},
      // A blank record's fields stand at their defaults.
      {"cannons[0].dropType: 0 is no colour", true},
      {"dropLimits is missing", true},
      {"tiles[1].dropData.level: 7 is above the firefly's largest, 3", false},
      {"rats: expected 4 rats, not 0", false},
      {"bad optional access", false},
      {"array::at: __n (which is 18446744073709551615) >= _Nm (which is 6)", false},
  };
  for (const auto& [message, names] : cases) {
    EXPECT_EQ(NamesAField(message, mutant, original), names) << message;
  }
}

}  // namespace
}  // namespace mv::playtest
