/*
 * Keeps two separate generators, so that numbers drawn for decoration do not shift those that the
 * rules get.
 */
#include "engine/core/random.h"

namespace mv {
namespace {

Random rules;
Random decor{~0ull};

}  // namespace

Random& RulesRandom() { return rules; }
Random& DecorRandom() { return decor; }

void SeedRandom(std::uint64_t seed) {
  Random seeder(seed);
  rules = Random(seeder.Next());
  decor = Random(seeder.Next());
}

}  // namespace mv
