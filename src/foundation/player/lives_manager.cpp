#include "foundation/player/lives_manager.h"

#include "foundation/backend_link.h"
#include "foundation/player/transaction.h"
#include "foundation/stored_record.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr int kFullLives = 5;
constexpr int kMinutesForNewHeart = 30;
constexpr int kUnlimitedLives = -999999;
constexpr int kShortestUnlimitedMinutes = 25;
/// How long before unlimited lives end the player is reminded of them.
constexpr int kReminderMinutes = 30;

const LivesData& Defaults() { return Table<LivesData>("LivesData"); }

}  // namespace

void LivesData::Fields(JsonFields& field) {
  field("maxLifeAmount", maxLifeAmount);
  field("lifeAmount", lifeAmount);
  field("minutesForNewHeart", minutesForNewHeart);
  field("lastTimeCounterTicked", lastTimeCounterTicked);
  field("unlimitedMinutes", unlimitedMinutes);
  field("firstTime", firstTime);
}

void InfLifeMetadata::Fields(JsonFields& field) {
  field("lastTick", lastTick);
  field("unlimitedMinutes", unlimitedMinutes);
}

void LivesManager::Initialize() {
  if (std::optional<LivesData> stored = LoadStored(kPreferenceKey, Defaults())) {
    data_ = std::move(*stored);
  } else {
    // Whatever the table says, a new player starts with a full set.
    data_ = Defaults();
    data_.lifeAmount = data_.maxLifeAmount = kFullLives;
    data_.minutesForNewHeart = kMinutesForNewHeart;
    data_.unlimitedMinutes = 0;
    SetMark(LocalNow());
    Save();
  }
  // A damaged record must not leave the player waiting for ever.
  if (data_.minutesForNewHeart < 1) data_.minutesForNewHeart = kMinutesForNewHeart;
  if (data_.maxLifeAmount < 1) data_.maxLifeAmount = kFullLives;
  data_.firstTime = true;
  RemaningTimeToNextLife();
}

TimeSpan LivesManager::SinceMark() {
  const DateTime now = LocalNow();
  const std::optional<DateTime> mark = ParseDateTime(data_.lastTimeCounterTicked);
  if (!mark) SetMark(now);
  return now - mark.value_or(now);
}

double LivesManager::RemaningTimeToNextLife() {
  const double elapsed = TotalMinutes(SinceMark());
  if (data_.lifeAmount < 0) {
    EndUnlimitedIfOver();
    return data_.unlimitedMinutes - elapsed;
  }
  return data_.lifeAmount >= data_.maxLifeAmount ? -1 : Refill();
}

void LivesManager::EndUnlimitedIfOver() {
  if (data_.lifeAmount >= 0 || TotalMinutes(SinceMark()) < data_.unlimitedMinutes) return;
  data_.unlimitedMinutes = 0;
  data_.lifeAmount = kFullLives;
  SetMark(LocalNow());
}

double LivesManager::Refill() {
  const std::chrono::minutes interval(data_.minutesForNewHeart);
  TimeSpan elapsed = SinceMark();
  // The clock was turned back: start over, or the player would wait until it has caught up.
  if (elapsed < TimeSpan{}) SetMark(LocalNow());
  if (elapsed >= interval) {
    const int due = static_cast<int>(std::min<std::int64_t>(elapsed / interval, GetMaxLife()));
    elapsed %= interval;
    SetMark(LocalNow() - elapsed);
    GiveLife(due, /*scheduledGive=*/true);
  }
  return TotalMinutes(interval - elapsed);
}

void LivesManager::UseLife() {
  const int playCount = Prefs().GetInt(kPlayCountKey, 1) + 1;
  Prefs().SetInt(kPlayCountKey, playCount);
  if (BackendLink& backend = Backend(); backend.IsClientLoggedIn()) {
    backend.ExecuteCloudScript("SyncPlayCount", fmt::format(R"({{"playCount":{},"life":{}}})",
                                                            playCount, data_.lifeAmount));
  }
  Transact({.source = TransactionSource::LevelStart, .goods = {.lives = -1}});
}

void LivesManager::GiveLife(int lifeCount, bool scheduledGive) {
  if (!scheduledGive) {
    Transact({.source = TransactionSource::Grant, .goods = {.lives = lifeCount}});
    return;
  }
  // The backend's own timer grants the same lives, so it is not told.
  const int before = data_.lifeAmount;
  AddLives(lifeCount, /*tellsServer=*/false);
  for (int i = 0; i < lifeCount; ++i) {
    Backend().LifeRefilledByTimer();
  }
  if (data_.lifeAmount != before) lifeCountChanged.Emit(data_.lifeAmount);
}

void LivesManager::InfiteLives(int minutes) {
  Transact({.source = TransactionSource::Grant, .goods = {.unlimitedMinutes = minutes}});
}

void LivesManager::TakeLives(int lifeCount) {
  if (data_.lifeAmount < 1) return;
  if (data_.lifeAmount >= data_.maxLifeAmount) SetMark(LocalNow());
  data_.lifeAmount = std::max(data_.lifeAmount - lifeCount, 0);
  Backend().LivesChanged(data_.lifeAmount);
  Save();
}

void LivesManager::AddLives(int lifeCount, bool tellsServer) {
  if (data_.lifeAmount >= data_.maxLifeAmount) return;
  data_.lifeAmount = std::min(data_.lifeAmount + lifeCount, data_.maxLifeAmount);
  Save();
  Backend().LivesChanged(data_.lifeAmount);
  if (BackendLink& backend = Backend(); tellsServer && backend.IsClientLoggedIn()) {
    backend.AddUserVirtualCurrency("LF", lifeCount);
  }
}

void LivesManager::AddUnlimitedMinutes(int minutes, bool tellsServer) {
  if (minutes < kShortestUnlimitedMinutes) return;
  // Only the main menu watches the time. Added to a period that ran out elsewhere, the new minutes
  // would be partly spent already.
  EndUnlimitedIfOver();
  if (!IsUnlimitedTimesActive()) SetMark(LocalNow());
  data_.unlimitedMinutes += minutes;
  // The period is counted from its mark: what is left of it, not its length, says when it ends.
  const double minutesLeft = data_.unlimitedMinutes - TotalMinutes(SinceMark());
  if (const int untilReminder = static_cast<int>(minutesLeft) - kReminderMinutes;
      untilReminder > 1) {
    Backend().UnlimitedLivesStarted(untilReminder);
  }
  data_.lifeAmount = kUnlimitedLives;
  Save();
  if (tellsServer) Backend().SyncRemoteToLocal();
}

std::int64_t LivesManager::UnlimitedEndUnixMs() {
  if (data_.lifeAmount >= 0 || !IsUnlimitedTimesActive()) return 0;
  const double minutesLeft = RemaningTimeToNextLife();
  if (minutesLeft <= 0) return 0;
  return ThePlatform().clock->UnixMilliseconds() + static_cast<std::int64_t>(minutesLeft * 60'000);
}

std::optional<std::int64_t> LivesManager::NextLifeUnixMs() {
  const double minutesLeft = RemaningTimeToNextLife();
  if (data_.lifeAmount < 0 || data_.lifeAmount >= data_.maxLifeAmount) return std::nullopt;
  return ThePlatform().clock->UnixMilliseconds() + static_cast<std::int64_t>(minutesLeft * 60'000);
}

InfLifeMetadata LivesManager::GetInfiniteLifeObject() const {
  return {data_.lastTimeCounterTicked, data_.unlimitedMinutes};
}

std::string LivesManager::StringifyLifeData() const { return ToJson(data_); }

void LivesManager::SetLifeCount(int value, bool syncSet) {
  data_.lifeAmount = value;
  lifeCountChanged.Emit(value);
  if (!syncSet) Backend().SyncRemoteToLocal();
}

void LivesManager::SetLifeRecharge(int seconds) {
  SetMark(LocalNow() + std::chrono::seconds(seconds) -
          std::chrono::minutes(data_.minutesForNewHeart));
}

void LivesManager::SetInfiniteLife(const InfLifeMetadata& period) {
  // A period that ran out with no push since stays in the record, and is none: taken up, it would
  // end at once into a full set of lives.
  const std::optional<DateTime> start = ParseDateTime(period.lastTick);
  const bool over = start && TotalMinutes(LocalNow() - *start) >= period.unlimitedMinutes;
  data_.unlimitedMinutes = over ? 0 : period.unlimitedMinutes;
  // Without a period the mark is the refill's, as of the last push: a life spent since then
  // started its own, and the backend's recharge has just said where that one stands.
  if (IsUnlimitedTimesActive()) {
    data_.lastTimeCounterTicked = period.lastTick;
    data_.lifeAmount = kUnlimitedLives;
  } else {
    // The marker of a period that has ended here or on the server leaves a full set.
    EndUnlimitedIfOver();
  }
  lifeCountChanged.Emit(data_.lifeAmount);
}

void LivesManager::ResetPrefs() {
  data_ = Defaults();
  Save();
}

void LivesManager::Save() const { Prefs().SetString(kPreferenceKey, StringifyLifeData()); }

}  // namespace mv
