/*
 * Reads the table of tile values from JSON and finds the row that belongs to one owner. The two
 * Fields methods pair JSON keys with members, and Load picks the file and hands its content to
 * FromJson. The manager keeps only a pointer to a table, and its lookups return pointers into that
 * same table, so the table has to stay alive and unchanged while they are in use.
 */
#include "board/model/tile_value_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/json.h"

namespace mv::BasicMatch3 {

// Each key is spelled out as a string beside its member, and nothing ties the two together at
// compile time. A member added to the struct needs its own line here, or the visitor never sees
// it. Renaming a member does not rename its key.
void TileValueData::Fields(JsonFields& field) {
  field("owner", owner);
  field("emptyBirdCageLevel4", emptyBirdCageLevel4);
  field("emptyBirdCageLevel3", emptyBirdCageLevel3);
  field("emptyBirdCageLevel2", emptyBirdCageLevel2);
  field("emptyBirdCageLevel1", emptyBirdCageLevel1);
  field("birdCageLevel4", birdCageLevel4);
  field("birdCageLevel3", birdCageLevel3);
  field("birdCageLevel2", birdCageLevel2);
  field("birdCageLevel1", birdCageLevel1);
  field("emptyIceLevel6", emptyIceLevel6);
  field("emptyIceLevel5", emptyIceLevel5);
  field("emptyIceLevel4", emptyIceLevel4);
  field("emptyIceLevel3", emptyIceLevel3);
  field("emptyIceLevel2", emptyIceLevel2);
  field("emptyIceLevel1", emptyIceLevel1);
  field("butterflyIceLevel6", butterflyIceLevel6);
  field("butterflyIceLevel5", butterflyIceLevel5);
  field("butterflyIceLevel4", butterflyIceLevel4);
  field("butterflyIceLevel3", butterflyIceLevel3);
  field("butterflyIceLevel2", butterflyIceLevel2);
  field("butterflyIceLevel1", butterflyIceLevel1);
  field("sealedPackLevel3Grass", sealedPackLevel3Grass);
  field("sealedPackLevel2Grass", sealedPackLevel2Grass);
  field("sealedPackLevel1Grass", sealedPackLevel1Grass);
  field("orangeBasketLevel3", orangeBasketLevel3);
  field("orangeBasketLevel2", orangeBasketLevel2);
  field("orangeBasketWith8Oranges", orangeBasketWith8Oranges);
  field("orangeBasketWith7Oranges", orangeBasketWith7Oranges);
  field("orangeBasketWith6Oranges", orangeBasketWith6Oranges);
  field("orangeBasketWith5Oranges", orangeBasketWith5Oranges);
  field("orangeBasketWith4Oranges", orangeBasketWith4Oranges);
  field("orangeBasketWith3Oranges", orangeBasketWith3Oranges);
  field("orangeBasketWith2Oranges", orangeBasketWith2Oranges);
  field("orangeBasketWith1Orange", orangeBasketWith1Orange);
  field("leaf", leaf);
  field("redCheese", redCheese);
  field("yellowCheese", yellowCheese);
  field("singleFireflyLevel3", singleFireflyLevel3);
  field("singleFireflyLevel2", singleFireflyLevel2);
  field("singleFireflyLevel1", singleFireflyLevel1);
  field("specialFireflyLevel3", specialFireflyLevel3);
  field("specialFireflyLevel2", specialFireflyLevel2);
  field("specialFireflyLevel1", specialFireflyLevel1);
  field("discoFlowerLevel4", discoFlowerLevel4);
  field("discoFlowerLevel3", discoFlowerLevel3);
  field("discoFlowerLevel2", discoFlowerLevel2);
  field("discoFlowerLevel1", discoFlowerLevel1);
  field("discoFlowerWithDiscoLevel4", discoFlowerWithDiscoLevel4);
  field("discoFlowerWithDiscoLevel3", discoFlowerWithDiscoLevel3);
  field("discoFlowerWithDiscoLevel2", discoFlowerWithDiscoLevel2);
  field("discoFlowerWithDiscoLevel1", discoFlowerWithDiscoLevel1);
  field("collectableDrop", collectableDrop);
  field("discoBall", discoBall);
  field("tripleFirework", tripleFirework);
  field("doubleFirework", doubleFirework);
  field("singleFirework", singleFirework);
  field("resin", resin);
  field("icedCollectableDropByCannon", icedCollectableDropByCannon);
  field("icedCollectableDropByOrangutan", icedCollectableDropByOrangutan);
  field("icedCollectableDropBySnow", icedCollectableDropBySnow);
  field("icedDiscoBall", icedDiscoBall);
  field("icedTripleFirework", icedTripleFirework);
  field("icedDoubleFirework", icedDoubleFirework);
  field("icedSingleFirework", icedSingleFirework);
  field("coconutTree", coconutTree);
  field("owlEggTarget", owlEggTarget);
  field("generator", generator);
  field("colorDrop", colorDrop);
  field("ivyLevel1", ivyLevel1);
  field("ivyLevel2", ivyLevel2);
  field("chineseFireworkLevel2", chineseFireworkLevel2);
  field("moleEmptyHole", moleEmptyHole);
  field("moleFullHole", moleFullHole);
  field("stoneLevel2", stoneLevel2);
  field("stoneLevel1", stoneLevel1);
}

// The table is an object with its rows under one key, not a bare array.
void TileValues::Fields(JsonFields& field) { field("data", data); }

// `name` carries neither folder nor extension: "TileValues" becomes "tables/TileValues.json".
TileValues TileValues::Load(Content& content, std::string_view name) {
  return FromJson<TileValues>(content.Read(fmt::format("tables/{}.json", name)));
}

// The pointer is kept as it comes, null included; GetDataByOwner makes the null test at each
// lookup.
TileValueManager::TileValueManager() : values_(TheContent().Get<TileValues>("TileValues")) {}

// Scans the rows from the front on each call. With rows for Siamese, Van and Siamese again, asking
// for Siamese gives the first row, and asking for Grumpy gives null. A missing table gives null as
// well, so callers cannot tell the two cases apart.
const TileValueData* TileValueManager::GetDataByOwner(TileValueOwner owner) const {
  if (!values_) return nullptr;
  const auto row = std::ranges::find(values_->data, owner, &TileValueData::owner);
  // The end iterator must be ruled out before it is dereferenced. The address points into the
  // vector, so it dangles once the table is destroyed or its rows are reallocated.
  return row == values_->data.end() ? nullptr : &*row;
}

}  // namespace mv::BasicMatch3
