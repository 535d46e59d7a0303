// PlayerDataManager: the cards and the hero cats.

#include "engine/content/json.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

using enum CardType;

/// Something happens to `card` once the player is above `level`.
struct Milestone {
  CardType card;
  // Exclusive: a milestone at 20 is reached at player level 21, that is, once level 20 has been
  // won. A milestone at 0 holds for everyone, since levels start at 1.
  int level;
};

/// What a player is sure to have, whatever became of the stored cards.
constexpr Milestone kStoryCats[] = {{CatEuropeanShortHair, 0},
                                    {CatSphynx, 20},
                                    {CatNorwegianForest, 80},
                                    {CatAsianLeopardCat, 500}};

// Applied by RepairCards alone, while kStoryCats also serves the JSON for the backend. The two
// lists may differ: CatAsianLeopardCat is reached above 300 here and above 500 there.
constexpr Milestone kUnlocks[] = {{CatScottishFold, 6},      {CatSphynx, 20},
                                  {CatExoticShorthair, 60},  {CatNorwegianForest, 80},
                                  {CatAsianLeopardCat, 300}, {CatSiamese, 450},
                                  {CatGrumpyCat, 600},       {CatVanCat, 750}};

// These only mark the card as seen; its level and stickers stay as they are.
constexpr Milestone kReveals[] = {
    {Lives30Min, 3},     {BoosterHammerLevel1, 9},  {BoosterDisco, 13},        {BoosterTriple, 16},
    {BoosterDouble, 20}, {BoosterHammerLevel2, 28}, {BoosterHammerLevel3, 30}, {BoosterPaw, 33}};

/// A cat that unlocks late starts with a sticker for every second level won in this range.
struct HeadStart {
  CardType card;
  // Exclusive, like a milestone's level, while `to` caps the level that is counted.
  int from;
  int to;
};
constexpr HeadStart kHeadStarts[] = {{CatExoticShorthair, 20, 40},
                                     {CatAsianLeopardCat, 200, 300},
                                     {CatSiamese, 350, 450},
                                     {CatGrumpyCat, 500, 600},
                                     {CatVanCat, 650, 750}};
constexpr int kHeadStartStickers = 5;

/// The backend keeps a fixed number of entries, and marks the unused ones by their level.
constexpr int kBackendCardCount = 29;
constexpr int kUnusedCardLevel = -61;

bool IsReached(std::span<const Milestone> milestones, const CardData& card, int playerLevel) {
  return std::ranges::any_of(milestones, [&](const Milestone& milestone) {
    return milestone.card == card.type && playerLevel > milestone.level;
  });
}

void Unlock(CardData& card) {
  card.level = 1;
  card.count = 0;
}

void GiveHeadStart(CardData& card, int playerLevel) {
  for (const auto& [type, from, to] : kHeadStarts) {
    if (card.type != type || playerLevel <= from || card.level == 1) continue;
    card.level = 0;
    // A larger count is left alone, so a later pass overwrites neither a head start already given
    // nor the stickers collected since.
    if (card.count <= kHeadStartStickers) {
      // For CatExoticShorthair at player level 31 this is 5 + (31 - 20) / 2 = 10, the half being
      // dropped. From level 40 on it is 5 + 20 / 2 = 15.
      card.count = kHeadStartStickers + (std::min(playerLevel, to) - from) / 2;
    }
  }
}

}  // namespace

bool PlayerDataManager::HasCard(CardType type) const {
  // Card ids start at 1 and id n sits in slot n - 1, so an id equal to the list's size is still
  // valid.
  return type > None && static_cast<int>(type) <= std::ssize(data_.cards);
}

int PlayerDataManager::GetCardCount(CardType type) const {
  return HasCard(type) ? data_.cards[static_cast<int>(type) - 1].count : 1;
}

int PlayerDataManager::GetCardLevel(CardType type) const {
  return HasCard(type) ? data_.cards[static_cast<int>(type) - 1].level : 1;
}

// The sticker setters all end here, so a reset to 0 marks the card as seen too.
void PlayerDataManager::SetStickers(CardType type, int count) {
  if (!HasCard(type)) return;
  GetCard(type).count = count;
  GetCard(type).isSeen = true;
  Save();
}

void PlayerDataManager::SetCardCount(CardType type, int count) {
  // An unchanged count stops here, so that taking over a profile does not mark cards as seen whose
  // stickers are the same as before.
  if (count != GetCardCount(type)) SetStickers(type, count);
}

void PlayerDataManager::IncreaseCardCount(CardType type, int count) {
  // For a type without a card the getter answers 1, but SetStickers drops the type, so that sum is
  // not stored.
  SetStickers(type, GetCardCount(type) + count);
}

void PlayerDataManager::ResetCardCount(CardType type) { SetStickers(type, 0); }

void PlayerDataManager::SetCardLevel(CardType type, int level) {
  if (!HasCard(type)) return;
  GetCard(type).level = level;
  Save();
}

void PlayerDataManager::IncreaseCardLevel(CardType type, int levels) {
  SetCardLevel(type, GetCardLevel(type) + levels);
}

// Changes the record in memory and leaves saving to the caller.
void PlayerDataManager::UnlockStoryCats() {
  for (CardData& card : data_.cards) {
    if (IsReached(kStoryCats, card, data_.playerLevel)) Unlock(card);
  }
}

void PlayerDataManager::RepairCards() {
  for (CardData& card : data_.cards) {
    GiveHeadStart(card, data_.playerLevel);
    // A card past its unlock level ends at level 1 without stickers, even if it was given a head
    // start a line earlier.
    if (IsReached(kUnlocks, card, data_.playerLevel)) Unlock(card);
    if (IsReached(kReveals, card, data_.playerLevel)) card.isSeen = true;
  }
}

std::string PlayerDataManager::GetCardsString() {
  // Unlocks in the record itself, so that it agrees with what is sent. CardsStringOf unlocks only
  // in its own copy.
  UnlockStoryCats();
  return CardsStringOf(data_.cards);
}

std::string PlayerDataManager::CardsStringOf(std::vector<CardData> cards) {
  AllCardsDataPlayfab all;
  for (CardData& card : cards) {
    if (IsReached(kStoryCats, card, data_.playerLevel)) Unlock(card);
    // The booster's count comes from the player's record even when `cards` is another set.
    const BoosterItemData* booster = GetBoosterDataByType(BoosterOf(card.type));
    all.cards.push_back({.ct = booster ? booster->count : 0,
                         .id = static_cast<int>(card.type),
                         .lvl = card.level,
                         .st = card.count});
  }
  // Fills the list up to the fixed number: 20 cards get 9 unused entries, and 29 or more get none.
  for (int id = static_cast<int>(all.cards.size()); id < kBackendCardCount; ++id) {
    all.cards.push_back({.id = id, .lvl = kUnusedCardLevel});
  }
  return ToJson(all);
}

std::string PlayerDataManager::StringifyInventory() const {
  std::vector<std::string> entries;
  for (const CardData& card : data_.cards) {
    if (card.type != None) entries.push_back(ToJson(card.ToInventory()));
  }
  for (const BoosterItemData& booster : data_.boosterItems) {
    InventoryData entry = booster.ToInventory();
    // The booster is listed under its card's id, and one without a card is left out. The same id
    // can thus appear twice, once from each loop.
    entry.item_id = GetItemIdFromBoosterType(booster.type);
    if (entry.item_id != 0) entries.push_back(ToJson(entry));
  }
  return fmt::to_string(fmt::join(entries, ","));
}

bool PlayerDataManager::CanCatAffectBoard() const {
  // The exceptions are listed, so a newly added cat counts as acting on the board unless it is
  // named here.
  return !CatIs(CatType::EuropeanShortHair) && !CatIs(CatType::ExoticShorthair);
}

std::string PlayerDataManager::GetCatName() const {
  // This level was noted when the cat was selected. Raising the card's level does not by itself
  // change it.
  const auto& [cat, level] = data_.selectedCat;
  if (cat == CatType::None || ToString(cat).empty()) return "UNKNOWN";
  return fmt::format("{} (Level {})", ToString(cat), level);
}

}  // namespace mv
