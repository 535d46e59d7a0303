#include "server/limits/rate_limits.h"

#include <chrono>

#include "server/api_error.h"

namespace mv::server {
namespace {

constexpr std::int64_t kMinuteMs = 60'000;

}  // namespace

LimitSettings DefaultLimits() {
  LimitSettings settings;
  for (const LimitInfo& info : kLimits)
    settings[static_cast<std::size_t>(info.kind)] = info.defaults;
  return settings;
}

RateLimits::RateLimits(const LimitSettings& settings) : settings_(settings) {}

void RateLimits::Take(Limited kind, std::string_view address, std::string_view account) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  TakeAt(kind, address, account,
         std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void RateLimits::CheckLeft(Limited kind, std::string_view address) {
  const std::size_t index = static_cast<std::size_t>(kind);
  const int most = settings_[index].perAddress;
  if (most <= 0) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const std::int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  {
    std::lock_guard lock(mutex_);
    Counts& counts = counts_[index];
    if (counts.minute != ms / kMinuteMs) return;
    const auto found = counts.byKey.find("@" + std::string(address));
    const int count = found != counts.byKey.end()        ? found->second
                      : counts.byKey.size() >= kMostKeys ? counts.overflow
                                                         : 0;
    if (count < most) return;
  }
  Refuse(index, ms);
}

int& RateLimits::CountOf(Counts& counts, const std::string& key) {
  if (const auto found = counts.byKey.find(key); found != counts.byKey.end()) return found->second;
  if (counts.byKey.size() >= kMostKeys) return counts.overflow;
  return counts.byKey[key];
}

void RateLimits::TakeAt(Limited kind, std::string_view address, std::string_view account,
                        std::int64_t steadyMs) {
  const std::size_t index = static_cast<std::size_t>(kind);
  const LimitSetting& setting = settings_[index];
  const bool byAddress = setting.perAddress > 0;
  const bool byAccount = setting.perAccount > 0 && !account.empty();
  if (!byAddress && !byAccount) return;

  const std::int64_t minute = steadyMs / kMinuteMs;
  bool refused = false;
  {
    std::lock_guard lock(mutex_);
    Counts& counts = counts_[index];
    if (counts.minute != minute) {
      // The last minute's keys go all at once: nothing is kept past the minute it counts.
      counts.byKey = {};
      counts.overflow = 0;
      counts.minute = minute;
    }
    int* ofAddress = byAddress ? &CountOf(counts, "@" + std::string(address)) : nullptr;
    int* ofAccount = byAccount ? &CountOf(counts, "#" + std::string(account)) : nullptr;
    refused = (ofAddress && *ofAddress >= setting.perAddress) ||
              (ofAccount && *ofAccount >= setting.perAccount);
    if (!refused) {
      if (ofAddress) ++*ofAddress;
      if (ofAccount) ++*ofAccount;
    }
  }
  if (refused) Refuse(index, steadyMs);
}

void RateLimits::Refuse(std::size_t index, std::int64_t steadyMs) {
  const std::int64_t left = (steadyMs / kMinuteMs + 1) * kMinuteMs - steadyMs;
  ApiError error(api::ErrorCode::kTooManyRequests,
                 "too many " + std::string(kLimits[index].what) + " this minute: try again later");
  error.retryAfterSeconds = static_cast<int>((left + 999) / 1000);
  throw error;
}

}  // namespace mv::server
