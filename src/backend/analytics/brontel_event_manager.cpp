/*
 * Sends a level's progress to the analytics channel and writes other events as numbered lines in
 * the debug log. The context of the running level lives in the inherited LevelEventContext, which
 * is reset here and partly refilled when a level starts.
 */
#include "backend/analytics/brontel_event_manager.h"

#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {

void BrontelEventManager::ResetEventParamsM3() {
  // Assigns the whole inherited context, so fields not named fall back to their defaults, such as
  // 0 moves and 0 damage. The shop fields belong to the derived class and keep their values.
  static_cast<LevelEventContext&>(*this) = {.selectedCat = CatType::EuropeanShortHair,
                                            .recommendedCat = CatType::EuropeanShortHair};
}

void BrontelEventManager::EventLevelStarted(CatType) {
  coconutTotalDamage = 0;
  // Copies the counter as it stands, so remainingMoves must already hold the new level's moves.
  startingMoves = remainingMoves;
  Report(18);
}

void BrontelEventManager::NullError(std::string_view file, std::string_view object) const {
  Report(188, fmt::format(" fileN {} objectN{}", file, object));
}

void BrontelEventManager::PlayfabLoginError(std::string_view) const {
  // Not collected, though past the last level asking settles which replay level is next.
  PlayerDataManager::Instance().GetPlayerLevelForBrontelEvents();
}

void BrontelEventManager::SendProgression(std::string_view status) {
  if (GeneralHelper::Instance().IsCheatsActive()) return;
  const int level = PlayerDataManager::Instance().GetPlayerLevel(false);
  ThePlatform().events->Record(EventChannel::Analytics, fmt::format("Level {}", level), status);
}

void BrontelEventManager::Report(int id, std::string_view label, std::string_view value) {
  LogDebug("event :{}{}{}", id, label, value);
}

}  // namespace mv
