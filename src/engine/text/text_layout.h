// Sets a text in lines inside a box. All lengths are in pixels.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_format.h"

namespace mv {

class Font;
struct Glyph;

/// In ems, and the same for all fonts, so that a label keeps its place in every language. The
/// capitals stand in the middle of their line.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kCapHeight = 0.73f;
/// The ems that <b> adds all round a letter.
inline constexpr float kBoldGrowth = 0.015f;

struct PlacedLetter {
  char32_t code = 0;
  const Font* font = nullptr;
  const Glyph* glyph = nullptr;
  /// The pen's position on the baseline.
  Vec2 position{0, 0};
  float size = 0;
  /// From a colour tag.
  std::optional<Color> color{};
  bool bold = false;
  int line = 0;
};

struct TextLayout {
  /// In reading order, without the blanks.
  std::vector<PlacedLetter> letters;
  /// Around the lines, which may stick out of the box.
  Rect bounds{};
  int lineCount = 0;
  /// What auto-sizing settled on.
  float fontSize = 0;
  /// The lines are inside the box, and no word had to be cut.
  bool fits = true;
  /// Where the pen stands on its baseline before each character of the text as written, tags left
  /// out and blanks included, and then after the last: where a caret goes. Empty for no text.
  std::vector<Vec2> carets;
};

/// A side of `box` that is zero sets no limit. A character that no font has is logged, and shown as
/// the replacement character. `language` (ISO 639) decides where lines may end.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Rect box,
                      std::string_view preferredFallback = {}, std::string_view language = {});

}  // namespace mv
