/*
 * Checks how many characters a reader would count in UTF-32 text, where one visible character may
 * take several code points, and where the boundaries between them fall.
 */
#include "engine/text/graphemes.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(Graphemes, CountAsThePlayerSeesThem) {
  const struct {
    const char* name;
    std::u32string text;
    int count;
  } cases[] = {
      {"plain letters", U"Mia", 3},
      {"an accent written apart", U"Ce\u0301line", 6},
      {"a thumb with its skin tone", U"\U0001F44D\U0001F3FD", 1},
      {"a family joined by zero-width joiners", U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},
      {"a flag of two regional letters", U"\U0001F1EF\U0001F1F5", 1},
      {"a Korean syllable made of its letters", U"\u1112\u1161\u11AB", 1},
      {"Korean syllables as one character each", U"고양이", 3},
      {"kana", U"ねこ", 2},
      {"nothing", U"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CountGraphemes(c.text), c.count) << c.name;
}

TEST(Graphemes, BoundariesFallBetweenWholeCharacters) {
  // Boundaries are code point indices and include both ends. The thumb and its skin tone fill 1
  // and 2, so no boundary falls at 2.
  EXPECT_EQ(GraphemeBoundaries(U"a\U0001F44D\U0001F3FDb"), (std::vector<std::size_t>{0, 1, 3, 4}));
}

}  // namespace
}  // namespace mv
