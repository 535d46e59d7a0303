/*
 * Binds a level's members to their JSON keys, with the nested records described by their own
 * Fields. The loader reaches it through FromJson, and validates the level only once that has
 * returned, so no line here can count on another field being valid.
 */
#include "board/records/level_data.h"

#include "engine/content/json.h"

namespace mv::BasicMatch3 {

void CatMainMenuData::Fields(JsonFields& field) {
  field("catGroup", catGroup);
  field("catRecommended", catRecommended);
  field("catGaugeCapacities", catGaugeCapacities);
}

void LevelData::Fields(JsonFields& field) {
  field("levelType", levelType);
  field("catMainMenuData", catMainMenuData);
  // This key and the next two also occur inside `catMainMenuData`. They are separate members, and
  // neither set is filled from the other here.
  field("catGroup", catGroup);
  field("catRecommended", catRecommended);
  field("catGaugeCapacities", catGaugeCapacities);
  field.Required("randomSameDropChances", randomSameDropChances);
  field.Required("randomDropChances", randomDropChances);
  field.Required("spawnerChances", spawnerChances);
  field.Required("dropLimits", dropLimits);
  field("specificSpawnerChances", specificSpawnerChances);
  field.Required("spawnerPatterns", spawnerPatterns);
  field("gravityDirections", gravityDirections);
  // Repeats tile by tile what lists such as `ices` and `coconutTrees` say. A coconut tree at 16 on
  // 8 columns needs entries for 16, 17, 8 and 9, so a change to one side needs the other too.
  field("obstacles", obstacles);
  field("rowCount", rowCount);
  // Splits a tile number into row and column: with 8 columns, tile 19 is row 2, column 3.
  field("columnCount", columnCount);
  field.Required("tiles", tiles);
  field.Required("rats", rats);
  field("orangutans", orangutans);
  field("cannons", cannons);
  field("coconutTrees", coconutTrees);
  field("leaves", leaves);
  field("notSpreadableTiles", notSpreadableTiles);
  field("resins", resins);
  field("movesCount", movesCount);
  field("gaugeCapacity", gaugeCapacity);
  field("star2Capacity", star2Capacity);
  field("star3Capacity", star3Capacity);
  // A slot may be empty. The checks skip it but still count it, so birdCages[2] in an error is the
  // position in the stored list.
  field("birdCages", birdCages);
  field("ivys", ivys);
  field("grasses", grasses);
  field("ices", ices);
  field("sealedPacks", sealedPacks);
  field("totalBirdCountInRandomCages", totalBirdCountInRandomCages);
  field("totalButterflyCountInRandomIces", totalButterflyCountInRandomIces);
  field("totalDiscoCountInRandomFlowers", totalDiscoCountInRandomFlowers);
  field("randomDiscoFlowers", randomDiscoFlowers);
  field("multiboard", multiboard);
  field("tutorialSteps", tutorialSteps);
  field("lockedPreGameBoosters", lockedPreGameBoosters);
  field("delayCountPregameBoosters", delayCountPregameBoosters);
  // 0 is a real tile, so only `kNoTile` can stand for chance.
  field("pregameBoosterDiscoTargetTile", pregameBoosterDiscoTargetTile);
  field("pregameBoosterTripleTargetTile", pregameBoosterTripleTargetTile);
  field("pregameBoosterDoubleVerticalTargetTile", pregameBoosterDoubleVerticalTargetTile);
  field("pregameBoosterDoubleHorizontalTargetTile", pregameBoosterDoubleHorizontalTargetTile);
  field("owlEggSeats", owlEggSeats);
  field("orangeBaskets", orangeBaskets);
  field("snows", snows);
  field("portals", portals);
  field("chineseFireworks", chineseFireworks);
  field("moles", moles);
  field("stones", stones);
}

}  // namespace mv::BasicMatch3
