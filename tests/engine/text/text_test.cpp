/*
 * Checks how a Text breaks lines, sizes and aligns itself, picks fonts and draws. The helpers set
 * the content and read back letters, lines or width, so each call replaces the text of the one
 * before. Drawing goes to a Recorder, which keeps the colour and width of each quad in drawing
 * order. The font size is 100, which the expected widths and heights build on.
 */
#include "engine/text/text.h"

#include "engine/text/font.h"
#include "engine/text/font_list.h"
#include "engine/text/text_effect.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public EngineTest {
 protected:
  // Stands in for a real painter. Corners 0 and 1 lie side by side, so their difference in x is
  // the width of the quad.
  struct Recorder : Painter {
    void Quad(const Texture&, std::span<const Vertex, 4> corners, const Material&) override {
      colors.push_back(corners[0].color);
      widths.push_back(corners[1].position.x - corners[0].position.x);
    }
    std::vector<Color> colors;
    std::vector<float> widths;
  };

  Recorder Drawn() const {
    Recorder recorder;
    text.Draw(recorder);
    return recorder;
  }

  // The reference points into the text's own layout, so read it before the text changes again.
  const std::vector<PlacedLetter>& Letters(std::string_view content) {
    text.SetText(content);
    return text.Layout().letters;
  }

  /// The letters, with a bar for each new line.
  std::string Lines(std::string_view content) {
    std::u32string lines;
    int line = 0;
    for (const PlacedLetter& letter : Letters(content)) {
      // Adds as many bars as lines were passed since the last letter, so a blank line between two
      // words gives two. Spaces produce no letter and are missing from the result.
      lines.append(letter.line - std::exchange(line, letter.line), '|');
      lines += letter.code;
    }
    return EncodeUtf8(lines);
  }

  float Width(std::string_view content) {
    text.SetText(content);
    return text.PreferredSize().x;
  }

  static const Font* FontNamed(std::string_view name) { return TheContent().Get<Font>(name); }

  // Must be declared before text, whose initializer uses it.
  Node& node = scene.AddChild("Label");
  Text& text = node.Add<Text>("", 100);
};

TEST_F(TextTest, WrapsWhereTheLanguageAllows) {
  struct Case {
    const char* language;
    const char* content;
    const char* roomFor;
    const char* lines;
  };
  // The box is just wide enough for roomFor. A word with no place to break is cut between letters,
  // and a line takes at least one letter even when that is too wide. A full stop may not start a
  // line and an opening bracket may not end one, so a letter moves down with them. With the
  // language set to Japanese, breaks fall between phrases: nine characters fit, but the line ends
  // after eight to keep the next phrase whole.
  const Case cases[] = {
      {"", "one two   three", "one two", "onetwo|three"},
      {"", "one\n\ntwo", "one two", "one||two"},
      {"", "well-done", "well-do", "well-|done"},
      {"", "on y va !", "on y va", "ony|va!"},
      {"", "mmmmm", "mm", "mm|mm|m"},
      {"", "mm", "i", "m|m"},
      {"", "おめでとう", "おめで", "おめで|とう"},
      {"", "おめで。と", "おめで", "おめ|で。と"},
      {"", "おめ「でと", "おめで", "おめ|「でと"},
      {"ko", "안개 계곡을", "안개 계곡", "안개|계곡을"},
      {"ko", "쥐들이 우리 계곡을!", "쥐들이 우리 계곡", "쥐들이우리|계곡을!"},
      {"en", "one two   three", "one two", "onetwo|three"},
      {"fr", "on y va !", "on y va", "ony|va!"},
      {"de", "Feuerwerk-Kombo", "Feuerwerk-Ko", "Feuerwerk-|Kombo"},
      {"ru", "Победи всех четырёх!", "Победи всех четы", "Победивсех|четырёх!"},
      {"ja", "ネズミを追い出すことになります。", "ネズミを追い出すこ",
       "ネズミを追い出す|ことになります。"},
      {"ja", "パワーアップで攻撃だ！ネズミを追い出すことになります。", "ことになります。",
       "パワーアップで|攻撃だ！ネズミを|追い出す|ことになります。"},
      {"zh", "打败全部四只就能获胜！", "打败全部四只就能获", "打败全部四只就能|获胜！"},
      {"zh", "我们的山谷。打败", "我们的山谷", "我们的|山谷。打败"},
  };
  text.format.Edit().wordWrap = true;
  for (const Case& c : cases) {
    engine.Service<FontPreference>().language = c.language;
    text.worldBox.Edit().x = Width(c.roomFor) + 1;
    EXPECT_EQ(Lines(c.content), c.lines) << c.language << " " << c.content;
  }
  text.format.Edit().wordWrap = false;
  EXPECT_EQ(Lines("one two three"), "onetwothree");
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFitsAndCutsNoWord) {
  const float fullWidth = Width("Congratulations");
  text.format.Edit().autoSize = FontSizeRange{20, 100};
  text.format.Edit().wordWrap = true;
  // Half the width forces half of 100, and a height of 30 * kLineHeight allows 30. The last box is
  // too small even for the minimum of 20, so fits is false after the loop.
  const std::pair<Vec2, float> sizeInBox[] = {
      {{fullWidth, 1000}, 100},
      {{fullWidth / 2, 1000}, 50},
      {{fullWidth, 30 * kLineHeight}, 30},
      {{10, 10}, 20},
  };
  for (const auto& [box, size] : sizeInBox) {
    text.worldBox = box;
    EXPECT_NEAR(text.Layout().fontSize, size, 0.3f);
  }
  EXPECT_FALSE(text.Layout().fits);
  // The preferred size ignores the box and the shrinking, which is why Width can be used while a
  // narrow box is set.
  EXPECT_EQ(text.PreferredSize().x, fullWidth);
}

TEST_F(TextTest, FollowsItsRectangleAndAlignment) {
  text.SetText("a\nb");
  RectTransform& rect = node.Add<RectTransform>(Vec2{400, 600});
  text.format.Edit().alignment = TextAlignment::TopLeft;
  text.format.Edit().lineSpacing = -35;
  EXPECT_NEAR(text.Layout().bounds.min.x, -200, 0.01f);
  // The top is at 600 / 2 = 300. Two lines of size 100 take 200 * kLineHeight, less the 35 that
  // the spacing removes once between them.
  EXPECT_NEAR(text.Layout().bounds.min.y, 300 - (200 * kLineHeight - 35), 0.01f);

  text.format.Edit().alignment = TextAlignment::BottomRight;
  rect.SetSize({800, 1000});
  EXPECT_NEAR(text.Layout().bounds.max.x, 400, 0.01f);
  EXPECT_NEAR(text.Layout().bounds.min.y, -500, 0.01f);
}

TEST_F(TextTest, TagsAndKerningSetTheWidth) {
  // Letters get 50, 20 and 50, since closing the inner tag brings back the outer width.
  // Percentages do not nest that way: 70% inside 50% is 70% of the text's own size.
  EXPECT_NEAR(Width("<mspace=50>i<mspace=20>:</mspace>W"), 120, 0.01f);
  EXPECT_NEAR(Width("<mspace=.5em>00"), Width("00"), 5) << "a countdown's digits must not collide";
  EXPECT_NEAR(Width("<size=50%><size=70%>more"), 0.7f * Width("more"), 0.01f);
  EXPECT_NEAR(Width("<size=25>more"), Width("more") / 4, 0.01f);
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
  text.format.Edit().richText = false;
  EXPECT_EQ(Lines("<b>"), "<b>");
}

TEST_F(TextTest, EachScriptFallsBackToItsOwnFont) {
  const auto fontOfLast = [&](std::string_view content) { return Letters(content).back().font; };
  EXPECT_EQ(fontOfLast("Русский"), FontNamed("cyrillic"));
  EXPECT_EQ(fontOfLast("한국어"), FontNamed("korean"));
  // Both fonts have this ideograph: its company decides, and failing that the game's language.
  EXPECT_EQ(fontOfLast("の谷"), FontNamed("japanese"));
  EXPECT_EQ(fontOfLast("雾谷"), FontNamed("chinese"));
  EXPECT_EQ(fontOfLast("谷"), FontNamed("japanese"));
  // The preference only settles an ideograph that stands alone; a font set in the format, as
  // below, goes before it. The digit still comes from the latin font.
  engine.Service<FontPreference>().fallback = "chinese";
  EXPECT_EQ(fontOfLast("谷"), FontNamed("chinese"));
  text.format.Edit().font = "japanese";
  EXPECT_EQ(fontOfLast("谷"), FontNamed("japanese"));
  EXPECT_EQ(fontOfLast("谷7"), FontNamed("latin"));
}

TEST_F(TextTest, ACharacterThatNoFontHasIsNamedOnce) {
  EXPECT_EQ(TheFonts().MissingCharacters("İığŞßœłő\nЖ日ก한ก"), "ก");
  EXPECT_EQ(Lines("aก"), "a\ufffd");
  Drawn();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("U+0E01")));

  text.format.Edit().richText = false;
  EXPECT_EQ(Lines("ก\xff"), "\ufffd\ufffd") << "what players type is no error";
  // Two thumbs, two marks: the skin tone, the joiner and the variation selector add none of their
  // own.
  EXPECT_EQ(Lines("a\U0001F44D\U0001F3FD\u200D\U0001F44D\uFE0Fb"), "a\ufffd\ufffdb")
      << "an emoji that no font draws is one mark, whatever tints or joins it";
}

TEST_F(TextTest, FacesAreDrawnOverAllOutlinesAndTakeTheTintAlone) {
  const Color red = Color::Hex(0xff0000), blue = Color::Hex(0x0000ff), brown = Color::Hex(0x804000);
  text.SetText("2 <#0000ff>3");
  text.color = red;
  text.style = {.outlineWidth = 0.2f, .outlineColor = brown, .shadowColor = kBlack};
  // Two letters in three layers make six quads, as the space draws none. The shadows come first,
  // then the outlines, then the faces. The tint colours the 2, but the 3 keeps the colour of its
  // tag.
  EXPECT_THAT(Drawn().colors, ElementsAre(kBlack, kBlack, brown, brown, red, blue));

  const float inWorld = Drawn().widths[0];
  node.Add<RectTransform>();
  // Under a RectTransform the same text is drawn 100 times as large as in the world.
  EXPECT_NEAR(Drawn().widths[0], inWorld * 100, 0.01f);
}

TEST_F(TextTest, AnEffectBringsLettersInOneAfterAnother) {
  text.SetText("abc");
  // Taken before the effect exists, as the measure for letters that have come to rest.
  const std::vector<float> atRest = Drawn().widths;
  TextEffect& effect = node.Add<TextEffect>();
  effect.Play();
  EXPECT_EQ(Drawn().widths.size(), 0u);
  Tick(3);
  EXPECT_EQ(Drawn().widths.size(), 1u);
  EXPECT_TRUE(effect.IsPlaying());
  RunFor(effect.Length());
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_THAT(Drawn().widths, testing::Pointwise(testing::FloatNear(1e-4f), atRest));

  effect.motion = LetterMotion::DropOut;
  effect.Play();
  RunFor(effect.Length() + 1);
  // Letters that dropped out stay away after the effect has ended; it takes Reset to bring them
  // back.
  EXPECT_EQ(Drawn().widths.size(), 0u);
  effect.Reset();
  EXPECT_EQ(Drawn().widths, atRest);
}

}  // namespace
}  // namespace mv
