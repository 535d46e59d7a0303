#include "tower/fortune_tower_deck_creator.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

constexpr int kOrdinary = 1;
constexpr int kKinds = 4;

/// A random booster's draw is below this bound, by the player's level.
int BoosterDrawBound(int level) {
  // Each bound ends on a step of BoosterOfDraw, so the two must change together. Below level 20
  // the draws 0 to 8 give three boosters an equal chance; each higher bracket opens one more, up
  // to the paw with draws 16 and 17 of 18.
  if (level < 20) return 9;
  if (level < 28) return 12;
  if (level < 30) return 14;
  if (level < 33) return 16;
  return 18;
}

CardType BoosterOfDraw(int w) {
  if (w < 3) return CardType::BoosterHammerLevel1;
  if (w < 6) return CardType::BoosterDisco;
  if (w < 9) return CardType::BoosterTriple;
  if (w < 12) return CardType::BoosterDouble;
  if (w < 14) return CardType::BoosterHammerLevel2;
  if (w < 16) return CardType::BoosterHammerLevel3;
  return CardType::BoosterPaw;
}

bool IsTowerReward(CardType type) {
  // A range test, so it relies on the order of the CardType values: whatever stands between these
  // two counts as a reward.
  return type >= CardType::Lives30Min && type <= CardType::BoosterDouble;
}

}  // namespace

void FortuneTowerDeck::Fields(JsonFields& field) {
  field("cardTypes", cardTypes);
  field("cardCounts", cardCounts);
  field("weight", weight);
  field("type", type);
}

void FortuneTowerDeckRoot::Fields(JsonFields& field) { field.Required("decks", decks); }

int FortuneTowerDeckCreator::KindOfFloor(int floor) {
  if (floor % 5 != 0) return kOrdinary;
  if (floor <= 24) return 2;
  if (floor >= 26 && floor <= 49) return 3;
  // Only multiples of five get this far, so of the floors 1 to 50 just 25 and 50 are left.
  return 4;
}

std::string FortuneTowerDeckCreator::CheckDecks(const FortuneTowerDeckRoot& root) {
  // One place more than there are kinds, so that a kind from 1 to 4 is its own index.
  std::array<bool, kKinds + 1> dealt{};
  for (std::size_t i = 0; i < root.decks.size(); ++i) {
    const FortuneTowerDeck& deck = root.decks[i];
    const std::string name = "decks[" + std::to_string(i) + "]";
    // A deck of another kind is never dealt, so nothing it holds can spoil a deal.
    if (deck.type < 1 || deck.type > kKinds || deck.weight <= 0) continue;
    // An ordinary floor gives one of its four slots to the rat or to a copy, so three cards are
    // enough.
    const std::size_t needed = deck.type == kOrdinary ? 3 : 4;
    if (deck.cardTypes.size() < needed) {
      return name + " holds " + std::to_string(deck.cardTypes.size()) + " cards, fewer than " +
             std::to_string(needed);
    }
    // The deal reads type and count at the same position.
    if (deck.cardCounts.size() != deck.cardTypes.size()) {
      return name + " has " + std::to_string(deck.cardCounts.size()) + " counts for " +
             std::to_string(deck.cardTypes.size()) + " cards";
    }
    for (std::size_t c = 0; c < deck.cardTypes.size(); ++c) {
      if (!IsTowerReward(deck.cardTypes[c])) {
        return name + ".cardTypes[" + std::to_string(c) + "] is " +
               std::to_string(static_cast<int>(deck.cardTypes[c])) + ", not a tower reward";
      }
      if (deck.cardCounts[c] <= 0) {
        return name + ".cardCounts[" + std::to_string(c) + "] is not positive";
      }
    }
    dealt[deck.type] = true;
  }
  // A kind without a deck would leave its floors with an empty bag.
  for (int kind = 1; kind <= kKinds; ++kind) {
    if (!dealt[kind]) return "no deck of kind " + std::to_string(kind) + " can be dealt";
  }
  return {};
}

std::optional<FortuneTowerDeckRoot> FortuneTowerDeckCreator::ReadDecks(std::string* error) {
  const std::string path = "tables/" + std::string(kTable) + ".json";
  std::string fault;
  std::optional<FortuneTowerDeckRoot> root;
  if (const std::optional<std::string> text = TheContent().TryRead(path); !text) {
    fault = "it is missing";
  } else {
    try {
      root = FromJson<FortuneTowerDeckRoot>(*text);
      fault = CheckDecks(*root);
    } catch (const JsonError& unreadable) {
      fault = unreadable.what();
    }
  }
  if (fault.empty()) return root;
  if (error) *error = "The tower's decks " + path + " are refused: " + fault;
  return std::nullopt;
}

void FortuneTowerDeckCreator::Init() {
  std::string error;
  if (std::optional<FortuneTowerDeckRoot> root = ReadDecks(&error)) {
    _data = std::move(*root);
  } else {
    // The menu checks the table before it lets the player in, so this is a table that changed
    // under a running game.
    LogError("{}", error);
    // With no decks, each deal finds an empty bag and leaves its floor at None and 0.
    _data = {};
  }
  createdCardTypesForFloor.fill(CardType::None);
  cardCountsForFloor.fill(0);
}

void FortuneTowerDeckCreator::CreateCardsForFloor(int floor) {
  Random& random = RulesRandom();
  // Floors 1 to 5 give 1, floors 6 to 10 give 2, and floor 50 gives 10.
  multiplier = (floor - 1) / 5 + 1;
  createdCardTypesForFloor.fill(CardType::None);
  cardCountsForFloor.fill(0);

  const int kind = KindOfFloor(floor);
  std::vector<const FortuneTowerDeck*> bag;
  for (const FortuneTowerDeck& deck : _data.decks) {
    if (deck.type != kind) continue;
    // A deck goes into the bag once per point of weight: with weights 3 and 1 the first is drawn
    // three times in four. A weight of 0 or less adds nothing.
    for (int w = 0; w < deck.weight; ++w) bag.push_back(&deck);
  }
  if (bag.empty()) {
    LogError("The tower has no deck for floor {}", floor);
    return;
  }
  random.Shuffle(bag);
  const FortuneTowerDeck& deck = *bag.front();

  std::array<int, kCards> slots{0, 1, 2, 3};
  if (kind == kOrdinary && floor <= 1) {
    random.Shuffle(slots);
    for (const int slot : slots) {
      int position = slot;
      if (slot == 3) {
        floor12RatCard = random.Range(0, 3);
        // Floor 1 has no rat: slot 3 repeats the card of slot 0, 1 or 2, count included.
        position = floor12RatCard;
      }
      createdCardTypesForFloor[slot] = deck.cardTypes[position];
      cardCountsForFloor[slot] = deck.cardCounts[position] * multiplier;
    }
  } else if (kind == kOrdinary) {
    const int rat = random.Range(0, 4);
    random.Shuffle(slots);
    int position = 0;
    for (const int slot : slots) {
      if (slot == rat) {
        // The rat is the type None with a count of 1, which sets it apart from a slot that was
        // never dealt, None with 0.
        createdCardTypesForFloor[slot] = CardType::None;
        cardCountsForFloor[slot] = 1;
        continue;
      }
      createdCardTypesForFloor[slot] = deck.cardTypes[position];
      cardCountsForFloor[slot] = deck.cardCounts[position] * multiplier;
      // Moves on only for a reward, so the deck's first three cards are all dealt wherever the rat
      // lies.
      ++position;
    }
  } else {
    // Each kind counts its own floors from 1: floors 5 to 20 give 1 to 4, floors 30 to 45 give 6 -
    // 5 = 1 to 4, and floors 25 and 50 give 5 / 5 = 1 and 10 / 5 = 2.
    const int factor = kind == 2 ? multiplier : kind == 3 ? multiplier - 5 : multiplier / 5;
    random.Shuffle(slots);
    for (int position = 0; position < kCards; ++position) {
      const int slot = slots[position];
      createdCardTypesForFloor[slot] = deck.cardTypes[position];
      cardCountsForFloor[slot] = deck.cardCounts[position] * factor;
    }
  }

  for (int slot = 0; slot < kCards; ++slot) {
    // In a deck this type stands for a booster still to be drawn. The draw may give the same type
    // again, and the sticker count stays as dealt.
    if (createdCardTypesForFloor[slot] != CardType::BoosterHammerLevel1) continue;
    const int level = PlayerDataManager::Instance().GetPlayerLevel(false);
    createdCardTypesForFloor[slot] = BoosterOfDraw(random.Range(0, BoosterDrawBound(level)));
  }
}

}  // namespace mv
