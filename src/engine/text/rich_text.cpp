/*
 * Turns UTF-8 text into one record per character, each carrying what the tags open around it ask
 * for. The loop at the bottom offers the remaining text to the tag reader first, and what that
 * refuses goes in as a plain character. Each kind of tag has its own stack, so tags of different
 * kinds may overlap without nesting.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace mv {
namespace {

// In bytes, counting both brackets. A "<" with no ">" within that reach is text, so a stray one
// costs a short search and not a scan to the end.
constexpr std::size_t kLongestTag = 32;
constexpr float kLongestLength = 10'000;

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // Eight digits at most fit 32 bits, so the only failure is a character that is no hex digit,
  // which stops the reading short of the end.
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return Color::Hex(digits);
  // "#ff000080" splits into 0xff0000 and 0x80, an alpha of about 0.5.
  return Color::Hex(digits >> 8).WithAlpha((digits & 0xff) / 255.f);
}

/// "40", "40px", "70%" or ".5em".
std::optional<TextLength> ParseLength(std::string_view text) {
  float number = 0;
  const char* end = text.data() + text.size();
  const std::string_view unit(std::from_chars(text.data(), end, number).ptr, end);
  // A failed reading leaves the number at 0, which this refuses too. The test is negated so that
  // "nan", which compares false with everything, is refused as well.
  if (!(number > 0 && number <= kLongestLength)) return std::nullopt;
  if (unit.empty() || unit == "px") return TextLength{.pixels = number};
  if (unit == "%") return TextLength{.ems = number / 100};
  if (unit == "em") return TextLength{.ems = number};
  return std::nullopt;
}

/// The open tags of one kind, of which the innermost holds.
template <class Value>
class TagStack {
 public:
  // A malformed value pushes nothing, and the false it returns makes the whole tag show as text.
  bool Open(std::optional<Value> value) {
    if (value) values_.push_back(*value);
    return value.has_value();
  }
  bool Close() {
    if (!values_.empty()) values_.pop_back();
    return true;
  }
  std::optional<Value> Innermost() const {
    return values_.empty() ? std::nullopt : std::optional(values_.back());
  }

 private:
  std::vector<Value> values_;
};

class Parser {
 public:
  /// Whether `text` starts with a tag, which is then obeyed and taken off it.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const std::size_t end = text.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  void Add(char32_t code) {
    // Control characters other than tab and newline vanish, so a Windows line ending gives one
    // break.
    if (code == '\t') code = ' ';
    if (code < ' ' && code != '\n') return;
    characters.push_back({.code = code,
                          .color = colors_.Innermost(),
                          .size = sizes_.Innermost().value_or(TextLength{.ems = 1}),
                          .monospace = cells_.Innermost(),
                          .bold = bolds_.Innermost().has_value()});
  }

  std::vector<RichCharacter> characters;

 private:
  bool Obey(std::string_view tag) {
    // Without a "=", npos + 1 wraps to 0 and this is the whole tag, which the branches that use it
    // never see.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with('#')) return colors_.Open(ParseColor(tag));
    if (tag.starts_with("color=")) return colors_.Open(ParseColor(value));
    if (tag.starts_with("size=")) return sizes_.Open(ParseLength(value));
    if (tag.starts_with("mspace=")) return cells_.Open(ParseLength(value));
    if (tag == "b") return bolds_.Open(true);
    if (tag == "/color") return colors_.Close();
    if (tag == "/size") return sizes_.Close();
    if (tag == "/mspace") return cells_.Close();
    if (tag == "/b") return bolds_.Close();
    if (tag != "br") return false;
    Add('\n');
    return true;
  }

  TagStack<Color> colors_;
  TagStack<TextLength> sizes_;
  TagStack<TextLength> cells_;
  TagStack<bool> bolds_;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags) {
  Parser parser;
  while (!text.empty()) {
    if (!readTags || !parser.TakeTag(text)) parser.Add(TakeCharacter(text));
  }
  // A member of a local is not moved by itself on return; without this the vector would be copied.
  return std::move(parser.characters);
}

}  // namespace mv
