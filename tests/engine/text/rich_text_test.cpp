/*
 * Parses marked-up text and checks which characters remain and what colour they carry, then checks
 * how UTF-8 decoding treats broken input. Shown keeps only the characters, encoded back to UTF-8,
 * so a tag that was understood leaves no trace.
 */
#include "engine/text/rich_text.h"

#include <gmock/gmock.h>

#include "engine/text/utf8.h"

namespace mv {
namespace {

std::string Shown(std::string_view text) {
  std::u32string characters;
  for (const RichCharacter& c : ParseRichText(text)) characters += c.code;
  return EncodeUtf8(characters);
}

TEST(RichText, KnownTagsVanish) {
  EXPECT_EQ(Shown("<b>a</b><br><size=40px>ş</size><mspace=.5em>日</mspace>😀"), "a\nş日😀");
  // Closing tags with nothing open vanish as well, the carriage return is dropped, and the first
  // of two '<' is plain text.
  EXPECT_EQ(Shown("</color></size>a\r\n1 <<b>2"), "a\n1 <2");
}

TEST(RichText, UnknownAndMalformedTagsShowAsWritten) {
  for (const char* text :
       {"<wave>", "<>", "a < b > c", "<color=#12345>", "<#gggggg>", "<color=>", "<size=>",
        "<size=-4>", "<size=nan>", "<size=1e30>", "<size=4pt>", "<size=70%", "<"}) {
    EXPECT_EQ(Shown(text), text);
  }
}

TEST(RichText, ClosingATagBringsBackTheOneOutsideIt) {
  // Colours nest: closing the green returns to red, and closing red leaves no colour at all.
  const auto text = ParseRichText("<color=#ff0000>a<#00FF0080>b</color>c</color>d");
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[0].color, Color::Hex(0xff0000));
  EXPECT_EQ(text[1].color, Color::Bytes(0, 255, 0, 128));
  EXPECT_EQ(text[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(text[3].color, std::nullopt);
}

TEST(Utf8, MalformedBytesBecomeReplacementsAndSpareTheirNeighbours) {
  // A broken sequence gives one replacement however many bytes it has, and the letter after it
  // must survive.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"x\x80y", U"x\ufffdy"},          // a stray continuation
      {"x\xe6\x97y", U"x\ufffdy"},      // cut short
      {"x\xe6", U"x\ufffd"},            // cut short by the end
      {"\xc0\xbcy", U"\ufffdy"},        // '<' in too many bytes
      {"\xed\xa0\x80", U"\ufffd"},      // a surrogate
      {"\xf7\xbf\xbf\xbf", U"\ufffd"},  // past the last character
      {"\xffy", U"\ufffdy"},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(DecodeUtf8(bytes), expected);
}

}  // namespace
}  // namespace mv
