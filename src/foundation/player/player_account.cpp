// PlayerDataManager: the account, the settings and the gems.

#include "foundation/backend_link.h"
#include "foundation/localization/languages.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "platform/platform.h"

namespace mv {
namespace {

// A login with an empty pid counts as none, so an entry that has been blanked is no longer found.
// The lambda holds only a view of the platform's name, so it must not outlive the caller's string.
auto IsLoginAt(std::string_view platform) {
  return [=](const WSSocialAccountData& login) {
    return login.platform == platform && !login.pid.empty();
  };
}

}  // namespace

void PlayerDataManager::SetProfileData(const WSProfileData& profileData) {
  data_.profileData = profileData;
  for (const InventoryData& entry : profileData.inventory) {
    const CardType card{entry.item_id};
    SetCardCount(card, entry.stickers);
    SetCardLevel(card, entry.level);
    // Written without a signal, because AnnounceCounts tells all the counts once the whole profile
    // has been taken over.
    if (BoosterItemData* item = GetBoosterDataByType(BoosterOf(card))) item->count = entry.count;
  }
  // This has to run before the level is overwritten below. With 12 stored here and 1 in the
  // profile the test fails and the progress stays; after the assignment both would read 1.
  if (profileData.inventory.size() == 1 && data_.playerLevel == 1 && profileData.level == 1) {
    StartNewAccount();
  }
  data_.gemCount = profileData.gem;
  data_.playerLevel = profileData.level;
  data_.playerId = profileData.uid;
  Save();
  AnnounceCounts();
}

// Resets progress only. The name, the settings and the selected cat stay, and the caller fills in
// gems, level and id from the profile. The cards and boosters that the caller has just written are
// replaced too.
void PlayerDataManager::StartNewAccount() {
  const PlayerData fresh = NewRecord();
  data_.didPlayerRate = fresh.didPlayerRate;
  data_.showStarProgress = fresh.showStarProgress;
  data_.starCount = fresh.starCount;
  data_.isChestOpened = fresh.isChestOpened;
  data_.playerQuestData = fresh.playerQuestData;
  data_.cards = fresh.cards;
  data_.boosterItems = fresh.boosterItems;
}

void PlayerDataManager::SetProfileName(std::string name) {
  SetPlayerName(std::move(name));
  Save();
}

void PlayerDataManager::UpdateSocialLogins(const WSSocialAccounts& accounts) {
  data_.profileData.social_logins = accounts.social_logins;
  Save();
}

bool PlayerDataManager::IsLinked(std::string_view platform) const {
  return std::ranges::any_of(data_.profileData.social_logins, IsLoginAt(platform));
}

void PlayerDataManager::Unlink(std::string_view platform) {
  std::vector<WSSocialAccountData>& logins = data_.profileData.social_logins;
  const auto login = std::ranges::find_if(logins, IsLoginAt(platform));
  // The entry is reset in place rather than erased, so the list keeps its length.
  if (login != logins.end()) *login = {};
}

int PlayerDataManager::SetGetNotification(int value) {
  if (value == 0 || value == 1) data_.notificationOn = value;
  return data_.notificationOn;
}

void PlayerDataManager::SetLanguage(std::string_view language) {
  // This goes straight to a preference of its own, so it needs no Save and is stored even while a
  // scratch record is in place.
  Prefs().SetString(kLanguagePreference, std::string(language));
}

std::string PlayerDataManager::GetLanguage() const {
  return Prefs().GetString(kLanguagePreference, kNoLanguageYet);
}

void PlayerDataManager::SetGemCount(int change, bool toPlayfab) {
  Transact({.source = TransactionSource::Grant,
            .goods = {.gems = change},
            .server = toPlayfab ? ServerHears::Delta : ServerHears::Never});
}

void PlayerDataManager::SetGemCountForCheats(int count) { StoreGems(count); }

void PlayerDataManager::ForCheatOnPurchaseSuccess(int product, std::span<const Goods> table) {
  if (product < 0 || product >= std::ssize(table)) return;
  // A copy, so that clearing the lives and minutes leaves the shop's table as it is.
  Goods goods = table[static_cast<std::size_t>(product)];
  goods.lives = 0;
  goods.unlimitedMinutes = 0;
  Transact(
      {.source = TransactionSource::Cheat, .goods = goods, .server = ServerHears::AlreadyApplied});
}

void PlayerDataManager::StoreGems(int count) {
  // The profile's copy of the count is kept equal to the record's own.
  data_.gemCount = data_.profileData.gem = count;
  Save();
  AnnounceGems();
}

}  // namespace mv
