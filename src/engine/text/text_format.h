// What decides where a text's letters stand (`TextFormat`) and how they are painted (`TextStyle`).
// An em is the font size: what is given in ems grows and shrinks with the letters.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace mv {

// clang-format off
enum class TextAlignment {
  TopLeft, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
};
// clang-format on

struct FontSizeRange {
  float min = 0;
  float max = 0;
  bool operator==(const FontSizeRange&) const = default;
};

struct TextFormat {
  /// A name from content/fonts/fonts.json; empty for the first one there. Characters that the font
  /// lacks come from the others.
  std::string font{};
  /// In pixels of the virtual screen.
  float fontSize = 48;
  /// When set, the largest size in this range at which the text fits its box replaces `fontSize`.
  std::optional<FontSizeRange> autoSize{};
  TextAlignment alignment = TextAlignment::Center;
  /// Breaks lines that are wider than the box.
  bool wordWrap = false;
  /// Off for what players type, so that it shows as they wrote it.
  bool richText = true;
  /// Extra room between lines and between letters, in hundredths of an em.
  float lineSpacing = 0;
  float characterSpacing = 0;

  bool operator==(const TextFormat&) const = default;
};

/// A text's material. The text's own `color` tints the face only; its alpha fades everything.
struct TextStyle {
  Color faceColor = kWhite;
  /// When set, the face shades from `faceColor` at the top of the capitals to this at their foot.
  std::optional<Color> faceBottomColor{};
  /// In ems, up to `kMaxOutlineWidth`. 0.08 is a plain outline and 0.15 a fat one.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  /// The shadow has the outlined letter's shape, moved by this many ems.
  Vec2 shadowOffset{0, -0.06f};
  Color shadowColor = kClear;

  static constexpr float kMaxOutlineWidth = 0.2f;

  /// White letters whose outline is a little deeper below them.
  static constexpr TextStyle Outlined(Color outline, float width = 0.09f) {
    return {.outlineWidth = width, .outlineColor = outline, .shadowColor = outline};
  }

  bool operator==(const TextStyle&) const = default;
};

}  // namespace mv
