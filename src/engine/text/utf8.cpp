/*
 * Decoding reads a sequence's length from its first byte and gathers six bits from each byte after
 * it; encoding picks the length from the same table of lowest values and writes those bits back.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace mv {
namespace {

/// The lowest character that takes this many bytes after the first.
constexpr std::array<char32_t, 4> kLowest{0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const unsigned char lead = text.front();
  text.remove_prefix(1);
  // The leading ones give the length: 0xe2 is 11100010, so 3 bytes. A single one marks a
  // continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The unfitting byte stays in `text`: c3 41 gives the replacement, then A.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
  // An overlong form is refused: c0 80 decodes to 0, below the 0x80 that two bytes need.
  const bool isValid = character >= kLowest[length - 1] && character <= 0x10ffff && !isSurrogate;
  return isValid ? character : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int more = 3;
    while (character < kLowest[more]) --more;
    // The cast keeps the low byte: for 0x20ac, `more` is 2, 0xff80 >> 2 ends in 0xe0, and the top
    // bits make it 0xe2.
    const unsigned lead = more == 0 ? 0 : 0xff80 >> more;
    text += static_cast<char>(lead | character >> 6 * more);
    while (more-- > 0) text += static_cast<char>(0x80 | (character >> 6 * more & 0x3f));
  }
  return text;
}

}  // namespace mv
