// The cards that the player collects, and the hero cats among them.
#pragma once

#include <string_view>
#include <vector>

namespace mv {

class JsonFields;

/// Stored and sent as its number.
enum class CardType {
  None,
  CatEuropeanShortHair,
  CatScottishFold,
  CatSiamese,
  CatSphynx,
  CatExoticShorthair,
  CatGrumpyCat,
  CatNorwegianForest,
  CatAsianLeopardCat,
  CatVanCat,
  Lives30Min,
  Lives1Hour,
  Lives2Hour,
  Gem100,
  Gem250,
  Gem500,
  BoosterHammerLevel1,
  BoosterHammerLevel2,
  BoosterHammerLevel3,
  BoosterPaw,
  BoosterDisco,
  BoosterTriple,
  BoosterDouble,
  BoosterTwoSingle,
  BoosterFullGauge,
  BoosterExtraMoves,
};

/// A cat has the number of its card.
enum class CatType {
  None,
  EuropeanShortHair,
  ScottishFold,
  Siamese,
  Sphynx,
  ExoticShorthair,
  GrumpyCat,
  NorwegianForest,
  AsianLeopardCat,
  VanCat,
};

inline constexpr int kCatCount = 9;
inline constexpr int kMaxCatLevel = 4;

/// The cats come in three clans of three: clan g holds the cats 3g - 2 to 3g.
enum class CatGroup { None, Protectors, Elders, Outlanders };

constexpr CatGroup GroupOf(CatType cat) {
  const int number = static_cast<int>(cat);
  return number >= 1 && number <= kCatCount ? static_cast<CatGroup>((number + 2) / 3)
                                            : CatGroup::None;
}

constexpr CardType CardOf(CatType cat) { return static_cast<CardType>(cat); }
/// The enumerator's name; empty for a number that is no cat.
std::string_view ToString(CatType cat);

/// One entry of the inventory that the account server keeps.
struct InventoryData {
  int item_id = 0;
  int level = 0;
  int count = 0;
  int stickers = 0;

  void Fields(JsonFields& field);
};

struct CardData {
  /// Stickers collected toward the next level.
  int count = 0;
  CardType type = CardType::None;
  /// 0 while the card is locked.
  int level = 0;
  int isHero = 0;
  bool isSeen = false;

  InventoryData ToInventory() const { return {static_cast<int>(type), level, 0, count}; }
  void Fields(JsonFields& field);
};

struct CardHolder {
  std::vector<CardData> cards;

  void Fields(JsonFields& field);
};

struct CatData {
  CatType catType = CatType::None;
  int catLevel = 0;

  void Fields(JsonFields& field);
};

/// A card as the backend's user data holds it.
struct SingleCardDataPlayfab {
  /// How many the player owns of the booster that the card stands for.
  int ct = 0;
  int id = 0;
  int lvl = 0;
  /// Stickers.
  int st = 0;

  void Fields(JsonFields& field);
};

struct AllCardsDataPlayfab {
  std::vector<SingleCardDataPlayfab> cards;

  void Fields(JsonFields& field);
};

}  // namespace mv
