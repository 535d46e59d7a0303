// What each card type of the tower's earned strip is: how many stickers make an item, how it is
// drawn, what one item grants, and what a sticker is worth to the run's analytics.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/records/card.h"

namespace mv::tower {

enum class RewardFamily { Gems, Lives, Boosters };

struct RewardRow {
  CardType card;
  /// Stickers per item.
  int levelCap;
  RewardFamily family;
  /// Index into kStripPictures.
  int picture;
  /// What a sticker won counts for in the run's value.
  float valuePerSticker;
  /// Per item: minutes of unlimited lives, with the label analytics name them by, or gems.
  /// A booster card grants one booster of its kind.
  int minutes = 0;
  std::string_view minutesLabel;
  int gems = 0;
};

/// In strip order: the slot at index i holds card type 10 + i.
inline constexpr std::array<RewardRow, 13> kRewardRows{{
    {CardType::Lives30Min, 10, RewardFamily::Lives, 3, 3, 30, "30m"},
    {CardType::Lives1Hour, 10, RewardFamily::Lives, 4, 6, 60, "60m"},
    {CardType::Lives2Hour, 10, RewardFamily::Lives, 5, 12, 120, "120m"},
    {CardType::Gem100, 20, RewardFamily::Gems, 0, 5, 0, {}, 100},
    {CardType::Gem250, 20, RewardFamily::Gems, 1, 12.5f, 0, {}, 250},
    {CardType::Gem500, 20, RewardFamily::Gems, 2, 25, 0, {}, 500},
    {CardType::BoosterHammerLevel1, 30, RewardFamily::Boosters, 6, 2.1f},
    {CardType::BoosterHammerLevel2, 40, RewardFamily::Boosters, 7, 3.3f},
    {CardType::BoosterHammerLevel3, 40, RewardFamily::Boosters, 8, 3.3f},
    {CardType::BoosterPaw, 40, RewardFamily::Boosters, 9, 2.4f},
    {CardType::BoosterDisco, 30, RewardFamily::Boosters, 10, 2.1f},
    {CardType::BoosterTriple, 30, RewardFamily::Boosters, 11, 2.1f},
    {CardType::BoosterDouble, 30, RewardFamily::Boosters, 12, 2.1f},
}};

inline constexpr CardType kFirstRewardCard = CardType::Lives30Min;

/// The row of a card type 10 to 22; none for any other.
inline const RewardRow* RewardRowOf(CardType card) {
  const int index = static_cast<int>(card) - static_cast<int>(kFirstRewardCard);
  if (index < 0 || index >= static_cast<int>(kRewardRows.size())) return nullptr;
  return &kRewardRows[static_cast<std::size_t>(index)];
}

}  // namespace mv::tower
