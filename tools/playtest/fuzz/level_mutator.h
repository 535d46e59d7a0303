// Spoils good level files the way level files go wrong: a number changed, a level raised or
// lowered, a record dropped or repeated, a list emptied, a type swapped for another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace mv::playtest {

struct Mutant {
  std::string text;
  /// One line a change, as a JSON pointer with what stood there and what stands there now.
  std::vector<std::string> changes;
};

/// Makes `count` changes to a level's JSON text, each drawn from `random`.
Mutant Mutate(std::string_view level, int count, Random& random);

/// True if the message opens with a place in the level, as the mutant or the original has it:
/// "tiles[24].dropData.level: ..." or "dropLimits is missing".
bool NamesAField(std::string_view message, std::string_view mutant, std::string_view original);

}  // namespace mv::playtest
