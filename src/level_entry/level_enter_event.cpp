#include "level_entry/level_enter_event.h"

namespace mv {

void LevelEnterEvent::Init() {
  // TODO(events): one badge for each of `PlayerDataManager::GetLevelEnterEventCount`, on the flag
  // for that many, with the content moved up by `kFlagRoom`.
  eventActive_ = false;
}

void LevelEnterEvent::ScaleUpEvents(float /*delay*/) {
  CheckKittyBankBadge();
  // TODO(events): the flag and the badges grow in, `delay` seconds on.
}

void LevelEnterEvent::ScaleDownEvents() {
  // TODO(events): the flag and the badges shrink away.
}

}  // namespace mv
