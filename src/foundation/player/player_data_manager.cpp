#include "foundation/player/player_data_manager.h"

#include "foundation/general_helper.h"
#include "foundation/notification_center.h"
#include "foundation/stored_record.h"

namespace mv {
namespace {

constexpr int kScratchGems = 9999;
constexpr int kScratchLevel = 33;

const PlayerData& Defaults() { return Table<PlayerData>("PlayerData"); }

}  // namespace

PlayerData PlayerDataManager::NewRecord() {
  PlayerData record = Defaults();
  record.playerQuestData.timeLastQuest =
      FormatDateTime(StartOfDay(LocalNow()) + std::chrono::minutes(1));
  return record;
}

void PlayerDataManager::Init() {
  std::optional<PlayerData> stored = LoadStored(kPreferenceKey, Defaults());
  data_ = stored ? std::move(*stored) : NewRecord();
  isScratch_ = false;
  Repair(Defaults());
  AnnounceCounts();
}

void PlayerDataManager::AnnounceCounts() const {
  AnnounceGems();
  for (const BoosterItemData& item : data_.boosterItems) {
    boosterCountChanged.Emit(item.type, item.count);
  }
}

void PlayerDataManager::AnnounceGems() const {
  // The level's gem labels hear of it on the bus, the menu's through the signal.
  NotificationCenter* bus = NotificationCenter::TryInstance();
  if (bus && postedGems_ != data_.gemCount) {
    postedGems_ = data_.gemCount;
    bus->PostNotification(this, NotificationType::GemUpdated, data_.gemCount);
  }
  gemCountChanged.Emit(data_.gemCount);
}

void PlayerDataManager::Repair(const PlayerData& defaults) {
  // A level that does not exist cannot be loaded, and the player would never get past it.
  data_.playerLevel = std::max(data_.playerLevel, 1);
  if (data_.playerRandomLevel > GeneralHelper::Instance().maxLevel) data_.playerRandomLevel = 0;
  // These lists are read by position, so one of another length cannot be trusted. The chests'
  // first-opening flags only ever gained slots, so a shorter list is an older save: it keeps its
  // flags, and a chest that it has no slot for is still to be opened.
  if (data_.isChestOpened.size() < defaults.isChestOpened.size()) {
    data_.isChestOpened.resize(defaults.isChestOpened.size(), 0);
  } else if (data_.isChestOpened.size() != defaults.isChestOpened.size()) {
    data_.isChestOpened = defaults.isChestOpened;
  }
  if (data_.cards.size() != defaults.cards.size()) {
    data_.cards = defaults.cards;
    UnlockStoryCats();
  }
  if (data_.boosterItems.size() != defaults.boosterItems.size()) {
    data_.boosterItems = defaults.boosterItems;
  }
}

void PlayerDataManager::Save() {
  if (!isScratch_) Prefs().SetString(kPreferenceKey, ToJson(data_));
}

void PlayerDataManager::ResetPrefs() {
  data_ = NewRecord();
  isScratch_ = false;
  Save();
  AnnounceCounts();
}

void PlayerDataManager::DeleteInit() {
  data_ = NewRecord();
  data_.gemCount = kScratchGems;
  data_.playerLevel = kScratchLevel;
  isScratch_ = true;
  AnnounceCounts();
}

void PlayerDataManager::OnCreate() {
  // Should the defaults fail to load, an empty record must not be saved over the player's.
  isScratch_ = true;
  Init();
}

// The stars still to fly in are kept: the menu of the next start flies them and opens the chest
// they reach, which would otherwise never open, since a chest opens only as its star lands. The
// record is stored, for the changes that wait for the next save.
void PlayerDataManager::OnDestroy() {
  hasWonLastGame = false;
  Save();
}

}  // namespace mv
