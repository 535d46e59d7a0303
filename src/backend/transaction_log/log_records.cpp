/*
 * Names the JSON fields of each log record and works out the app and device facts that the records
 * carry. A record's Fields hands its members one by one to the JSON code, so a member without a
 * line here does not reach the log. The purchase records share their common part by calling the
 * Fields of the WSPurchase they hold.
 */
#include "backend/transaction_log/log_records.h"

#include "engine/content/json.h"
#include "platform/platform.h"

namespace mv {
namespace {

// A diagonal of exactly this size still counts as a phone.
constexpr float kLargestPhoneInches = 6.5f;

}  // namespace

std::int64_t AppOpenedAt() { return Prefs().GetInt("app_opened_at"); }

std::string LoggedVersion() { return ThePlatform().appVersion; }

std::string LoggedPlatform() {
  // Desktop, like any system not named here, is logged as "other".
  switch (ThePlatform().device.system) {
    case OperatingSystem::IOS:
      return "ios";
    case OperatingSystem::Android:
      return "android";
    default:
      return "other";
  }
}

std::string LoggedDevice() {
  const float inches = DeviceDiagonalSizeInInches();
  // The size must be finite before it is compared. A dpi of 0 gives infinity, which would pass for
  // a tablet, or NaN when the screen size is 0 too, which would pass for a phone.
  if (ThePlatform().device.system == OperatingSystem::Desktop || !std::isfinite(inches))
    return "other";
  return inches > kLargestPhoneInches ? "tablet" : "phone";
}

// Divides the diagonal in pixels by the pixels per inch: 1200 by 1600 at 250 dpi is 2000 / 250 = 8
// inches, a tablet, while 900 by 1200 at 300 dpi is 5, a phone.
float DeviceDiagonalSizeInInches() {
  const DeviceInfo& device = ThePlatform().device;
  return std::hypot(device.width, device.height) / device.dpi;
}

void WSPlayDataModel::Fields(JsonFields& field) {
  field("cmdName", cmdName);
  field("result", result);
  field("life", life);
  field("level", level);
  field("is_multiple", is_multiple);
  field("random_level", random_level);
  field("player_star", player_star);
  field("earned_star", earned_star);
  field("hero", hero);
  field("hero_level", hero_level);
  field("little_stars_total", little_stars_total);
  field("extra_moves_used", extra_moves_used);
  field("free_booster_id", free_booster_id);
  field("used_boosters", used_boosters);
  field("shuffle_count", shuffle_count);
  field("rat_hp", rat_hp);
  field("rat_hit_count", rat_hit_count);
  field("board_total_hit_count", board_total_hit_count);
  field("powerup_exploded_count", powerup_exploded_count);
  field("game_started_at", game_started_at);
  field("game_ended_at", game_ended_at);
  field("quest_id", quest_id);
  field("quest_progress", quest_progress);
  field("quest_current_amount", quest_current_amount);
  field("star_capacity", star_capacity);
  field("player_id", player_id);
  field("gauge_capacity", gauge_capacity);
  // The count of times the gauge was full, from SetTotalGaugeFullCount.
  field("gauge_used", gauge_used);
  field("gauge_particles", gauge_particles);
  field("level_difficulty", level_difficulty);
  field("try_count", try_count);
  field("total_payment", total_payment);
  field("version", version);
  field("device", device);
  field("platform", platform);
  field("app_opened_at", app_opened_at);
  // This and the next field both hold the moment the record was stored, set by CreateGameLog.
  field("life_claimed_at", life_claimed_at);
  field("infinite_life_ends_at", infinite_life_ends_at);
}

// One entry of a chest's content list.
void WSProductContent::Fields(JsonFields& field) {
  field("amount", amount);
  field("item_id", item_id);
  field("type", type);
  field("hero_level", hero_level);
  field("current_amount", current_amount);
  field("target_amount", target_amount);
}

void WSChestOpenModel::Fields(JsonFields& field) {
  field("cmdName", cmdName);
  field("level", level);
  field("player_id", player_id);
  field("random_level", random_level);
  field("chest_type", chest_type);
  field("game_version", game_version);
  field("device", device);
  field("platform", platform);
  field("game_started_at", game_started_at);
  field("action_time", action_time);
  // CreateChestLog stores no record while this is unset.
  field("content", content);
  field("quest_type", quest_type);
  field("chest_level", chest_level);
  field("total_payment", total_payment);
}

// Purchase in the data balance manager sets the command, level, cost, payment and action time; the
// other fields keep the defaults of the struct.
void WSPurchase::Fields(JsonFields& field) {
  field("cmdName", cmdName);
  field("level", level);
  field("cost", cost);
  field("total_payment", total_payment);
  field("game_version", game_version);
  field("device", device);
  field("platform", platform);
  field("game_started_at", game_started_at);
  field("action_time", action_time);
}

void WSBuyBoosterModel::Fields(JsonFields& field) {
  // Called on the same field visitor, so the shared fields stand beside booster_id in one flat
  // object instead of in a nested one.
  purchase.Fields(field);
  field("booster_id", booster_id);
  field("player_id", player_id);
  field("amount", amount);
}

void WSBuyLifeModel::Fields(JsonFields& field) {
  purchase.Fields(field);
  field("life_count", life_count);
  field("player_id", player_id);
}

// Adds only the player. The number of moves bought goes to analytics and is not part of this
// record.
void WSBuyExtraMovesModel::Fields(JsonFields& field) {
  purchase.Fields(field);
  field("player_id", player_id);
}

}  // namespace mv
