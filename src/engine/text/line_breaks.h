// Where a line of text may end.
#pragma once

#include <string_view>
#include <vector>

namespace mv {

inline constexpr char32_t kZeroWidthSpace = 0x200b;

/// The blanks that are dropped at the end of a line.
bool IsBreakingSpace(char32_t character);

/// After blanks and hyphens, and anywhere in Japanese and Chinese, but never so that punctuation
/// is parted from its word. Korean breaks at its blanks, as Latin does.
bool MayBreakBetween(char32_t before, char32_t after);

/// One flag a character of `text`: whether a line may begin with it. `language` is an ISO 639
/// code. Each language breaks between its own words, Japanese between phrases; Korean, which
/// writes blanks between its words, and a text of no language follow `MayBreakBetween`.
std::vector<bool> FindLineStarts(std::u32string_view text, std::string_view language);

}  // namespace mv
