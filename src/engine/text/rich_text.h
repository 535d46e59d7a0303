// Reads the tags in a text; text.h lists them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mv {

/// Some pixels and some multiple of a font size.
struct TextLength {
  float pixels = 0;
  float ems = 0;

  float At(float fontSize) const { return pixels + ems * fontSize; }
};

/// A character, and what the tags around it ask for.
struct RichCharacter {
  char32_t code = 0;
  std::optional<Color> color{};
  TextLength size{.ems = 1};
  /// The width of the cell in whose middle it stands.
  std::optional<TextLength> monospace{};
  bool bold = false;
};

/// A tag that is unknown or malformed stays in as text. One that closes nothing is dropped.
std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags = true);

}  // namespace mv
