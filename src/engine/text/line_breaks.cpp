#include "engine/text/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"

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

enum class Boundaries { Lines, Words };

/// Null where the library has no rules for `locale`, which is logged once for each.
icu::BreakIterator* BreakerFor(const std::string& locale, Boundaries boundaries) {
  // Making one reads its rules and dictionaries, which takes far longer than a layout.
  thread_local std::map<std::pair<std::string, Boundaries>, std::unique_ptr<icu::BreakIterator>>
      breakers;
  auto found = breakers.find({locale, boundaries});
  if (found == breakers.end()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where(locale.c_str());
    std::unique_ptr<icu::BreakIterator> breaker(
        boundaries == Boundaries::Lines ? icu::BreakIterator::createLineInstance(where, status)
                                        : icu::BreakIterator::createWordInstance(where, status));
    if (U_FAILURE(status)) {
      Log(LogLevel::Error, fmt::format("No line-breaking rules for \"{}\" ({}); breaking at blanks",
                                       locale, u_errorName(status)));
      breaker.reset();
    }
    found = breakers.emplace(std::pair(locale, boundaries), std::move(breaker)).first;
  }
  return found->second.get();
}

/// A text as the library reads it, in UTF-16, where a character beyond the first plane takes two
/// units.
struct Units {
  explicit Units(std::u32string_view text) {
    characterAt.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
      units.append(static_cast<UChar32>(text[i]));
      characterAt.resize(units.length(), i);
    }
    characterAt.push_back(text.size());
  }

  /// Where the boundaries that `breaker` finds fall in the characters.
  std::vector<bool> LineStarts(icu::BreakIterator& breaker) const {
    std::vector<bool> starts(characterAt.size() - 1, false);
    breaker.setText(units);
    for (int32_t at = breaker.next(); at != icu::BreakIterator::DONE; at = breaker.next()) {
      if (const std::size_t i = characterAt[at]; i < starts.size()) starts[i] = true;
    }
    return starts;
  }

  icu::UnicodeString units;
  std::vector<std::size_t> characterAt;
};

std::vector<bool> LineStartsAtBlanks(std::u32string_view text) {
  std::vector<bool> starts(text.size(), false);
  for (std::size_t i = 1; i < text.size(); ++i) starts[i] = MayBreakBetween(text[i - 1], text[i]);
  return starts;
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

std::vector<bool> FindLineStarts(std::u32string_view text, std::string_view language) {
  // Korean breaks between its syllables in the library's rules, and takes no keyword against it.
  if (language.empty() || language == "ko") return LineStartsAtBlanks(text);
  // Japanese reads best broken between phrases rather than between any two kana.
  const std::string locale = language == "ja" ? "ja@lw=phrase" : std::string(language);
  icu::BreakIterator* lines = BreakerFor(locale, Boundaries::Lines);
  if (!lines) return LineStartsAtBlanks(text);
  const Units units(text);
  std::vector<bool> starts = units.LineStarts(*lines);
  // Chinese may break between any two characters; its dictionary keeps the words it knows whole.
  if (icu::BreakIterator* words =
          language == "zh" ? BreakerFor(locale, Boundaries::Words) : nullptr) {
    const std::vector<bool> betweenWords = units.LineStarts(*words);
    for (std::size_t i = 0; i < starts.size(); ++i) starts[i] = starts[i] && betweenWords[i];
  }
  return starts;
}

}  // namespace mv
