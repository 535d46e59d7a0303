#include "backend/tower_times.h"

#include <cmath>
#include <limits>

#include "server/api/record_json.h"
#include "server/api/time_text.h"

namespace mv {
namespace {

/// Milliseconds as the server writes them, as a number or as its text; 0 when neither reads, or
/// when the value lies beyond any time the game can count.
std::int64_t MillisecondsIn(const api::Json& reply, std::string_view key) {
  const auto found = reply.find(key);
  if (found == reply.end()) return 0;
  double value = 0;
  if (found->is_number()) {
    value = found->get<double>();
  } else if (found->is_string()) {
    try {
      value = std::stod(found->get<std::string>());
    } catch (const std::exception&) {
      return 0;
    }
  }
  // 2^63, exactly: every double below it converts.
  constexpr double kBeyond = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  return std::isfinite(value) && value > 0 && value < kBeyond ? static_cast<std::int64_t>(value)
                                                              : 0;
}

bool IsLaterDay(std::int64_t nowMs, std::int64_t lastMs) {
  return api::UtcDay(nowMs) > api::UtcDay(lastMs);
}

}  // namespace

bool TowerTimes::IsEntryVideoDayOver() const {
  return IsLaterDay(serverTimeMs, lastEntryWithAdsMs);
}

bool TowerTimes::IsPlayOnVideoDayOver() const {
  return IsLaterDay(serverTimeMs, lastPlayOnWithAdsMs);
}

std::optional<TowerTimes> ReadTowerTimes(const std::string& resultJson) {
  const api::Json reply = api::Json::parse(resultJson, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  const auto server = reply.find("serverTime");
  if (server == reply.end() || !server->is_string()) return std::nullopt;
  const std::optional<std::int64_t> now = api::ParseIsoUtc(server->get<std::string>());
  if (!now) return std::nullopt;
  return TowerTimes{.lastEntryWithAdsMs = MillisecondsIn(reply, "lastFortuneTowerEntryWithAds"),
                    .lastPlayOnWithAdsMs = MillisecondsIn(reply, "lastFortuneTowerPlayOnWithAds"),
                    .serverTimeMs = *now};
}

}  // namespace mv
