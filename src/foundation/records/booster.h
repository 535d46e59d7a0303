// The boosters: seven that are chosen before a level, and four that are used during it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/card.h"

namespace mv {

/// Stored and sent as its number.
enum class BoosterType {
  None,
  HammerLevel1,
  HammerLevel2,
  HammerLevel3,
  Paw,
  FullEnergy,
  FastEnergy,
  ExtraMoves,
  Disco,
  Triple,
  Double,
  TwoSingle,
};

enum class BoosterItemSectionType { Pregame = 1, InGame = 2 };

/// The enumerator's name; empty for a number that is no booster.
std::string_view ToString(BoosterType booster);
/// `None` for the fast gauge, which has no card.
CardType CardOf(BoosterType booster);
/// Knows only the boosters that can be stocked: `None` for those earned by a video.
BoosterType BoosterOf(CardType card);

struct BoosterItemData {
  int count = 0;
  BoosterType type = BoosterType::None;
  BoosterItemSectionType section{};
  int unlockLevel = 0;
  std::int64_t endsAt = 0;
  /// Using it takes nothing from `count`.
  bool isFree = false;
  /// Kept by the booster's button: whether the level allows it.
  bool isActiveForThisLevel = true;
  /// The one-time gift is still to come.
  bool canGiveFree = false;

  InventoryData ToInventory() const { return {static_cast<int>(type), 0, count, 0}; }
  void Fields(JsonFields& field);
};

struct SingleUsedBoosterData {
  /// The change in the count.
  int ct = 0;
  /// The booster's name.
  std::string id;

  void Fields(JsonFields& field);
};

/// The changes in booster counts that the backend has not heard of yet. It has entries only for the
/// boosters that can be stocked, and ignores the rest.
struct AllUsedBoosterData {
  std::vector<SingleUsedBoosterData> usedBoosters;

  void CreateEmptyAllBoughtBoosterData();
  void Clear();
  void Add(BoosterType booster, int count);
  void SetCount(BoosterType booster, int count);
  void Fields(JsonFields& field);
};

}  // namespace mv
