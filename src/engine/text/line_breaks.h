// Where a line of text may end.
#pragma once

namespace mv {

inline constexpr char32_t kZeroWidthSpace = 0x200b;

/// The blanks that are dropped at the end of a line.
bool IsBreakingSpace(char32_t character);

/// After blanks and hyphens, and anywhere in Japanese and Chinese, but never so that punctuation
/// is parted from its word. Korean breaks at its blanks, as Latin does.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace mv
