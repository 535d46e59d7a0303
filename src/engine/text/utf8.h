// Between UTF-8 and single characters.
#pragma once

#include <string>
#include <string_view>

namespace mv {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Takes the first character off `text`, which must not be empty. A malformed sequence gives
/// `kReplacementCharacter`, and never swallows the good character after it.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace mv
