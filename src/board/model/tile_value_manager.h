// What each thing on a tile is worth to whoever picks a target by score: a hero cat or an
// orangutan. The numbers are in content/tables/TileValues.json.
#pragma once

#include <string_view>
#include <vector>

namespace mv {
// Used only by reference in this header, so declarations are enough and the engine headers stay in
// the source file.
class Content;
class JsonFields;
}  // namespace mv

namespace mv::BasicMatch3 {

// The numbers are written out, so reordering the lines or inserting one leaves the existing values
// as they are.
enum class TileValueOwner {
  None = 0,
  Norwegian = 1,
  Siamese = 2,
  Grumpy = 3,
  Scottish = 4,
  Sphynx = 5,
  Orangutan = 6,
  Van = 7,
};

// One owner's row. The values start at 0 and the owner at None, so a row built without data
// belongs to no named owner.
struct TileValueData {
  TileValueOwner owner = TileValueOwner::None;
  int emptyBirdCageLevel4 = 0;
  int emptyBirdCageLevel3 = 0;
  int emptyBirdCageLevel2 = 0;
  int emptyBirdCageLevel1 = 0;
  int birdCageLevel4 = 0;
  int birdCageLevel3 = 0;
  int birdCageLevel2 = 0;
  int birdCageLevel1 = 0;
  int emptyIceLevel6 = 0;
  int emptyIceLevel5 = 0;
  int emptyIceLevel4 = 0;
  int emptyIceLevel3 = 0;
  int emptyIceLevel2 = 0;
  int emptyIceLevel1 = 0;
  int butterflyIceLevel6 = 0;
  int butterflyIceLevel5 = 0;
  int butterflyIceLevel4 = 0;
  int butterflyIceLevel3 = 0;
  int butterflyIceLevel2 = 0;
  int butterflyIceLevel1 = 0;
  int sealedPackLevel3Grass = 0;
  int sealedPackLevel2Grass = 0;
  int sealedPackLevel1Grass = 0;
  // Levels 3 and 2 have one value each; then come separate values for 8 down to 1 oranges, with no
  // level 1 member.
  int orangeBasketLevel3 = 0;
  int orangeBasketLevel2 = 0;
  int orangeBasketWith8Oranges = 0;
  int orangeBasketWith7Oranges = 0;
  int orangeBasketWith6Oranges = 0;
  int orangeBasketWith5Oranges = 0;
  int orangeBasketWith4Oranges = 0;
  int orangeBasketWith3Oranges = 0;
  int orangeBasketWith2Oranges = 0;
  int orangeBasketWith1Orange = 0;
  int leaf = 0;
  int redCheese = 0;
  int yellowCheese = 0;
  int singleFireflyLevel3 = 0;
  int singleFireflyLevel2 = 0;
  int singleFireflyLevel1 = 0;
  int specialFireflyLevel3 = 0;
  int specialFireflyLevel2 = 0;
  int specialFireflyLevel1 = 0;
  int discoFlowerLevel4 = 0;
  int discoFlowerLevel3 = 0;
  int discoFlowerLevel2 = 0;
  int discoFlowerLevel1 = 0;
  int discoFlowerWithDiscoLevel4 = 0;
  int discoFlowerWithDiscoLevel3 = 0;
  int discoFlowerWithDiscoLevel2 = 0;
  int discoFlowerWithDiscoLevel1 = 0;
  int collectableDrop = 0;
  int discoBall = 0;
  int tripleFirework = 0;
  int doubleFirework = 0;
  int singleFirework = 0;
  int resin = 0;
  // An iced collectable has three values, by cannon, orangutan and snow, whereas each iced
  // power-up has just one.
  int icedCollectableDropByCannon = 0;
  int icedCollectableDropByOrangutan = 0;
  int icedCollectableDropBySnow = 0;
  int icedDiscoBall = 0;
  int icedTripleFirework = 0;
  int icedDoubleFirework = 0;
  int icedSingleFirework = 0;
  int coconutTree = 0;
  int owlEggTarget = 0;
  int generator = 0;
  int colorDrop = 0;
  int ivyLevel1 = 0;
  int ivyLevel2 = 0;
  // The only value for this kind: there is no level 1 member to read.
  int chineseFireworkLevel2 = 0;
  int moleEmptyHole = 0;  ///< The mole is inside.
  int moleFullHole = 0;   ///< The mole is out.
  int stoneLevel2 = 0;
  int stoneLevel1 = 0;

  void Fields(JsonFields& field);
};

// Nothing here keeps owners unique; a second row for the same owner is simply never reached by
// GetDataByOwner.
struct TileValues {
  std::vector<TileValueData> data;

  static TileValues Load(Content& content, std::string_view name);
  void Fields(JsonFields& field);
};

// Holds no values of its own, so copies of a manager share one table.
class TileValueManager {
 public:
  /// With the table that ships with the game.
  TileValueManager();
  /// `values` must outlive the manager.
  explicit TileValueManager(const TileValues& values) : values_(&values) {}

  /// The owner's first row, or null.
  const TileValueData* GetDataByOwner(TileValueOwner owner) const;

 private:
  // Not owned. Null can come only from the default constructor, since the other one takes the
  // address of a reference.
  const TileValues* values_;
};

}  // namespace mv::BasicMatch3
