// Which power-ups an orangutan throws.
#pragma once

#include <vector>

#include "board/records/element_data.h"

namespace mv::BasicMatch3 {

/// Those that are in every throw.
std::vector<DropType> ConstantPowerUps(const OrangutanData& data);
/// What the rest is drawn from: each kind as often as its ratio, rounded up.
std::vector<DropType> PowerUpBag(const OrangutanData& data);
/// One throw, in its order. Nothing goes back into the bag, so a small bag makes a short throw.
std::vector<DropType> GetPowerUpList2(const OrangutanData& data);

}  // namespace mv::BasicMatch3
