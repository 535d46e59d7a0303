/*
 * Chooses the hints for a loading screen and keeps the short history of those shown.
 * CollectLoadingHints gathers the numbers open at the player's level, drops recent ones where that
 * applies and shuffles the rest. The caller shows the first and passes it to RememberHint, which
 * stores the history as one string joined by bars.
 */
#include "shell/startup/loading_hints.h"

#include <charconv>

#include "engine/core/random.h"
#include "foundation/localization/localization_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr std::string_view kPreviousKey = "previousHints";
// Splits into five empty entries, which match no hint number.
constexpr std::string_view kNoPrevious = "||||";
/// From the minimum level of this hint on, there are enough to keep from repeating.
constexpr int kSixthHint = 5;
/// Below this level the player has seen too little for a hint to mean anything.
constexpr int kFirstHintLevel = 2;

// Keeps empty parts: "|3|7" gives "", "3" and "7". Without a further bar the rest is taken whole,
// so even an empty string gives one part.
std::deque<std::string> Split(std::string_view joined) {
  std::deque<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t bar = joined.find('|', start);
    parts.emplace_back(joined.substr(start, bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

}  // namespace

std::string LoadingHintKey(int number) { return fmt::format("LoadingHint_{}", number); }

std::string LookUpHint(int number) {
  const LocalizationManager& texts = LocalizationManager::Instance();
  const std::string key = LoadingHintKey(number);
  return texts.HasString(key) ? texts.GetString(key) : key;
}

int HintMinimumLevel(std::string_view entry) {
  const std::string_view level = entry.substr(0, entry.find('|'));
  // Stays 0 when from_chars finds no number, as with a bare key.
  int value = 0;
  std::from_chars(level.data(), level.data() + level.size(), value);
  return value;
}

std::string_view HintText(std::string_view entry) {
  const std::size_t bar = entry.find('|');
  return bar == std::string_view::npos ? entry : entry.substr(bar + 1);
}

std::deque<std::string> ReadPreviousHints() {
  return Split(Prefs().HasKey(kPreviousKey) ? Prefs().GetString(kPreviousKey)
                                            : std::string(kNoPrevious));
}

void RememberHint(std::deque<std::string>& previous, int number) {
  // One out and one in keeps the length: "||||" with hint 3 becomes "||||3", and then with hint 7
  // "|||3|7".
  if (!previous.empty()) previous.pop_front();
  previous.push_back(std::to_string(number));
  std::string joined;
  for (std::size_t i = 0; i < previous.size(); ++i) {
    if (i > 0) joined += '|';
    joined += previous[i];
  }
  Prefs().SetString(kPreviousKey, joined);
}

LoadingHints CollectLoadingHints(int playerLevel, std::deque<std::string> previous,
                                 const HintLookup& lookUp, Random& random) {
  LoadingHints hints{.previous = std::move(previous)};
  if (playerLevel < kFirstHintLevel) return hints;

  const int repeatsEndAt = HintMinimumLevel(lookUp(kSixthHint));
  for (int i = 0;; ++i) {
    const std::string entry = lookUp(i);
    // The numbers have no gaps and the levels rise, so the first missing or too high hint ends the
    // search.
    if (entry == LoadingHintKey(i) || HintMinimumLevel(entry) > playerLevel) break;
    const bool shownLately =
        std::ranges::find(hints.previous, std::to_string(i)) != hints.previous.end();
    if (playerLevel < repeatsEndAt || !shownLately) hints.open.push_back(i);
  }
  const int count = static_cast<int>(hints.open.size());
  // Shuffles in place: position i takes one of the numbers from i on, and the last needs no draw.
  for (int i = 0; i + 1 < count; ++i) std::swap(hints.open[i], hints.open[random.Range(i, count)]);
  return hints;
}

}  // namespace mv
