// The one way to the player's progress. It owns the stored record. Every change is saved unless its
// method says otherwise.
//
// References and pointers into the record are live, but only borrowed: across ticks, remember the
// card's or the booster's type.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/level_type.h"
#include "foundation/player/player_data.h"
#include "foundation/player/transaction.h"
#include "foundation/records/game_event.h"
#include "foundation/singleton.h"

namespace mv {

class PlayerDataManager : public Singleton<PlayerDataManager> {
 public:
  static constexpr std::string_view kPreferenceKey = "playerDataString";

  // What lasts for this run only.

  bool shouldInitManagers = true;
  bool hasWonLastGame = false;
  /// Moves made, and extra moves bought, in the running level.
  int moveCount = 0;
  int extraMovesBuyCount = 0;
  /// Play the second version of level 34.
  bool isNew34 = false;
  /// A replay level has been handed out.
  bool isRandomLevelActive = false;
  bool isFBLinked = false, isGcLinked = false, isGpLinked = false;
  /// The timed events that are running. What else they keep for the run is theirs.
  std::vector<MVGameEvent> currentEvent;

  // The record as a whole: player_data_manager.cpp.

  /// Loads and repairs the stored record, or starts a new one. The manager does so itself when it
  /// is made; call it again after another account's record has been stored.
  void Init();
  void Save();
  /// Starts over as a new player.
  void ResetPrefs();
  /// Puts a rich scratch record in place, for the editor's test play. Nothing is stored or synced
  /// until `Init` or `ResetPrefs` brings a real one back.
  void DeleteInit();
  bool IsScratch() const { return isScratch_; }
  const PlayerData& Data() const { return data_; }

  void OnCreate() override;
  void OnDestroy() override;

  // Account and settings: player_account.cpp.

  void SetProfileData(const WSProfileData& profileData);
  const std::string& GetPlayerId() const { return data_.playerId; }
  /// These two do not save.
  void SetPlayerId(std::string id) { data_.playerId = std::move(id); }
  void SetPlayerName(std::string name) { data_.playerName = std::move(name); }
  const std::string& GetProfileName() const { return data_.playerName; }
  void SetProfileName(std::string name);
  void UpdateSocialLogins(const WSSocialAccounts& accounts);
  bool HasFBLinkedToAccount() const { return IsLinked("fb"); }
  bool HasGPLinkedToAccount() const { return IsLinked("gp"); }
  bool HasGCLinkedToAccount() const { return IsLinked("gc"); }
  /// These three do not save.
  void UnlinkFB() { Unlink("fb"); }
  void UnlinkGP() { Unlink("gp"); }
  void UnlinkGC() { Unlink("gc"); }
  /// Payments are not added up on the device.
  float GetTotalPaynemt() const { return 0; }
  /// 0 or 1 sets it, without saving; anything else only asks.
  int SetGetNotification(int value);
  void SetLanguage(std::string_view language);
  void SetLanguageAndSave(std::string_view language) { SetLanguage(language); }
  /// "enFirstTime" until one has been set.
  std::string GetLanguage() const;

  // Gems and boosters change through the purse (`Transact`). The calls named after a change here
  // are transactions; those that take the backend's counts are not.

  int GetGemCount() const { return data_.gemCount; }
  /// `change` is added. To spend, check the count first: nothing here stops at zero. Without
  /// `toPlayfab` the server is not told.
  void SetGemCount(int change, bool toPlayfab);
  /// Takes the backend's count, or the cheats'. The server is not told.
  void SetGemCountForCheats(int count);
  /// Row `product` of the shop's `table` given for nothing, for the developers' panel once the
  /// server holds the new balances: its gems and boosters as one transaction that the server has
  /// made already. Its unlimited-lives minutes are not given. Nothing for a row the table lacks.
  void ForCheatOnPurchaseSuccess(int product, std::span<const Goods> table);
  /// The count after each change, the backend's counts included; the bus hears `GemUpdated` with
  /// it.
  Signal<int> gemCountChanged;
  Signal<BoosterType, int> boosterCountChanged;

  // Levels and stars: player_levels.cpp.

  /// With `checkRandom`, a player who has won every level gets the present replay level.
  int GetPlayerLevel(bool checkRandom);
  int GetPlayerRandomLevel();
  /// Replay levels are negative.
  int GetPlayerLevelForBrontelEvents();
  /// With `checkRandom`, winning a replay level draws the next one instead.
  void SetPlayerLevel(int level, bool checkRandom);
  void SetPlayerRandomLevel();
  /// Neither a tutorial nor drawn lately.
  bool CheckValidRandomLevel(int randomLevel) const;
  bool IsRandomLevelsActive() const;
  LevelType GetLevelType() const { return levelType_; }
  void SetLevelType(LevelType levelType);
  int GetStarCount() const { return data_.starCount; }
  void IncrementStarCount(int count) { SetStarCount(data_.starCount + count); }
  void SetStarCount(int count);
  int GetShowStarProgress() const { return data_.showStarProgress; }
  void SetShowStarProgress(int value);
  /// True until a chest of that kind has been opened.
  bool IsChestFirstTimeOpened(int index) const { return data_.isChestOpened.at(index) != 1; }
  void SetChestFirstTimeOpened(int index);
  int GetDidPlayerRate() const { return data_.didPlayerRate; }
  void SetDidPlayerRate();

  // Boosters: player_boosters.cpp.

  /// Null for `None`.
  BoosterItemData* GetBoosterDataByType(BoosterType type);
  std::vector<BoosterItemData*> GetPreGameBoosterItems();
  std::vector<BoosterItemData*> GetInGameBoosterItems();
  BoosterItemData& GetPreGameFullGaugeBooster() { return data_.boosterItems.at(4); }
  BoosterItemData& GetPreGameFastGaugeBooster() { return data_.boosterItems.at(5); }
  BoosterItemData& GetPreGameMoreMovesBooster() { return data_.boosterItems.at(6); }
  bool IsFreeBooster(BoosterType type);
  void UseBooster(BoosterType type);
  /// The backend already knows of what came with a store purchase.
  void BuyBooster(BoosterType type, int amount, bool isPurchase);
  /// Gives one, and marks its card as seen.
  void GiveBooster(BoosterType type);
  void GiveBoosterMultiple(BoosterType type, int amount) { BuyBooster(type, amount, false); }
  /// These three set the count, and the backend is not told. The first and the last take the
  /// backend's counts.
  void SetBoosterCount(BoosterType type, int amount);
  void GiveBoosterMultipleForCheats(BoosterType type, int amount);
  void EditBoosterCountAfterCaching(std::string_view typeName, int amount);
  /// The one-time gift that comes with unlocking a booster.
  void GiveFreeBoosters(BoosterType type);
  void EarnedBoosterFromVideo(BoosterType type);
  /// Uses up whatever was earned by a video.
  void UseFreeBoosters();
  BoosterType GetSelectedFreeBoosterType() const;
  bool CanEarnFreeBooster() const;
  bool CanWatchVideoForCurrentLevel() const { return true; }
  /// Notes that this level's video is spent until the end of the day.
  void SetFreeBoosterVideoAvailablity();
  /// Takes the backend's booster and gem counts, without saving. Nothing is taken while the
  /// backend has not read its inventory, and `remote` is empty.
  void SyncBoostersWithPlayfab(const std::vector<BoosterItemData>& remote, int remoteGems);
  static int GetItemIdFromBoosterType(BoosterType type) { return static_cast<int>(CardOf(type)); }
  static BoosterType GetBoosterTypeFromItemId(int itemId) { return BoosterOf(CardType{itemId}); }
  static BoosterType GetBoosterTypeFromCardType(CardType card) { return BoosterOf(card); }
  /// Those that the level about to start keeps locked.
  const std::vector<BoosterType>& GetLockedPreGameBoosters() const {
    return lockedPreGameBoosters_;
  }
  void SetLockedPreGameBoosters(std::vector<BoosterType> types) {
    lockedPreGameBoosters_ = std::move(types);
  }

  // Cards and cats: player_cards.cpp. For a type that has no card, getters answer 1 and setters do
  // nothing.

  /// Throws for a type that has no card.
  CardData& GetCard(CardType type) { return data_.cards.at(static_cast<int>(type) - 1); }
  CardHolder GetAllCards() const { return {data_.cards}; }
  /// Does not save.
  void SetAllCards(CardHolder holder) { data_.cards = std::move(holder.cards); }
  int GetCardCount(CardType type) const;
  int GetCardLevel(CardType type) const;
  int GetCatLevel(CardType type) const { return GetCardLevel(type); }
  int GetCatLevel(CatType cat) const { return GetCardLevel(CardOf(cat)); }
  void SetCardCount(CardType type, int count);
  void IncreaseCardCount(CardType type, int count);
  void ResetCardCount(CardType type);
  void SetCardLevel(CardType type, int level);
  void IncreaseCardLevel(CardType type, int levels);
  /// Brings the cards in line with the player's level, without saving.
  void RepairCards();
  /// The cards as JSON for the backend's user data.
  std::string GetCardsString();
  /// The same for `cards` in place of the player's, as they would be after a change.
  std::string CardsStringOf(std::vector<CardData> cards);
  /// The cards and boosters as JSON records for the account server, joined by commas.
  std::string StringifyInventory() const;

  CatData& GetSelectedCat() { return data_.selectedCat; }
  /// At the level of its card. Neither of these two saves.
  void SetSelectedCat(CatType cat) { data_.selectedCat = {cat, GetCatLevel(cat)}; }
  void SetSelectedCatEditor(CatType cat, int level) { data_.selectedCat = {cat, level}; }
  bool CatIs(CatType cat) const { return data_.selectedCat.catType == cat; }
  /// Whether the selected cat's ability acts on the board.
  bool CanCatAffectBoard() const;
  /// For the developers' panels: "Sphynx (Level 2)".
  std::string GetCatName() const;

  // Daily quests: player_quests.cpp.

  PlayerQuestData& GetQuestData() { return data_.playerQuestData; }
  /// The quest's target at the player's level, or -1 if it keeps its own.
  int CheckOptimizedQuestTarget(int questID) const;
  /// These three start `quest`, after fitting its amount to the player's level.
  void SetSoloQuest(SingleQuest& quest, int progress) {
    StartQuest(GetQuestData().solo, quest, progress);
  }
  void SetHeroQuest(SingleQuest& quest, int progress) {
    StartQuest(GetQuestData().hero, quest, progress);
  }
  void SetClanQuest(SingleQuest& quest, int progress) {
    StartQuest(GetQuestData().clan, quest, progress);
  }
  void SetSoloQuestProgress(const SingleQuest& quest, int gain) {
    AdvanceQuest(GetQuestData().solo, quest, gain);
  }
  void SetHeroQuestProgress(const SingleQuest& quest, int gain) {
    AdvanceQuest(GetQuestData().hero, quest, gain);
  }
  void SetClanQuestProgress(const SingleQuest& quest, int gain) {
    AdvanceQuest(GetQuestData().clan, quest, gain);
  }
  void QuestDone(QuestCategory category);
  void QuestActive(QuestCategory category);
  /// `kMinDateTime` if it cannot be read.
  DateTime GetLastQuestTime() const;
  void SetLastQuestTime(DateTime time);

  // Timed events: player_events.cpp.

  /// The fest is over once its last reward is won.
  bool IsGameEventActive(MVEventType type) const;
  /// The first running event if none is of that type; throws if none is running.
  MVGameEvent& GetGameEventByType(MVEventType type);
  /// Replaces the running event of the same type, which keeps its slot.
  void SetGameEvent(MVGameEvent gameEvent);
  /// How many event badges the level-enter popup shows.
  int GetLevelEnterEventCount() const;
  void SaveAcornStreakEvent(int streak);
  void SaveVictoryFeastEvent(int progress, int level);
  void SaveHiddenTreasureEvent(int progress, int level);
  void SaveKittyBankEvent(int newGemCount);
  void SaveRescueMissionEvent();

 private:
  friend class Purse;
  static PlayerData NewRecord();
  void Repair(const PlayerData& defaults);
  bool IsLinked(std::string_view platform) const;
  void Unlink(std::string_view platform);
  void StartNewAccount();
  void StoreGems(int count);
  /// After the record has been replaced or overwritten.
  void AnnounceCounts() const;
  /// The one way a gem count is told: every change goes through here, and reaches the bus once.
  void AnnounceGems() const;
  bool HasCard(CardType type) const;
  void SetStickers(CardType type, int count);
  void UnlockStoryCats();
  void StartQuest(QuestSlot& slot, SingleQuest& quest, int progress);
  void AdvanceQuest(QuestSlot& slot, const SingleQuest& quest, int gain);
  const MVGameEvent* FindEvent(MVEventType type) const;
  void StoreEvents(const MVGameEventLocalDatas& events) const;

  PlayerData data_;
  bool isScratch_ = false;
  /// The count the bus last heard, so that an overwrite with the same count does not pop labels.
  mutable std::optional<int> postedGems_;
  LevelType levelType_ = LevelType::Normal;
  std::vector<BoosterType> lockedPreGameBoosters_;
};

}  // namespace mv
