#include "level_entry/level_enter_event.h"

#include "foundation/player/player_data_manager.h"
#include "level_entry/level_enter_badges.h"

namespace mv {

void LevelEnterEvent::Init() {
  // TODO(events): the flag for as many badges as `PlayerDataManager::GetLevelEnterEventCount`,
  // with the content moved up by `kFlagRoom`.
  const PlayerDataManager& player = PlayerDataManager::Instance();
  BuildLevelEnterBadges(GetNode(), player.currentEvent);
  // The kitty badge has a place of its own and counts for no flag.
  eventActive_ = player.GetLevelEnterEventCount() > 0;
}

void LevelEnterEvent::ScaleUpEvents(float /*delay*/) {
  CheckKittyBankBadge();
  // TODO(events): the flag and the badges grow in, `delay` seconds on.
}

void LevelEnterEvent::ScaleDownEvents() {
  // TODO(events): the flag and the badges shrink away.
}

}  // namespace mv
