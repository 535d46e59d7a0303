// Which fonts there are and which of them draws a character. Asking loads none of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/draw_revision.h"

namespace mv {

class Content;

struct FontEntry {
  std::string name;
  /// A line that shows the font off.
  std::string sample;
  /// Sorted.
  std::u32string characters;

  /// In this font itself. Only the first font has the digits and the Latin letters.
  bool Has(char32_t character) const;
};

struct FontList {
  static FontList Load(Content& content, std::string_view file);

  /// The characters of `text` that no font has, each once, in UTF-8.
  std::string MissingCharacters(std::string_view text) const;

  /// All the fonts, in the order in which to ask them for the characters of `text`: the named one,
  /// then the one that has most of the rest, so that a word is not patched from several scripts.
  std::vector<const FontEntry*> ChainFor(std::u32string_view text, std::string_view fontName,
                                         std::string_view preferredFallback) const;

  std::vector<FontEntry> fonts;
};

const FontList& TheFonts();

/// An engine service: what the game's language asks of every text.
class FontPreference : public Component {
 public:
  /// Japanese and Chinese share characters but shape them differently, so the game names its
  /// language's font here, and that wins where either would do.
  Drawn<std::string> fallback;
  /// The ISO 639 code of the game's language, which decides where lines may end.
  Drawn<std::string> language;
};

}  // namespace mv
