/*
 * Gives the cat names and lists the JSON keys of the card, cat and inventory records. The holders
 * pass whole vectors, so each row's keys come from the row type's own Fields.
 */
#include "foundation/records/card.h"

#include "engine/content/json.h"

namespace mv {

std::string_view ToString(CatType cat) {
  constexpr std::string_view kNames[] = {
      "None",      "EuropeanShortHair", "ScottishFold",    "Siamese", "Sphynx", "ExoticShorthair",
      "GrumpyCat", "NorwegianForest",   "AsianLeopardCat", "VanCat"};
  // The names stand in enumerator order, so 4 gives "Sphynx". A negative number turns into a huge
  // index, and like 10 it gives the empty name.
  const auto index = static_cast<std::size_t>(cat);
  return index < std::size(kNames) ? kNames[index] : "";
}

void InventoryData::Fields(JsonFields& field) {
  field("item_id", item_id);
  field("level", level);
  field("count", count);
  field("stickers", stickers);
}

void CardData::Fields(JsonFields& field) {
  field("count", count);
  field("type", type);
  field("level", level);
  field("isHero", isHero);
  field("isSeen", isSeen);
}

void CardHolder::Fields(JsonFields& field) { field("cards", cards); }

void CatData::Fields(JsonFields& field) {
  field("catType", catType);
  field("catLevel", catLevel);
}

void SingleCardDataPlayfab::Fields(JsonFields& field) {
  field("ct", ct);
  field("id", id);
  field("lvl", lvl);
  field("st", st);
}

void AllCardsDataPlayfab::Fields(JsonFields& field) { field("cards", cards); }

}  // namespace mv
