/*
 * Records the attribution event for one milestone level and stores the hour of installation once.
 * SendLevelCompleteEvent relies on the permission that CheckAdjustEventsBool last worked out, so
 * that check has to run again after cheats or their override change.
 */
#include "backend/analytics/adjust_event_manager.h"

#include "foundation/general_helper.h"
#include "foundation/time/date_time.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr int kMilestoneLevel = 10;

std::string_view Spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void AdjustEventManager::CheckAdjustEventsBool() {
  const bool cheats = GeneralHelper::Instance().IsCheatsActive();
  canSendAdjustEvents_ = !cheats || canSendAdjustEventsWithCheat;
  LogDebug("cheats active  : {}  canSendAdjustEventsWithCheat : {}", Spelled(cheats),
           Spelled(canSendAdjustEventsWithCheat));
}

void AdjustEventManager::SendLevelCompleteEvent(int level) const {
  if (level != kMilestoneLevel || !canSendAdjustEvents_) return;
  Platform& platform = ThePlatform();
  platform.events->Record(EventChannel::Attribution, platform.settings.levelCompleteToken, "");
}

void AdjustEventManager::CheckUserInstallTime() {
  // The first stored value stays; later starts must not move it.
  if (Prefs().HasKey(kUserInstalledAtKey)) return;
  const auto hours = LocalNow().time_since_epoch() / std::chrono::hours(1);
  Prefs().SetInt(kUserInstalledAtKey, static_cast<int>(hours));
}

}  // namespace mv
