/*
 * Makes the list for one throw from the constant power-ups and from draws out of a shuffled bag,
 * then shuffles it so that the constant ones don't come first.
 */
#include "obstacles/orangutan/power_up_bag.h"

#include <algorithm>

#include "engine/core/random.h"

namespace mv::BasicMatch3 {
namespace {

template <class Count>
std::vector<DropType> Repeat(const std::vector<DropType>& kinds, const std::vector<Count>& counts) {
  std::vector<DropType> copies;
  for (std::size_t i = 0; i < std::min(kinds.size(), counts.size()); ++i) {
    // For a ratio of 1.5, copies 0 and 1 pass the test, so the kind goes in twice. Zero adds none.
    for (Count copy = 0; copy < counts[i]; ++copy) copies.push_back(kinds[i]);
  }
  return copies;
}

}  // namespace

std::vector<DropType> ConstantPowerUps(const OrangutanData& data) {
  return Repeat(data.powerUpTypes, data.constantPowerUps);
}

std::vector<DropType> PowerUpBag(const OrangutanData& data) {
  return Repeat(data.powerUpTypes, data.powerUpChanceRatios);
}

std::vector<DropType> GetPowerUpList2(const OrangutanData& data) {
  std::vector<DropType> list = ConstantPowerUps(data);
  std::vector<DropType> bag = PowerUpBag(data);
  RulesRandom().Shuffle(bag);
  for (const DropType kind : bag) {
    // Only draws are limited. Constant power-ups beyond powerUpCount all stay in the list.
    if (std::ssize(list) < data.powerUpCount) list.push_back(kind);
  }
  RulesRandom().Shuffle(list);
  return list;
}

}  // namespace mv::BasicMatch3
