/*
 * Turns a table of ratios into a drawn entry, and reshapes the table when an entry may not be
 * drawn.
 */
#include "board/drops/chance_table.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"

namespace mv::BasicMatch3 {

int EntryForRoll(const ChanceTable& table, int roll) {
  const int last = static_cast<int>(table.size()) - 1;
  int sum = 0;
  for (int i = 0; i < last; ++i) {
    sum += static_cast<int>(std::clamp(table[i].ratio, 0.f, 1.f) * kChanceRolls);
    if (roll < sum) return i;
  }
  return last;
}

int DrawEntry(const ChanceTable& table) {
  return EntryForRoll(table, RulesRandom().Range(0, kChanceRolls));
}

// Shares of 0.5, 0.3 and 0.2 without the first: each of the other two gets a third of 0.5, and the
// last gets the missing third too, so they end near 0.47 and 0.53.
void Rebalance(ChanceTable& table, int limitedEntry) {
  const auto hasShare = [](const DropChanceData& entry) { return entry.ratio > 0; };
  const float freed = std::exchange(table.at(limitedEntry).ratio, 0);
  const float part = freed / static_cast<float>(1 + std::ranges::count_if(table, hasShare));
  float sum = 0;
  for (DropChanceData& entry : table) {
    if (hasShare(entry)) entry.ratio += part;
    sum += entry.ratio;
  }
  if (sum > 0 && sum < 1) table.back().ratio += 1 - sum;
}

}  // namespace mv::BasicMatch3
