#include "foundation/time/mv_time_manager.h"

#include "foundation/backend_link.h"
#include "platform/platform.h"

namespace mv {
namespace {

/// Every player's days turn at the same moment, all year round.
constexpr std::chrono::hours kScheduleOffset{-4};

}  // namespace

void MVTimeManager::Init() {
  Backend().GetTime(*this, [this](DateTime utc) { SetBackendTime(utc); });
}

void MVTimeManager::SetBackendTime(DateTime utc) {
  aheadOfDevice_ = utc + kScheduleOffset - LocalNow();
  backendAheadMs_ = utc.time_since_epoch().count() - ThePlatform().clock->UnixMilliseconds();
}

void MVTimeManager::SeedFromDevice() {
  if (IsServerTimeExists()) return;
  aheadOfDevice_ = kScheduleOffset - std::chrono::seconds(ThePlatform().clock->UtcOffsetSeconds());
}

}  // namespace mv
