// The packs in which the boosters that are used during a level are sold.
#pragma once

#include <array>

#include "backend/analytics/brontel_event_manager.h"

namespace mv::BasicMatch3 {

struct BoosterPack {
  int amount;
  InGameShopOpenButton shopButton;
};

inline constexpr std::array kBoosterPacks{
    BoosterPack{3, InGameShopOpenButton::purchaseButtonx3},
    BoosterPack{9, InGameShopOpenButton::purchaseButtonx9},
    BoosterPack{18, InGameShopOpenButton::purchaseButtonx18},
};

struct BoosterOffer {
  const char* picture;
  const char* explanationKey;
  /// In gems, for each pack.
  std::array<int, kBoosterPacks.size()> prices;
};

/// Throws for a booster that is chosen before the level.
inline const BoosterOffer& OfferOf(BoosterType type) {
  static constexpr std::array kOffers{
      BoosterOffer{"boosters/hammer_1", "Booster_Ingame_Hammer1_Explanation", {190, 490, 590}},
      BoosterOffer{"boosters/hammer_2", "Booster_Ingame_Hammer2_Explanation", {390, 990, 1190}},
      BoosterOffer{"boosters/hammer_3", "Booster_Ingame_Hammer3_Explanation", {390, 990, 1190}},
      BoosterOffer{"boosters/paw", "Booster_Ingame_Glove_Explanation", {290, 690, 890}},
  };
  return kOffers.at(static_cast<int>(type) - 1);
}

}  // namespace mv::BasicMatch3
