// GeneralHelper: how strong each cat's ability is, and what the player is told about it.

#include "foundation/general_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

/// By cat, then by the level of its card.
constexpr int kAbilityAmounts[kCatCount][kMaxCatLevel] = {
    {4, 6, 8, 10},    // EuropeanShortHair
    {1, 2, 3, 4},     // ScottishFold
    {1, 2, 3, 4},     // Siamese
    {1, 2, 3, 4},     // Sphynx
    {2, 3, 4, 5},     // ExoticShorthair
    {2, 3, 4, 5},     // GrumpyCat
    {9, 13, 21, 25},  // NorwegianForest
    {2, 3, 4, 5},     // AsianLeopardCat
    {2, 3, 4, 5},     // VanCat
};

}  // namespace

int GeneralHelper::GetCatAbilityInteger(CatType cat) const {
  const int number = static_cast<int>(cat);
  const int level = PlayerDataManager::Instance().GetCatLevel(cat);
  if (number < 1 || number > kCatCount || level < 1) return 0;
  return kAbilityAmounts[number - 1][std::min(level, kMaxCatLevel) - 1];
}

std::string GeneralHelper::GetCatAbilityString(CatType cat) const {
  const int amount = GetCatAbilityInteger(cat);
  if (amount == 0) return "";
  return Localized(fmt::format("Cat{}_Ability", static_cast<int>(cat)), amount);
}

}  // namespace mv
