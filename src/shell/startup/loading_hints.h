// The hints that the start-up shows under its bar. Each is a text "minimum level|hint" under the
// key "LoadingHint_N", numbered from 0 without gaps and by rising minimum level. The last five
// shown are remembered, so that a player who has six or more to choose from does not meet one of
// them again so soon.
//
//   LoadingHints hints = CollectLoadingHints(level, ReadPreviousHints(), LookUpHint,
//   DecorRandom()); if (!hints.open.empty()) ShowHint(HintText(LookUpHint(hints.open.front())));
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class Random;

/// The text stored under the key of hint `number`, or the key itself where there is none, as the
/// localization's lookup answers.
using HintLookup = std::function<std::string(int number)>;

struct LoadingHints {
  /// The numbers that may be shown now, in the order to show them.
  std::vector<int> open;
  /// The last five shown, oldest first, as stored.
  std::deque<std::string> previous;
};

std::string LoadingHintKey(int number);
/// The hints' localized texts.
std::string LookUpHint(int number);
/// The part before the "|"; 0 where it is not a number.
int HintMinimumLevel(std::string_view entry);
/// The part after the "|".
std::string_view HintText(std::string_view entry);

/// What "previousHints" holds: five entries, some empty.
std::deque<std::string> ReadPreviousHints();
/// Takes the place of the oldest entry and stores them.
void RememberHint(std::deque<std::string>& previous, int number);

/// Below level 2 there are none. From the minimum level of hint 5 on, the five last shown are
/// left out; below it every open hint may come again.
LoadingHints CollectLoadingHints(int playerLevel, std::deque<std::string> previous,
                                 const HintLookup& lookUp, Random& random);

}  // namespace mv
