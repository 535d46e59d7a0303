// The characters as a reader sees them: a letter with its accents, an emoji with its skin tone or
// a family joined into one, a Korean syllable made of its letters. Each is one, however many code
// points it takes.
#pragma once

#include <string_view>
#include <vector>

namespace mv {

/// Where each of them begins in `text`, in code points, and then `text`'s length: one more entry
/// than there are of them, and 0 alone for an empty text.
std::vector<std::size_t> GraphemeBoundaries(std::u32string_view text);

inline int CountGraphemes(std::u32string_view text) {
  return static_cast<int>(GraphemeBoundaries(text).size()) - 1;
}

}  // namespace mv
