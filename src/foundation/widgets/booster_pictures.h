// The picture that stands for a booster wherever the game shows one: on the level's buttons, on
// the level-enter popup and in the bag.
#pragma once

#include <string_view>

#include "foundation/records/booster.h"

namespace mv {

/// The disco ball for a booster that has no picture of its own.
constexpr std::string_view BoosterPicture(BoosterType type) {
  switch (type) {
    case BoosterType::HammerLevel1:
      return "boosters/hammer_1";
    case BoosterType::HammerLevel2:
      return "boosters/hammer_2";
    case BoosterType::HammerLevel3:
      return "boosters/hammer_3";
    case BoosterType::Paw:
      return "boosters/paw";
    case BoosterType::Triple:
      return "power_ups/triple";
    case BoosterType::Double:
      return "power_ups/double_horizontal";
    default:
      return "power_ups/disco_ball";
  }
}

}  // namespace mv
