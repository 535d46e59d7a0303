/*
 * Ties the members of the tile records to their keys in the level's JSON. A member that is itself
 * a record, or a list of records, is handed over whole and brings its own Fields. LevelText reads
 * its output back and compares, so a member missing here makes it throw once its value differs
 * from the default.
 */
#include "board/records/tile_data.h"

#include "engine/content/json.h"

namespace mv::BasicMatch3 {

void DropData::Fields(JsonFields& field) {
  field("dropType", dropType);
  field("level", level);
  field("hasResin", hasResin);
}

void TileData::Fields(JsonFields& field) {
  field("tileType", tileType);
  field("dropData", dropData);
  field("isSpawner", isSpawner);
  field("isLocked", isLocked);
  field("canBeFilled", canBeFilled);
  field("isLegalToMove", isLegalToMove);
  field("lockLevel", lockLevel);
  field("isGenerator", isGenerator);
  field("generatorDropType", generatorDropType);
  field("isReserved", isReserved);
  field("index", index);
}

void DropChanceData::Fields(JsonFields& field) {
  field("dropData", dropData);
  field("ratio", ratio);
}

void DropLimitData::Fields(JsonFields& field) {
  field("dropData", dropData);
  field("boardLimit", boardLimit);
  field("levelLimit", levelLimit);
}

void SpecificSpawnerChanceData::Fields(JsonFields& field) {
  field("index", index);
  field("dropChances", dropChances);
}

void SpawnerPatternData::Fields(JsonFields& field) {
  field("orderIndex", orderIndex);
  field("index", index);
  field("dropDatas", dropDatas);
  field("patternType", patternType);
}

void GravityDirectionData::Fields(JsonFields& field) {
  field("index", index);
  field("gravityDirection", gravityDirection);
}

// The defaults of endIndex and moveCount are 63 and -1, so a 0 in either has to be written out;
// left out, it would come back as the default.
void MultiboardZoneData::Fields(JsonFields& field) {
  field("startIndex", startIndex);
  field("endIndex", endIndex);
  field("moveCount", moveCount);
}

void ObstacleData::Fields(JsonFields& field) {
  field("index", index);
  field("obstacleType", obstacleType);
}

}  // namespace mv::BasicMatch3
