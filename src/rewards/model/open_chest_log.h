// The transaction log's record of an opened chest: which stickers it gave, and where each card
// stood before. The star bar, the level summary, the daily gift and the chapters write it after
// their grant.
#pragma once

#include "rewards/model/chest_rewards.h"

namespace mv {

/// Who opened a chest, as the log's `quest_type` and `chest_type` tell it.
inline constexpr int kChestLogNoQuest = 0;
inline constexpr int kChestLogStarChest = 0;
inline constexpr int kChestLogQuestChest = 1;
/// The daily gift's and the chapters' chests.
inline constexpr int kChestLogMenuChest = 2;

/// Appends one "open_chest" entry for `cards` (a draw's `noDupes`, after its grant): a "sticker"
/// line for every card that the chest gave stickers of, in list order.
void CreateOpenChestLog(int chestLevel, int questType, int chestType, const CardRows& cards);

}  // namespace mv
