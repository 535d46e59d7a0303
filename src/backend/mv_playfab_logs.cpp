/*
 * Turns one played level into a JSON object and sends it to the server as a player event. Control
 * runs straight down: the login check, the copy of the record's fields, then the send through
 * BackendClient. The replies only write to the log, so the caller learns nothing of the outcome,
 * and no state is kept between calls.
 */
#include "backend/mv_playfab_logs.h"

#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/transaction_log/log_records.h"
#include "server/api/record_json.h"

namespace mv::MVPlayfabUtilities {

// The record is read during this call alone: its fields are turned into text before the send, and
// the reply handlers hold no reference to it. The caller may discard it on return.
void MVPlayfabLogs::CreateGameLog(const WSPlayDataModel& data) {
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn()) return;
  // The event keeps its keys in this order, and "is_nultiple" is its name for is_multiple.
  const api::Json body = {
      {"result", data.result},
      {"life", data.life},
      {"level", data.level},
      {"is_nultiple", data.is_multiple},
      {"player_star", data.player_star},
      {"earned_star", data.earned_star},
      {"hero", data.hero},
      {"little_stars_total", data.little_stars_total},
      {"extra_moves_used", data.extra_moves_used},
      {"free_booster_id", data.free_booster_id},
      {"used_boosters", data.used_boosters},
      {"shuffle_count", data.shuffle_count},
      {"rat_hp", data.rat_hp},
      {"rat_hit_count", data.rat_hit_count},
      {"board_total_hit_count", data.board_total_hit_count},
      {"powerup_exploded_count", data.powerup_exploded_count},
      {"game_started_at", data.game_started_at},
      {"game_ended_at", data.game_ended_at},
      {"quest_id", data.quest_id},
      {"quest_progress", data.quest_progress},
      {"quest_current_amount", data.quest_current_amount},
      {"star_capacity", data.star_capacity},
      {"player_id", data.player_id},
      {"gauge_capacity", data.gauge_capacity},
      {"gauge_used", data.gauge_used},
      {"gauge_particles", data.gauge_particles},
      {"level_difficulty", data.level_difficulty},
      {"try_count", data.try_count},
      {"total_payment", data.total_payment},
      {"device", data.device},
      {"version", data.version},
      {"platform", data.platform},
      {"app_opened_at", data.app_opened_at},
  };
  // This variable shares its name with the namespace, yet api::kWriteEvent below still finds the
  // namespace, because a name before :: is looked up without regard to variables.
  MVPlayfabAPI& api = MVPlayfabAPI::Instance();
  BackendClient::Instance().Send(
      api::kWriteEvent, api::PlayerEvent{"levelLog", api::JsonText{body.dump()}}, api,
      [](const api::EventReply&) { LogInfo("PF : level log written"); },
      [](const BackendError& error) { LogWarning("PF : level log failed: {}", error.Report()); });
}

}  // namespace mv::MVPlayfabUtilities
