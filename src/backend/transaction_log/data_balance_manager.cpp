/*
 * Fills in the last fields of a level, chest or gem purchase record, turns it into JSON and
 * appends it to the log in the preferences. Level and chest records are gathered in the builder
 * over many setter calls and cleared once stored, while purchase records are built and stored in
 * one call. All of them end in Append, which keeps the log within its size and prompts the channel
 * to send it. Some of the calls also report to analytics, whether or not a record is stored.
 */
#include "backend/transaction_log/data_balance_manager.h"

#include <numeric>

#include "backend/account_server/mv_ws_api.h"
#include "backend/analytics/brontel_event_manager.h"
#include "backend/playfab_profile.h"
#include "engine/content/json.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr char kSeparator = '&';
/// Some 300 levels. The whole log is written anew with each record, and a player who is never
/// online would otherwise drag it along for good.
constexpr std::size_t kMaxLogBytes = 256 << 10;

// Analytics hears of a booster only above this cost: 80 goes unreported, 81 is reported.
constexpr int kDearestUnreportedBooster = 80;
constexpr int kMostUnreportedLives = 2;
// A refill is reported with these two fixed figures, not with the cost and count of the call.
constexpr int kRefillGems = 90;
constexpr int kRefillLives = 5;

// Adds one record at the end of the log; a scratch player's records are not written at all. Since
// a "&" inside a record is escaped, each one left in the log is a boundary between records.
void Append(std::string_view record) {
  if (PlayerDataManager::Instance().IsScratch()) return;
  std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
  if (!log.empty()) log += kSeparator;
  for (const char c : record) {
    // The separator can only stand in a string, where JSON lets us spell it differently.
    log += c == kSeparator ? std::string_view("\\u0026") : std::string_view(&c, 1);
  }
  int dropped = 0;
  if (log.size() > kMaxLogBytes) {
    // Looks for the first boundary that leaves less than the limit behind it, so only whole
    // records go. A log of 262,244 bytes is searched from index 100; with a separator at 350, 351
    // bytes go and 261,893 stay. If none is found, the newest record fills the limit by itself and
    // nothing is dropped.
    const std::size_t endOfDropped = log.find(kSeparator, log.size() - kMaxLogBytes);
    if (endOfDropped != log.npos) {
      // Each dropped record ends in one separator, so their count is the number of records
      // dropped.
      dropped =
          static_cast<int>(std::count(log.begin(), log.begin() + endOfDropped + 1, kSeparator));
      log.erase(0, endOfDropped + 1);
    }
  }
  Prefs().SetString(DataBalanceManager::kLogTypeHistory, std::move(log));
  // The log is saved before the channel is touched, and the channel may not exist. It hears of
  // dropped records even when offline, and before any sync.
  MVWSAPI* channel = MVWSAPI::TryInstance();
  if (channel && dropped > 0) channel->OldestDropped(dropped);
  if (channel && channel->IsConnected()) channel->SyncLogs();
}

WSPurchase Purchase(std::string command, int level, int cost, float totalPayment) {
  return {.cmdName = std::move(command),
          .level = level,
          .cost = cost,
          .total_payment = totalPayment,
          .action_time = GeneralHelper::GetTimeStamp()};
}

const std::string& PlayerId() { return PlayerDataManager::Instance().GetPlayerId(); }

}  // namespace

// The new model is built in full from the old one before it replaces it. Everything not named here
// returns to its default, version, device and platform included, so those must be set again for
// each level.
void DataBalanceManager::ResetGameData() {
  data_ = WSPlayDataModel{.quest_id = data_.quest_id,
                          .quest_progress = data_.quest_progress,
                          .quest_current_amount = data_.quest_current_amount,
                          .star_capacity = data_.star_capacity};
}

void DataBalanceManager::SetRatHP(std::vector<int> value) {
  // Summed before the vector is moved away; an empty one gives 0.
  BrontelEventManager::Instance().totalRatHpBeginning = std::reduce(value.begin(), value.end());
  data_.rat_hp = std::move(value);
}

void DataBalanceManager::SetPowerUpExplodedCount(float perMove) {
  // Rounds to two decimals: 1.2367 becomes 123.67, then 124, then 1.24.
  data_.powerup_exploded_count = std::round(perMove * 100) / 100;
}

void DataBalanceManager::SetDailyQuests(std::vector<int> ids, std::vector<int> progress,
                                        std::vector<int> amounts) {
  data_.quest_id = std::move(ids);
  data_.quest_progress = std::move(progress);
  data_.quest_current_amount = std::move(amounts);
}

// A result that was set is stored even without a start time. Any result but "win", a quit
// included, is reported to analytics as a lost level.
void DataBalanceManager::CreateGameLog() {
  if (data_.result.empty()) {
    if (data_.game_started_at < 0) return;
    data_.result = "quit";
  }
  if (data_.result != "win") {
    BrontelEventManager::Instance().LifeEvent_LoseLevel_RefillLives_RewardedAds(-1, "level_Lose");
  }
  const std::int64_t now = GeneralHelper::GetTimeStamp();
  // -1 stands for an end that was not set; one given by SetGameEndedAt is kept.
  if (data_.game_ended_at == -1) data_.game_ended_at = now;
  data_.life_claimed_at = data_.infinite_life_ends_at = now;
  // Replaces whatever SetPlayerId gave.
  data_.player_id = PlayfabProfile::Instance().playfabID;
  Append(ToJson(data_));
  ResetGameData();
}

// Clearing the content afterwards keeps a second call from storing the same chest again.
void DataBalanceManager::CreateChestLog(std::string playerId) {
  if (!chestData_.content) return;
  chestData_.player_id = std::move(playerId);
  Append(ToJson(chestData_));
  ResetChestData();
}

void DataBalanceManager::CreateBuyBoosterDataLog(int cost, CardType boosterId, int level,
                                                 float totalPayment, int amount) const {
  if (cost > kDearestUnreportedBooster) {
    BrontelEventManager::Instance().BoosterBoughtWithGemEvent(cost, boosterId, amount);
  }
  if (boosterId == CardType::None) return;
  Append(ToJson(WSBuyBoosterModel{Purchase("buy_booster", level, cost, totalPayment), boosterId,
                                  PlayerId(), amount}));
}

void DataBalanceManager::CreateBuyLifeDataLog(int cost, int lifeCount, int level,
                                              float totalPayment) const {
  if (lifeCount > kMostUnreportedLives) {
    const BrontelEventManager& analytics = BrontelEventManager::Instance();
    analytics.LifeBoughtWithGem(kRefillGems);
    analytics.LifeEvent_LoseLevel_RefillLives_RewardedAds(kRefillLives, "lives_Refilled_wGem");
  }
  if (lifeCount == 0) return;
  Append(ToJson(
      WSBuyLifeModel{Purchase("buy_life", level, cost, totalPayment), lifeCount, PlayerId()}));
}

void DataBalanceManager::CreateBuyExtraMovesDataLog(int cost, int level, float totalPayment,
                                                    int extraMovesCount) const {
  BrontelEventManager::Instance().MovesBoughtWithGem(extraMovesCount);
  if (cost == 0) return;
  Append(ToJson(
      WSBuyExtraMovesModel{Purchase("buy_extra_moves", level, cost, totalPayment), PlayerId()}));
}

}  // namespace mv
