// The records of the transaction log, with the names and the order that the account server reads.
// Times are Unix seconds, and -1 stands for a number that was never set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/card.h"

namespace mv {

/// When the game was last started; 0 if that was never noted.
std::int64_t AppOpenedAt();
std::string LoggedVersion();
/// "ios", "android" or "other".
std::string LoggedPlatform();
/// "phone", "tablet" or "other".
std::string LoggedDevice();
float DeviceDiagonalSizeInInches();

struct WSPlayDataModel {
  std::string cmdName = "play_game";
  /// "win", "lose" or "quit".
  std::string result;
  /// Before the level's life was spent.
  int life = 0;
  int level = -1;
  /// The level has several boards.
  bool is_multiple = false;
  int random_level = -1;
  int player_star = 0;
  int earned_star = -1;
  int hero = -1;
  int hero_level = -1;
  int little_stars_total = 0;
  int extra_moves_used = 0;
  /// Boosters go by their card types.
  int free_booster_id = -1;
  std::vector<int> used_boosters;
  int shuffle_count = 0;
  /// By zone: the health at the start, and the damage dealt.
  std::vector<int> rat_hp{-1, -1, -1, -1};
  std::vector<int> rat_hit_count{0, 0, 0, 0};
  /// By board.
  std::vector<int> board_total_hit_count;
  /// Per move.
  float powerup_exploded_count = 0;
  std::int64_t game_started_at = -1;
  std::int64_t game_ended_at = -1;
  std::vector<int> quest_id, quest_progress, quest_current_amount;
  std::vector<int> star_capacity{0, 0, 0};
  std::string player_id;
  int gauge_capacity = -1;
  /// How often the gauge became full.
  int gauge_used = 0;
  int gauge_particles = 0;
  int level_difficulty = -1;
  int try_count = -1;
  float total_payment = 0;
  std::string version, device, platform;
  std::int64_t app_opened_at = AppOpenedAt();
  std::int64_t life_claimed_at = 0;
  std::int64_t infinite_life_ends_at = 0;

  void Fields(JsonFields& field);
};

/// The copies of one card that a chest gave.
struct WSProductContent {
  int amount = 0;
  CardType item_id = CardType::None;
  std::string type = "sticker";
  /// The card before the chest: its level, the copies held, and the copies needed.
  int hero_level = 0;
  int current_amount = 0;
  int target_amount = 0;

  void Fields(JsonFields& field);
};

struct WSChestOpenModel {
  std::string cmdName = "open_chest";
  int level = -1;
  std::string player_id;
  int random_level = -1;
  int chest_type = -1;
  std::string game_version, device, platform;
  std::int64_t game_started_at = AppOpenedAt();
  std::int64_t action_time = -1;
  std::optional<std::vector<WSProductContent>> content;
  int quest_type = -1;
  int chest_level = -1;
  float total_payment = 0;

  void Fields(JsonFields& field);
};

/// What every purchase's record begins with.
struct WSPurchase {
  std::string cmdName;
  int level = 0;
  /// In gems.
  int cost = 0;
  float total_payment = 0;
  std::string game_version = LoggedVersion();
  std::string device = LoggedDevice();
  std::string platform = LoggedPlatform();
  std::int64_t game_started_at = AppOpenedAt();
  std::int64_t action_time = 0;

  void Fields(JsonFields& field);
};

struct WSBuyBoosterModel {
  WSPurchase purchase;
  CardType booster_id = CardType::None;
  std::string player_id;
  int amount = 0;

  void Fields(JsonFields& field);
};

struct WSBuyLifeModel {
  WSPurchase purchase;
  int life_count = 0;
  std::string player_id;

  void Fields(JsonFields& field);
};

struct WSBuyExtraMovesModel {
  WSPurchase purchase;
  std::string player_id;

  void Fields(JsonFields& field);
};

}  // namespace mv
