#include "backend/playfab_profile.h"

#include "foundation/player/player_data_manager.h"
#include "foundation/stored_record.h"

namespace mv {
namespace {

constexpr std::string_view kBoostersKey = "playfab_cached_bought_boosters";
constexpr std::string_view kGemKey = "playfab_cached_gem";
constexpr std::string_view kLevelKey = "playfab_cached_level";

}  // namespace

void PlayfabProfile::InitOfflineCaching() {
  AllUsedBoosterData empty;
  empty.CreateEmptyAllBoughtBoosterData();
  cachedAllUsedBoosterData = LoadStored(kBoostersKey, empty).value_or(empty);
  cachedGem = Prefs().GetInt(kGemKey);
  cachedLevel = Prefs().GetInt(kLevelKey, 1);
}

void PlayfabProfile::SaveCache() const {
  if (PlayerDataManager::Instance().IsScratch()) return;
  Prefs().SetString(kBoostersKey, ToJson(cachedAllUsedBoosterData));
  Prefs().SetInt(kGemKey, cachedGem);
  Prefs().SetInt(kLevelKey, cachedLevel);
}

}  // namespace mv
