// The tower's dealer: what the four cards of a floor hold. It reads the decks of the table
// "FortuneTowerDecks", picks one by weight among those of the floor's kind, scales its sticker
// counts by the floor's block of five, lays the cards in a random order and, on ordinary floors
// but the first, adds the rat. Every draw is the rules' own, so a run repeats from its seed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/records/card.h"

namespace mv {

class JsonFields;

struct FortuneTowerDeck {
  /// An ordinary deck deals its first three, a jackpot deck its first four.
  std::vector<CardType> cardTypes;
  /// The sticker count of the card at the same place, before the floor's factor.
  std::vector<int> cardCounts;
  /// Its chance among the decks of its kind; 0 or less never deals it.
  int weight = 0;
  /// 1 ordinary floors, 2 jackpot floors 5 to 20, 3 jackpot floors 30 to 45, 4 floors 25 and 50.
  int type = 0;

  void Fields(JsonFields& field);
};

struct FortuneTowerDeckRoot {
  std::vector<FortuneTowerDeck> decks;

  void Fields(JsonFields& field);
};

class FortuneTowerDeckCreator : public Component {
 public:
  static constexpr std::string_view kTable = "FortuneTowerDecks";
  static constexpr int kCards = 4;

  /// The kind of deck a floor deals from, 1 to 4.
  static int KindOfFloor(int floor);
  /// Reads and checks the table. Empty, with `error` told why, when the table is missing or
  /// breaks the rules that a deal needs.
  static std::optional<FortuneTowerDeckRoot> ReadDecks(std::string* error = nullptr);
  /// Why these decks cannot deal every floor, or empty.
  static std::string CheckDecks(const FortuneTowerDeckRoot& root);

  /// Reads the table.
  void Init();
  /// Deals floor 1 to 50 into the two arrays, and on floor 1 sets `floor12RatCard`.
  void CreateCardsForFloor(int floor);

  FortuneTowerDeckRoot _data;
  std::array<CardType, kCards> createdCardTypesForFloor{};
  std::array<int, kCards> cardCountsForFloor{};
  int multiplier = 1;
  /// Floor 1 only: the slot, 0 to 2, whose reward slot 3 copies.
  int floor12RatCard = 0;
};

}  // namespace mv
