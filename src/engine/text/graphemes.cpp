#include "engine/text/graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/core/log.h"

namespace mv {
namespace {

/// Null, and logged once, if the library has no rules for them.
icu::BreakIterator* Breaker() {
  // Making one reads its rules, which takes far longer than a name's worth of text.
  thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
      Log(LogLevel::Error,
          fmt::format("No rules for characters ({}); counting code points", u_errorName(status)));
      made.reset();
    }
    return made;
  }();
  return breaker.get();
}

}  // namespace

std::vector<std::size_t> GraphemeBoundaries(std::u32string_view text) {
  std::vector<std::size_t> boundaries{0};
  icu::BreakIterator* breaker = Breaker();
  if (!breaker) {
    for (std::size_t i = 1; i <= text.size(); ++i) boundaries.push_back(i);
    return boundaries;
  }
  // The library reads UTF-16, where a character beyond the first plane takes two units.
  icu::UnicodeString units;
  std::vector<std::size_t> characterAt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    units.append(static_cast<UChar32>(text[i]));
    characterAt.resize(units.length(), i);
  }
  characterAt.push_back(text.size());
  breaker->setText(units);
  for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next()) {
    boundaries.push_back(characterAt[at]);
  }
  return boundaries;
}

}  // namespace mv
