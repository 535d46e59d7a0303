// Builds the records of the transaction log: one for each level played, chest opened and purchase
// made with gems. Whoever needs a builder makes their own; all that they share is the log.
#pragma once

#include <string_view>

#include "backend/transaction_log/log_records.h"

namespace mv {

class DataBalanceManager {
 public:
  /// The preference that holds the log until it is sent: JSON records joined by "&", oldest first.
  static constexpr std::string_view kLogTypeHistory = "history_log";

  // A level: reset at its start, set as it goes, and stored once at its end.

  /// Keeps the quests and the star capacities.
  void ResetGameData();
  void SetGameResult(std::string value) { data_.result = std::move(value); }
  void SetLifeCount(int value) { data_.life = value; }
  void SetLevel(int value) { data_.level = value; }
  void SetIsMultiple(bool value) { data_.is_multiple = value; }
  void SetRandomLevel(int value) { data_.random_level = value; }
  void SetPlayerStar(int value) { data_.player_star = value; }
  void SetEarnedStar(int value) { data_.earned_star = value; }
  void SetHero(int value) { data_.hero = value; }
  void SetHeroLevel(int value) { data_.hero_level = value; }
  void SetLittleStarsTotal(int value) { data_.little_stars_total = value; }
  void SetExtraMovesUsed(int value) { data_.extra_moves_used = value; }
  void SetFreeBoosterId(int value) { data_.free_booster_id = value; }
  void SetUsedBoosters(std::vector<int> value) { data_.used_boosters = std::move(value); }
  void SetShuffleCount(int value) { data_.shuffle_count = value; }
  void SetRatHitCount(std::vector<int> value) { data_.rat_hit_count = std::move(value); }
  void SetBoardTotalHitCount(std::vector<int> value) {
    data_.board_total_hit_count = std::move(value);
  }
  void SetGameStartedAt(std::int64_t value) { data_.game_started_at = value; }
  void SetGameEndedAt(std::int64_t value) { data_.game_ended_at = value; }
  void SetStarCapacity(std::vector<int> value) { data_.star_capacity = std::move(value); }
  void SetPlayerId(std::string value) { data_.player_id = std::move(value); }
  void SetGaugeCapacity(int value) { data_.gauge_capacity = value; }
  void SetTotalGaugeFullCount(int value) { data_.gauge_used = value; }
  void SetTotalGaugeParticleCount(int value) { data_.gauge_particles = value; }
  void SetLevelDifficulty(int value) { data_.level_difficulty = value; }
  void SetTryCount(int value) { data_.try_count = value; }
  void SetTotalPayment(float value) { data_.total_payment = value; }
  void SetAppOpenedAt(std::int64_t value) { data_.app_opened_at = value; }
  /// Also tells analytics the sum.
  void SetRatHP(std::vector<int> value);
  void SetPowerUpExplodedCount(float perMove);
  void SetDailyQuests(std::vector<int> ids, std::vector<int> progress, std::vector<int> amounts);
  void SetVersion() { data_.version = LoggedVersion(); }
  void SetDevice() { data_.device = LoggedDevice(); }
  void SetPlatform() { data_.platform = LoggedPlatform(); }
  int GetTryCount() const { return data_.try_count; }
  /// A level that started but has no result was quit; one that never started is not stored.
  void CreateGameLog();

  // A chest.

  void ResetChestData() { chestData_ = {}; }
  void SetPlayerLevelForChestLog(int value) { chestData_.level = value; }
  void SetRandomLevelForChestLog(int value) { chestData_.random_level = value; }
  void SetChestTypeForChestLog(int value) { chestData_.chest_type = value; }
  void SetActionTimeForChestLog(std::int64_t value) { chestData_.action_time = value; }
  void SetQuestTypeForChestLog(int value) { chestData_.quest_type = value; }
  void SetChestLevelForChestLog(int value) { chestData_.chest_level = value; }
  void SetTotalPaymentForChestLog(float value) { chestData_.total_payment = value; }
  void SetContentForChestLog(std::vector<WSProductContent> value) {
    chestData_.content = std::move(value);
  }
  void SetGameVersionForChestLog() { chestData_.game_version = LoggedVersion(); }
  void SetDeviceForChestLog() { chestData_.device = LoggedDevice(); }
  void SetPlatformForChestLog() { chestData_.platform = LoggedPlatform(); }
  /// Does nothing unless the content was set.
  void CreateChestLog(std::string playerId);

  // Purchases. One of nothing is reported to analytics but not stored.

  void CreateBuyBoosterDataLog(int cost, CardType boosterId, int level, float totalPayment,
                               int amount) const;
  void CreateBuyLifeDataLog(int cost, int lifeCount, int level, float totalPayment) const;
  void CreateBuyExtraMovesDataLog(int cost, int level, float totalPayment,
                                  int extraMovesCount) const;

 private:
  WSPlayDataModel data_;
  WSChestOpenModel chestData_;
};

}  // namespace mv
