/*
 * Keeps the progress of the timed events as one JSON text in the preferences. Store writes the
 * whole record, so a copy loaded earlier overwrites whatever was stored since.
 */
#include "foundation/records/game_event.h"

#include "foundation/stored_record.h"

namespace mv {

MVGameEventLocalDatas MVGameEventLocalDatas::Load() {
  // Without a stored record the defaults apply: key 105, for instance, reads as slot 5 in week 1.
  return LoadStored<MVGameEventLocalDatas>(kPreferenceKey).value_or(MVGameEventLocalDatas{});
}

void MVGameEventLocalDatas::Store() const { Prefs().SetString(kPreferenceKey, ToJson(*this)); }

// Leaves out kittyEndTime, which therefore does not survive a store and a load.
void MVGameEventLocalDatas::Fields(JsonFields& field) {
  field("acornStreakKey", acornStreakKey);
  field("acornStreak", acornStreak);
  field("kittyBankIndexKey", kittyBankIndexKey);
  field("kittyBankCollectedGem", kittyBankCollectedGem);
  field("victoryFeastIndexKey", victoryFeastIndexKey);
  field("victoryFeastLevel", victoryFeastLevel);
  field("victoryFeastProgress", victoryFeastProgress);
  field("rescueMissionIndexKey", rescueMissionIndexKey);
  field("rescueMissionProgress", rescueMissionProgress);
  field("hiddenTreasureIndexKey", hiddenTreasureIndexKey);
  field("hiddenTreasureProgress", hiddenTreasureProgress);
  field("hiddenTreasureLevel", hiddenTreasureLevel);
}

}  // namespace mv
