/*
 * Binds the members of each element record to their JSON keys, so that one entry of a level's
 * lists can be filled from text. LevelData::Fields names the lists, and the records here name what
 * an entry holds. No range is tested here; CheckElements does that on a finished level.
 */
#include "board/records/element_data.h"

#include "engine/content/json.h"

namespace mv::BasicMatch3 {

void RatData::Fields(JsonFields& field) {
  field("ratType", ratType);
  field("zone", zone);
  field("health", health);
  field("startCoolDown", startCoolDown);
  field("coolDown", coolDown);
  field("attackTiles", attackTiles);
  field("currentCoolDown", currentCoolDown);
  field("armor", armor);
}

void IceData::Fields(JsonFields& field) {
  field("index", index);
  field("level", level);
  field("containsButterfly", containsButterfly);
  field("isRandom", isRandom);
  // A whole nested record, where a bird cage keeps only a bare `dropType`.
  field("dropData", dropData);
}

void GrassData::Fields(JsonFields& field) {
  field("index", index);
  field("level", level);
}

void IvyData::Fields(JsonFields& field) {
  field("index", index);
  field("level", level);
}

void StoneData::Fields(JsonFields& field) {
  field("index", index);
  field("level", level);
}

void MoleData::Fields(JsonFields& field) {
  field("index", index);
  field("level", level);
}

void BirdCageData::Fields(JsonFields& field) {
  field("index", index);
  field("level", level);
  field("containsBird", containsBird);
  field("isRandom", isRandom);
  field("dropType", dropType);
}

void ChineseFireworkData::Fields(JsonFields& field) {
  field("index", index);
  field("level", level);
  field("isHorizontal", isHorizontal);
}

void SealedPackData::Fields(JsonFields& field) {
  // Block() steps down from here by subtracting a row: with 8 columns, index 17, width 2 and
  // height 2 cover tiles 17, 18, 9 and 10.
  field("index", index);
  field("width", width);
  field("height", height);
  field("direction", direction);
  field("type", type);
}

void OrangeBasketData::Fields(JsonFields& field) {
  field("index", index);
  // 0 passes the check here, while grass and stone start at 1.
  field("level", level);
  field("count", count);
}

void CannonData::Fields(JsonFields& field) {
  field("index", index);
  field("dropType", dropType);
  field("dropCount", dropCount);
}

void OrangutanData::Fields(JsonFields& field) {
  field("dropType", dropType);
  field("dropCount", dropCount);
  // AnchorOf() picks this member by its name at compile time, and takes `index` from records
  // without it.
  field("coord", coord);
  field("powerUpCount", powerUpCount);
  // This list and the next two run in parallel: entry 1 of each speaks of the same power-up, so
  // they must keep one order.
  field("powerUpTypes", powerUpTypes);
  field("powerUpChanceRatios", powerUpChanceRatios);
  field("constantPowerUps", constantPowerUps);
}

void SnowData::Fields(JsonFields& field) {
  field("startTileIndex", startTileIndex);
  field("endTileIndex", endTileIndex);
  field("dropType", dropType);
  field("targetCount", targetCount);
}

void PortalData::Fields(JsonFields& field) {
  field("inIndex", inIndex);
  field("outIndex", outIndex);
}

}  // namespace mv::BasicMatch3
