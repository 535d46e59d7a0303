/*
 * Lists the keys of the tutorial level table and the star capacity table for JSON, where the short
 * row keys match their members' names.
 */
#include "foundation/records/campaign_tables.h"

#include "engine/content/json.h"

namespace mv {

void TutorialLevelList::Fields(JsonFields& field) { field("levelList", levelList); }

void StarOptimizationData::Fields(JsonFields& field) {
  field("l", l);
  field("av", av);
  field("mx", mx);
}

void StarOptimizationContainer::Fields(JsonFields& field) {
  field("starOptimizationDatas", starOptimizationDatas);
}

}  // namespace mv
