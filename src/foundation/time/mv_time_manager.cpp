#include "foundation/time/mv_time_manager.h"

#include "backend/mv_playfab_api.h"

namespace mv {
namespace {

/// Every player's days turn at the same moment, all year round.
constexpr std::chrono::hours kScheduleOffset{-4};

}  // namespace

void MVTimeManager::Init() {
  MVPlayfabAPI::Instance().GetTime(*this, [this](DateTime utc) { SetBackendTime(utc); });
}

void MVTimeManager::SetBackendTime(DateTime utc) {
  aheadOfDevice_ = utc + kScheduleOffset - LocalNow();
}

}  // namespace mv
