#include <regex>
#include <set>

#include "engine/text/font_list.h"
#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"
#include "foundation/localization/language_table.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

class LanguageTables : public GameTest {
 protected:
  static const auto& TextsOf(std::string_view code) {
    return TestContent().Get<LanguageTable>(code)->stringDic;
  }
};

std::multiset<std::string> PlaceholdersIn(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST_F(LanguageTables, AllHaveTheSameKeysAndPlaceholders) {
  ASSERT_EQ(TestContent().List("lang", ".json").size(), kLanguages.size()) << "a mistyped code?";
  const auto& english = TextsOf("en");
  for (const Language& language : kLanguages) {
    const auto& texts = TextsOf(language.code);
    for (const auto& [key, text] : english) {
      EXPECT_TRUE(texts.contains(key)) << language.code << " lacks " << key;
    }
    for (const auto& [key, text] : texts) {
      ASSERT_TRUE(english.contains(key)) << "en lacks " << key;
      EXPECT_EQ(PlaceholdersIn(text), PlaceholdersIn(english.at(key)))
          << language.code << " " << key;
    }
  }
}

// A character that only another script's font has would still be drawn, but in the wrong hand:
// a kanji shaped as in Chinese, say.
TEST_F(LanguageTables, EachIsDrawnInTheFontOfItsScript) {
  const auto fontOf = [](Script script) -> const FontEntry& {
    const std::string& name = LocalizationManager::Instance().FontOf(script);
    const auto& fonts = TheFonts().fonts;
    return *std::ranges::find(fonts, name, &FontEntry::name);
  };
  const FontEntry& latin = fontOf(Script::Latin);
  for (const Language& language : kLanguages) {
    const FontEntry& own = fontOf(language.script);
    for (const auto& [key, text] : TextsOf(language.code)) {
      std::u32string lacking;
      for (const char32_t c : DecodeUtf8(text)) {
        if (c >= ' ' && c != kZeroWidthSpace && !own.Has(c) && !latin.Has(c)) lacking += c;
      }
      EXPECT_EQ(EncodeUtf8(lacking), "") << language.code << " " << key;
    }
  }
}

TEST_F(LanguageTables, HintsOpenAtTheSameRisingLevelsEverywhere) {
  int previous = 0, count = 0;
  for (std::string key; TextsOf("en").contains(key = fmt::format("LoadingHint_{}", count));
       ++count) {
    const int level = std::stoi(TextsOf("en").at(key));
    EXPECT_GE(level, std::exchange(previous, level)) << key;
    for (const Language& language : kLanguages) {
      EXPECT_THAT(TextsOf(language.code).at(key), testing::StartsWith(fmt::format("{}|", level)));
    }
  }
  EXPECT_GT(count, 5) << "the last five shown are skipped, so there must be a sixth";
}

// The lessons teach the power-ups by name, so every text must call each thing as they do: the
// square of four a firework, the line of four a double firework, what the player swaps a drop,
// and neither a drop nor a power-up by an obstacle's, a booster's or the gems' name; and the board
// is one board.
TEST_F(LanguageTables, EachThingHasOneName) {
  const struct {
    const char* code;
    const char* otherNames;
  } cases[] = {
      {"en", R"(\b([Rr]ockets?|[Pp]ieces?)\b)"},
      {"de", R"(\bSteine?n?\b|Rakete|\bBrett\b)"},
      {"fr", "fusée|Nouveau bonus"},
      {"pt", R"(foguete|\b[Ff]ogos?\b(?! de artifício)|\bglobos?\b(?! de discoteca))"},
      {"es", R"(petardo|cohete|bola (de )?disco\b)"},
      {"it", R"(razz|\b[Ff]uoc(o|hi)\b(?! d)|Nuovo aiuto)"},
      {"tr", R"([Rr]oket|İkili|\btaş(ı|ın|la|lar))"},
      {"ru", "Ракет|ракет"},
      {"jp", "ロケット|アイテム|ボード|盤(?!面)"},
      {"kr", "로켓|불꽃|블록|(^| )판에"},
      {"ch", "火箭|三连|方块"},
  };
  for (const auto& c : cases) {
    const std::regex otherNames(c.otherNames);
    for (const auto& [key, text] : TextsOf(c.code)) {
      // The story is told in words of its own.
      if (key.starts_with("Story_")) continue;
      EXPECT_FALSE(std::regex_search(text, otherNames)) << c.code << " " << key << ": " << text;
    }
  }
}

TEST(LanguageTable, KeepsAKeysFirstTextAndBreaksLines) {
  const LanguageTable table = LanguageTable::Parse(
      R"({"keyPairs": [{"key": "A", "pair": "1[newline]2[newline]"}, {"key": "A", "pair": "3"}]})");
  EXPECT_EQ(table.stringDic.at("A"), "1\n2\n");
}

}  // namespace
}  // namespace mv
