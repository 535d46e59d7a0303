// PlayerDataManager: the boosters.

#include "foundation/backend_link.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr int kUnlockGift = 3;
constexpr int kFirstVideoLevel = 11;
// Together with kFirstVideoLevel this offers a video at levels 11, 14, 16 and 18, for example, but
// not at 10, 12 or 13. Above 40 no level is excluded.
constexpr int kLevelsWithoutVideo[] = {12, 13, 15, 17, 19, 20, 25, 27, 29, 30, 32, 35, 40};

// Nothing in an item tells a video's booster from another, so any stock of these three types is
// treated as earned by video.
bool IsEarnedByVideo(BoosterType type) {
  return type == BoosterType::TwoSingle || type == BoosterType::ExtraMoves ||
         type == BoosterType::FullEnergy;
}

// The pointers lead into data.boosterItems and go stale once that list is replaced, as
// StartNewAccount does.
std::vector<BoosterItemData*> ItemsOf(BoosterItemSectionType section, PlayerData& data) {
  std::vector<BoosterItemData*> items;
  for (BoosterItemData& item : data.boosterItems) {
    if (item.section == section) items.push_back(&item);
  }
  return items;
}

}  // namespace

BoosterItemData* PlayerDataManager::GetBoosterDataByType(BoosterType type) {
  // Searched by type and not by position, so a type without an item gives null, which callers have
  // to test for.
  const auto item = std::ranges::find(data_.boosterItems, type, &BoosterItemData::type);
  return item != data_.boosterItems.end() ? &*item : nullptr;
}

std::vector<BoosterItemData*> PlayerDataManager::GetPreGameBoosterItems() {
  return ItemsOf(BoosterItemSectionType::Pregame, data_);
}

std::vector<BoosterItemData*> PlayerDataManager::GetInGameBoosterItems() {
  return ItemsOf(BoosterItemSectionType::InGame, data_);
}

bool PlayerDataManager::IsFreeBooster(BoosterType type) {
  const BoosterItemData* item = GetBoosterDataByType(type);
  return item && item->isFree;
}

void PlayerDataManager::UseBooster(BoosterType type) {
  BoosterItemData* item = GetBoosterDataByType(type);
  // A free booster is not counted down, and the backend does not hear of its use. With nothing
  // left in stock, too, the call only saves.
  if (item && item->count > 0 && !item->isFree) {
    Transact({.source = TransactionSource::LevelBooster, .goods = {.boosters = {type, -1}}});
    Backend().BoosterUsed(type);
  }
  Save();
}

void PlayerDataManager::BuyBooster(BoosterType type, int amount, bool isPurchase) {
  // Saves even when there is nothing to give, since GiveBooster may just have marked a card as
  // seen.
  if (!GetBoosterDataByType(type)) return Save();
  Transact({.source = TransactionSource::Grant,
            .goods = {.boosters = {type, amount}},
            .server = isPurchase ? ServerHears::AlreadyApplied : ServerHears::Delta});
}

void PlayerDataManager::GiveBooster(BoosterType type) {
  // HasCard is asked first because GetCard throws for a type without a card.
  if (HasCard(CardOf(type))) GetCard(CardOf(type)).isSeen = true;
  GiveBoosterMultiple(type, 1);
}

void PlayerDataManager::SetBoosterCount(BoosterType type, int amount) {
  if (BoosterItemData* item = GetBoosterDataByType(type)) {
    item->count = amount;
    boosterCountChanged.Emit(type, amount);
  }
  Save();
}

void PlayerDataManager::GiveBoosterMultipleForCheats(BoosterType type, int amount) {
  const BoosterItemData* item = GetBoosterDataByType(type);
  if (!item) return Save();
  // A transaction takes a change and not a total, so the wanted amount becomes a difference: with
  // 4 in stock, an amount of 10 gives +6 and an amount of 1 gives -3.
  Transact({.source = TransactionSource::Cheat,
            .goods = {.boosters = {type, amount - item->count}},
            .server = ServerHears::Never});
}

void PlayerDataManager::EditBoosterCountAfterCaching(std::string_view typeName, int amount) {
  for (BoosterItemData& item : data_.boosterItems) {
    // The type is matched by its name. A name that fits no item changes no count.
    if (ToString(item.type) != typeName) continue;
    item.count = amount;
    boosterCountChanged.Emit(item.type, amount);
  }
  Save();
}

void PlayerDataManager::GiveFreeBoosters(BoosterType type) {
  BoosterItemData* item = GetBoosterDataByType(type);
  if (item && item->canGiveFree) {
    // Cleared before the transaction, so that whatever the transaction sets off already sees the
    // gift as given.
    item->canGiveFree = false;
    Transact({.source = TransactionSource::Gift, .goods = {.boosters = {type, kUnlockGift}}});
  }
  Save();
}

void PlayerDataManager::EarnedBoosterFromVideo(BoosterType type) {
  // The video's booster is one, whatever was left of it, and lives on this device only.
  if (const BoosterItemData* item = GetBoosterDataByType(type)) {
    // The change brings the stock to exactly one: from 0 it is +1, from 3 it is -2.
    Transact({.source = TransactionSource::Video,
              .goods = {.boosters = {type, 1 - item->count}},
              .server = ServerHears::Never});
  }
  Save();
  Backend().FreeBoosterEarnedByVideo(type);
}

void PlayerDataManager::UseFreeBoosters() {
  for (const BoosterItemData& item : data_.boosterItems) {
    if (!IsEarnedByVideo(item.type) || item.count == 0) continue;
    // Noted before the transaction, because the item is the live one and its count is used up
    // afterwards. A count of -2 is also brought back to 0, by a change of +2, but is not reported
    // as a use.
    const bool wasEarned = item.count > 0;
    Transact({.source = TransactionSource::LevelBooster,
              .goods = {.boosters = {item.type, -item.count}},
              .server = ServerHears::Never});
    if (wasEarned) Backend().BoosterUsed(item.type);
  }
  Save();
}

BoosterType PlayerDataManager::GetSelectedFreeBoosterType() const {
  // The first in the list's order wins if several are in stock.
  for (const BoosterItemData& item : data_.boosterItems) {
    if (IsEarnedByVideo(item.type) && item.count > 0) return item.type;
  }
  return BoosterType::None;
}

bool PlayerDataManager::CanEarnFreeBooster() const {
  // The backend is asked last, only once the level and the stock allow a video.
  return data_.playerLevel >= kFirstVideoLevel &&
         std::ranges::count(kLevelsWithoutVideo, data_.playerLevel) == 0 &&
         GetSelectedFreeBoosterType() == BoosterType::None && Backend().IsRewardedReady();
}

void PlayerDataManager::SetFreeBoosterVideoAvailablity() {
  using namespace std::chrono;
  // The time left until 23:59:59 local time. At 20:15:30 that is 86400 - 72930 - 1 = 13469
  // seconds, which is added to the present time stamp. The key names the level, so each level has
  // an entry of its own.
  const seconds untilLastSecond = days(1) - floor<seconds>(TimeOfDay(LocalNow())) - seconds(1);
  Prefs().SetInt(fmt::format("free_booster_available_at_level_{}", data_.playerLevel),
                 static_cast<int>(GeneralHelper::GetTimeStamp() + untilLastSecond.count()));
}

void PlayerDataManager::SyncBoostersWithPlayfab(const std::vector<BoosterItemData>& remote,
                                                int remoteGems) {
  if (remote.empty()) return;
  // Types that the backend does not list keep their counts, and listed types that have no item
  // here are skipped.
  for (const BoosterItemData& each : remote) {
    if (BoosterItemData* item = GetBoosterDataByType(each.type)) {
      item->count = each.count;
      boosterCountChanged.Emit(each.type, each.count);
    }
  }
  data_.gemCount = remoteGems;
  AnnounceGems();
}

}  // namespace mv
