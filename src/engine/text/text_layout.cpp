#include "engine/text/text_layout.h"

#include <limits>
#include <set>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/font_list.h"
#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace mv {
namespace {

/// So that a box made from a text's own preferred size holds it, whatever float sums do.
constexpr float kTolerance = 0.01f;
constexpr float kAutoSizePrecision = 0.25f;
/// Countdowns give a digit the usual half em, but our heavy digits are this much wider.
constexpr float kMonospaceStretch = 1.36f;

/// A character with all that does not depend on the font size.
struct Letter : RichCharacter {
  /// Null where nothing takes room.
  const Font* font = nullptr;
  const Glyph* glyph = nullptr;
  /// In ems, against the letter before it.
  float kerning = 0;
  bool mayStartLine = false;

  float OwnWidth(float em) const { return (glyph->advance + (bold ? 2 * kBoldGrowth : 0)) * em; }
  float Width(float fontSize) const {
    if (!glyph) return 0;
    const float em = size.At(fontSize);
    return monospace ? monospace->At(em * kMonospaceStretch) : OwnWidth(em);
  }
};

bool FindGlyph(Letter& letter, const std::vector<const FontEntry*>& chain) {
  for (const FontEntry* entry : chain) {
    if (!entry->Has(letter.code)) continue;
    letter.font = TheContent().Get<Font>(entry->name);
    letter.glyph = letter.font ? letter.font->Find(letter.code) : nullptr;
    return true;
  }
  return false;
}

void ReportMissing(char32_t code, std::string_view text, const TextFormat& format) {
  // Players may type anything; only in the game's own texts is it a fault. What they type is laid
  // out again as they go on typing, so each character of theirs is reported once.
  if (!format.richText) {
    thread_local std::set<char32_t> reported;
    if (!reported.insert(code).second) return;
  }
  Log(format.richText ? LogLevel::Error : LogLevel::Warning,
      fmt::format("No font has U+{:04X} ({}), in \"{}\"", unsigned{code}, EncodeUtf8({&code, 1}),
                  text));
}

/// Joiners, variation selectors and skin tones, which make one emoji of those around them. Where
/// no font draws the emoji they take no room, so that it shows as one replacement character.
bool OnlyJoinsOrTints(char32_t c) {
  return c == 0x200c || c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f) ||
         (c >= 0x1f3fb && c <= 0x1f3ff) || (c >= 0xe0020 && c <= 0xe007f);
}

std::vector<Letter> ChooseGlyphs(std::string_view text, const TextFormat& format,
                                 std::string_view preferredFallback, std::string_view language) {
  const auto chain = TheFonts().ChainFor(DecodeUtf8(text), format.font, preferredFallback);
  std::vector<Letter> letters;
  // As written: a character that no font has still breaks as itself.
  std::u32string written;
  for (const RichCharacter& character : ParseRichText(text, format.richText)) {
    Letter letter{character};
    written += letter.code;
    if (letter.code != '\n' && letter.code != kZeroWidthSpace && !FindGlyph(letter, chain)) {
      if (OnlyJoinsOrTints(letter.code)) {
        letters.push_back(letter);
        continue;
      }
      ReportMissing(letter.code, text, format);
      letter.code = kReplacementCharacter;
      FindGlyph(letter, chain);
    }
    if (!letters.empty()) {
      const Letter& before = letters.back();
      if (letter.font && letter.font == before.font && !letter.monospace && !before.monospace) {
        letter.kerning = letter.font->Kerning(before.code, letter.code);
      }
    }
    letters.push_back(letter);
  }
  const std::vector<bool> starts = FindLineStarts(written, language);
  for (std::size_t i = 0; i < letters.size(); ++i) letters[i].mayStartLine = starts[i];
  return letters;
}

struct Line {
  /// Its letters are those from `begin` up to `end`.
  std::size_t begin = 0;
  std::size_t end = 0;
  /// Without the blanks at its end.
  float width = 0;
  /// The size of its largest letter.
  float em = 0;
  /// Down from the top of the first line.
  float baseline = 0;
  bool cutsWord = false;
};

/// The text broken into lines at one font size.
class Paragraph {
 public:
  Paragraph(const std::vector<Letter>& letters, const TextFormat& format, float fontSize,
            Vec2 limit)
      : letters_(letters), format_(format), fontSize_(fontSize), limit_(limit) {
    for (std::size_t begin = 0; begin < letters_.size();) {
      Line line = BreakLine(begin);
      if (!lines_.empty()) size_.y += format_.lineSpacing / 100 * fontSize_;
      line.baseline = size_.y + (kLineHeight + kCapHeight) / 2 * line.em;
      size_ = {std::max(size_.x, line.width), size_.y + kLineHeight * line.em};
      lines_.push_back(line);
      begin = line.end;
    }
  }

  bool Fits() const {
    return size_.x <= limit_.x && size_.y <= limit_.y &&
           std::ranges::none_of(lines_, &Line::cutsWord);
  }

  TextLayout PlaceIn(Rect box) const {
    const int alignment = static_cast<int>(format_.alignment);
    const Vec2 share{alignment % 3 / 2.f, 1 - alignment / 3 / 2.f};
    const Vec2 corner = box.min + (box.Size() - size_) * share;
    TextLayout layout{.bounds = {corner, corner + size_}, .fontSize = fontSize_, .fits = Fits()};
    Vec2 end{0, 0};
    for (const Line& line : lines_) {
      const float left = corner.x + (size_.x - line.width) * share.x;
      end = PlaceLine(line, {left, layout.bounds.max.y - line.baseline}, layout);
      ++layout.lineCount;
    }
    if (!lines_.empty()) layout.carets.push_back(end);
    return layout;
  }

 private:
  /// The room between a letter and the one before it on the same line.
  float GapBefore(const Letter& letter) const {
    if (!letter.glyph) return 0;
    return (letter.kerning + format_.characterSpacing / 100) * letter.size.At(fontSize_);
  }

  Line BreakLine(std::size_t begin) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < letters_.size()) {
      const Letter& letter = letters_[line.end];
      const bool hasInk = line.width > 0;
      if (letter.mayStartLine && hasInk) atLastBreak = line;
      pen += (line.end == begin ? 0 : GapBefore(letter)) + letter.Width(fontSize_);
      if (letter.glyph && !IsBreakingSpace(letter.code)) {
        if (format_.wordWrap && pen > limit_.x && hasInk) {
          line.cutsWord = true;
          return atLastBreak.value_or(line);
        }
        line.width = pen;
      }
      // A line break sets the height of an empty line only.
      if (letter.code != '\n' || line.em == 0)
        line.em = std::max(line.em, letter.size.At(fontSize_));
      ++line.end;
      if (letter.code == '\n') break;
    }
    return line;
  }

  /// Returns where the pen stops.
  Vec2 PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) const {
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters_[i];
      if (i != line.begin) pen.x += GapBefore(letter);
      layout.carets.push_back(pen);
      const float width = letter.Width(fontSize_);
      if (letter.glyph && letter.glyph->bounds.Size().x > 0) {
        const float em = letter.size.At(fontSize_);
        const Vec2 centred = pen + Vec2{(width - letter.glyph->advance * em) / 2, 0};
        layout.letters.push_back({letter.code, letter.font, letter.glyph, centred, em, letter.color,
                                  letter.bold, layout.lineCount});
      }
      pen.x += width;
    }
    return pen;
  }

  const std::vector<Letter>& letters_;
  const TextFormat& format_;
  float fontSize_;
  Vec2 limit_;
  std::vector<Line> lines_;
  Vec2 size_{0, 0};
};

float LargestFittingSize(const std::vector<Letter>& letters, const TextFormat& format, Vec2 limit) {
  const auto fits = [&](float size) { return Paragraph(letters, format, size, limit).Fits(); };
  auto [low, high] = *format.autoSize;
  if (fits(high)) return high;
  while (high - low > kAutoSizePrecision) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

float LimitOf(float side) {
  return side > 0 ? side + kTolerance : std::numeric_limits<float>::max();
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Rect box,
                      std::string_view preferredFallback, std::string_view language) {
  const std::vector<Letter> letters = ChooseGlyphs(text, format, preferredFallback, language);
  const Vec2 limit{LimitOf(box.Size().x), LimitOf(box.Size().y)};
  const float size = format.autoSize ? LargestFittingSize(letters, format, limit) : format.fontSize;
  return Paragraph(letters, format, size, limit).PlaceIn(box);
}

}  // namespace mv
