// Drawing from the tables that say how likely each drop is.
#pragma once

#include "board/records/tile_data.h"

namespace mv::BasicMatch3 {

/// A roll is a whole number below this.
inline constexpr int kChanceRolls = 100;

/// The place of the entry that wins a roll, or -1 in an empty table. Each entry has the whole
/// hundredths of its ratio, so 0.53f has 52 rolls, and the last one also has all that are left.
int EntryForRoll(const ChanceTable& table, int roll);

/// `EntryForRoll` for a fresh roll.
int DrawEntry(const ChanceTable& table);

/// Takes an entry's share away: the others each get a part, and the last one the rest.
void Rebalance(ChanceTable& table, int limitedEntry);

}  // namespace mv::BasicMatch3
