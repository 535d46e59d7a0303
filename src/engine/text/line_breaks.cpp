#include "engine/text/line_breaks.h"

namespace mv {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}»’”…、。々〉》」』】〕〜・ー！％），．：；？～"
    U"ぁぃぅぇぉっゃゅょゎゝゞァィゥェォッャュョヮヵヶヽヾ";
constexpr std::u32string_view kNeverLast = U"([{«‘¿¡〈《「『【〔（";

bool IsAmong(std::u32string_view characters, char32_t character) {
  return characters.find(character) != std::u32string_view::npos;
}

/// Ideographs, kana and their punctuation.
bool IsWrittenWithoutBlanks(char32_t c) {
  return (c >= 0x2e80 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) ||
         (c >= 0xff00 && c <= 0xff9f);
}

}  // namespace

bool IsBreakingSpace(char32_t character) {
  return character == ' ' || character == kZeroWidthSpace || character == U'\u3000';
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(after) || IsAmong(kNeverFirst, after) || IsAmong(kNeverLast, before)) {
    return false;
  }
  const bool isMinusSign = after >= '0' && after <= '9';
  return IsBreakingSpace(before) || (before == '-' && !isMinusSign) ||
         IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after);
}

}  // namespace mv
