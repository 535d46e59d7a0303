/*
 * Plans the game's reminders on the device. Each planner works out a delay from the local time and
 * hands its texts to `Schedule`, which localizes them and passes them to
 * `PrepareLocalNotificationContent`, the gate that checks the player's setting, the delay and the
 * scheduler. Reminders are recognized later by id alone: each planner cancels its kind's id range
 * before it plans anew, so repeated calls replace instead of piling up. `Initialize` has to run
 * first, as an uninitialized scheduler makes these operations return early.
 */
#include "backend/mv_local_notification.h"

#include <array>

#include "engine/core/log.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using enum LocalNotfificationType;

// Registered with the scheduler in `Initialize` and set as the group of each reminder, so both
// places must use the same string.
constexpr std::string_view kChannel = "game_channel0";
constexpr std::string_view kSmallIcon = "noti_small";
constexpr std::string_view kLargeIcon = "noti_large";
constexpr float kComeBackAfterInitialize = 3;

/// A reminder's texts: the keys of its title and body, and what follows the title.
struct Texts {
  std::string_view title;
  std::string_view emoji;
  std::string_view body;
};

constexpr Texts kLivesFull{"Notifications_your_lives_are_full", "\u2764\uFE0F",
                           "Notifications_Lets_resume_adventure"};
// Entry i goes out after `kComeBackSeries[i]` with id `kComeBackId` + i, so the two arrays must
// keep the same length.
constexpr std::array<Texts, 5> kComeBack{{
    {"Notifications_The_forest_needs", "\U0001F98B", "Notifications_Hurry_protect"},
    {"Notifications_Rats_attacking", "\U0001F400", "Notifications_Come_back_support"},
    {"Notifications_Heroes_need_help", "\U0001F43E", "Notifications_Return_forest"},
    {"Notifications_New_puzzles", "\U0001F344", "Notifications_exercise_brain"},
    {"Notifications_dont_miss_fun", "\U0001F38A", "Notifications_Lets_pop_confetti"},
}};
constexpr Texts kQuestsEnding{"Notifications_Dont_miss_reward", "\U0001F381",
                              "Notifications_Daily_quests_ending"};
constexpr Texts kUnlimitedEnding{"Notifications_Dont_miss_chance", "\U0001F49D",
                                 "Notifications_Unlimitedlives_ending"};
constexpr Texts kGiftNextDay{"NotificationsDailyGift1", "\U0001F3AF", "NotificationsDailyGift2"};
constexpr Texts kGiftReminder{"NotificationsDailyGift3", "\U0001F381", "NotificationsDailyGift4"};
constexpr Texts kTowerTest{"NotificationsTreeTower1", "\U0001F3B0", "NotificationsTreeTower2"};

/// The ids that each kind owns; cancelling a kind cancels every pending reminder among them.
struct IdRange {
  LocalNotfificationType kind;
  int first;
  int last;
};
// Both ends are inclusive and the ranges must not overlap, or cancelling one kind would take
// another's reminders with it.
constexpr std::array<IdRange, 5> kIdRanges{{
    {Live, 1000001, 1999999},
    {ComeBack, 2000001, 2999999},
    {Quest, 3000001, 3999999},
    {InfiniteLives, 4000001, 4999999},
    {DailyGift, 6000001, 6999999},
}};

constexpr int kLivesId = 1000001;
constexpr int kComeBackId = 2000001;
constexpr int kQuestId = 3000001;
constexpr int kUnlimitedId = 4000001;
constexpr int kTowerTestId = 5000001;
// The six-part series takes 6000001 to 6000006, the next-day gift 6000007, and the series after it
// 6000008 to 6000013. A longer `kGiftSeries` would run into the next-day id.
constexpr int kGiftRemindersId = 6000001;
constexpr int kGiftNextDayId = 6000007;
constexpr int kGiftAfterNextDayId = 6000008;

/// How long after the first of its series each reminder comes.
constexpr std::array<std::chrono::hours, 5> kComeBackSeries{0h, 24h, 48h, 144h, 288h};
// Offsets from the first reminder, not gaps between them: here 0, 1, 3, 7, 14 and 28 days.
constexpr std::array<std::chrono::hours, 6> kGiftSeries{0h, 24h, 72h, 168h, 336h, 672h};

constexpr auto kLivesPerReminderStep = 30min;
constexpr auto kLivesFullFrom = 150min;
constexpr int kMaxLivesReminded = 4;
/// Reminders are not sent at night: hours outside these are dropped, not moved.
constexpr int kLivesFirstHour = 10;
constexpr int kUnlimitedFirstHour = 8;
// The hour itself is still allowed: 21:59 passes and 22:00 does not.
constexpr int kLastHour = 21;
constexpr auto kComeBackAt = 18h;
constexpr auto kQuestsEndAt = 21h;
constexpr auto kQuestsNoLongerAfter = 21h + 30min;
constexpr auto kGiftAt = 12h;
/// A series that would begin sooner than this is not scheduled.
constexpr auto kShortestLead = 61s;
constexpr int kGiftLevel = 12;
constexpr int kGiftStreakDays = 5;

constexpr std::string_view kGiftWatchedKey = "freeVideoWatchedToday";
constexpr std::string_view kGiftStreakKey = "dailyGiftStreakDay";

// Borrowed from the platform, which keeps ownership; null where the device has none.
LocalNotificationScheduler* Scheduler() { return ThePlatform().notifications.get(); }
/// Where the device has no scheduler, every operation quietly does nothing.
bool IsOff() { return !MVLocalNotification::Instance().notiOn || !Scheduler(); }

int HourOf(DateTime time) {
  return static_cast<int>(std::chrono::floor<std::chrono::hours>(TimeOfDay(time)).count());
}
// Adds a day and then cuts to midnight, so 23:50 gives the midnight ten minutes away, and midnight
// itself gives the next one.
DateTime Tomorrow(DateTime now) { return StartOfDay(now + 24h); }

// A ready `body` is used as it is; an empty one is looked up from `texts`. `DailyGiftNoti` uses
// this to fill in a number first.
void Schedule(const Texts& texts, TimeSpan delay, int id, std::string body = {}) {
  if (body.empty()) body = MVLocalNotification::GetMessage(texts.body, "");
  MVLocalNotification::PrepareLocalNotificationContent(
      MVLocalNotification::GetMessage(texts.title, " " + std::string(texts.emoji)), "", body, delay,
      id);
}

/// Schedules a series of reminders with the same texts, `first` from now and then each of
/// `series` after it.
template <std::size_t N>
void ScheduleSeries(const Texts& texts, TimeSpan first, int firstId,
                    const std::array<std::chrono::hours, N>& series) {
  for (std::size_t i = 0; i < N; ++i) Schedule(texts, first + series[i], firstId + int(i));
}

}  // namespace

void MVLocalNotification::Initialize() {
  MVLocalNotification& self = Instance();
  if (LocalNotificationScheduler* scheduler = Scheduler()) {
    scheduler->Initialize(
        {{std::string(kChannel), "Default Channel", "For Generic notifications"}});
  } else {
    // Turns the whole class off, so the delayed come-back planning below still runs but ends at
    // the `IsOff` checks.
    self.notiOn = false;
  }
  self.After(kComeBackAfterInitialize, [] { ComeBackLocalNotification(); });
}

// Unlike `DeleteLocalNotifications`, this ignores the id ranges and clears whatever the scheduler
// holds.
void MVLocalNotification::CancelAllNotifications() {
  if (IsOff()) return;
  if (!Scheduler()->IsInitialized()) {
    LogDebug("CancelAllNotifications() notifications not initted");
    return;
  }
  Scheduler()->CancelAll();
}

void MVLocalNotification::PrepareLocalNotificationContent(const std::string& title,
                                                          const std::string& /*subtitle*/,
                                                          const std::string& body, TimeSpan delay,
                                                          int notiID) {
  if (PlayerDataManager::Instance().SetGetNotification(-1) != 1) return;
  // Planners rely on this check: they may pass a delay that has already run out, and it is dropped
  // instead of firing at once.
  if (delay <= TimeSpan::zero() || IsOff()) return;
  LocalNotificationScheduler& scheduler = *Scheduler();
  if (!scheduler.IsInitialized()) {
    LogDebug("PrepareLocalNotificationContent() notifications not initted");
    return;
  }
  // The planners reckon in local time, but only their delay arrives here; added to the Unix clock,
  // it gives a delivery moment that does not depend on the time zone.
  scheduler.Schedule({
      .id = notiID,
      .group = std::string(kChannel),
      .title = title,
      .body = body,
      .smallIcon = std::string(kSmallIcon),
      .largeIcon = std::string(kLargeIcon),
      .deliverAt = ThePlatform().clock->UnixMilliseconds() + delay.count(),
  });
}

void MVLocalNotification::DeleteLocalNotifications(LocalNotfificationType lnt) {
  if (IsOff()) return;
  LocalNotificationScheduler& scheduler = *Scheduler();
  if (!scheduler.IsInitialized()) {
    LogDebug("DeleteLocalNotifications() notifications not initted");
    return;
  }
  const auto range = std::ranges::find(kIdRanges, lnt, &IdRange::kind);
  // A kind without a range in the table cancels nothing.
  if (range == kIdRanges.end()) return;
  // Ids first, then the cancels: each cancel takes its reminder off the list being read.
  std::vector<int> doomed;
  for (const LocalNotification& pending : scheduler.Pending()) {
    if (pending.id != 0 && pending.id >= range->first && pending.id <= range->last) {
      doomed.push_back(pending.id);
    }
  }
  for (const int id : doomed) scheduler.Cancel(id);
}

// The name is filled in after the lookup, so each translation can place {name} where it fits.
// "Hello {name}" for a player called Sam becomes "Hello Sam", with `emoji` appended as given,
// including its leading space if any.
std::string MVLocalNotification::GetMessage(std::string_view str, std::string_view emoji) {
  const std::string text = LocalizationManager::Instance().GetString(str);
  return ReplaceAll(text, "{name}", PlayerDataManager::Instance().GetProfileName()) +
         std::string(emoji);
}

// Cancels before any check, so a call with full lives also serves to remove a reminder that no
// longer holds. The come-back reminders go too and are not planned again here; that takes a call
// to `ComeBackLocalNotification`.
void MVLocalNotification::LifeLocalNotification(int lives) {
  DeleteLocalNotifications(Live);
  DeleteLocalNotifications(ComeBack);
  if (lives < 0 || lives > kMaxLivesReminded) return;
  // Each life held saves 30 minutes of the 150: 0 lives wait 150 minutes, 3 wait 60 and 4 wait 30.
  const TimeSpan delay = kLivesFullFrom - lives * kLivesPerReminderStep;
  // Tests the hour of arrival, not the present one: at 20:10, 3 lives give 21:10 and are reminded,
  // while 1 life gives 22:10 and is not.
  const int hour = HourOf(LocalNow() + delay);
  if (hour > kLastHour || hour < kLivesFirstHour) return;
  Schedule(kLivesFull, delay, kLivesId);
}

void MVLocalNotification::ComeBackLocalNotification() {
  DeleteLocalNotifications(ComeBack);
  const DateTime now = LocalNow();
  // Counts to 18:00 tomorrow: at 20:00 that is 4 + 18 = 22 hours. The others follow 1, 2, 6 and 12
  // days after it, so each new call pushes the whole series back.
  const TimeSpan first = Tomorrow(now) + kComeBackAt - now;
  if (first < kShortestLead) return;
  for (std::size_t i = 0; i < kComeBack.size(); ++i) {
    Schedule(kComeBack[i], first + kComeBackSeries[i], kComeBackId + int(i));
  }
}

// The old reminder is cancelled even when it is too late for a new one. Called at 15:00, it plans
// one 6 hours ahead.
void MVLocalNotification::QuestLocalNotification() {
  DeleteLocalNotifications(Quest);
  const DateTime now = LocalNow();
  if (now > StartOfDay(now) + kQuestsNoLongerAfter) return;
  // From 21:00 to 21:30 the delay is not positive, and nothing is scheduled.
  Schedule(kQuestsEnding, StartOfDay(now) + kQuestsEndAt - now, kQuestId);
}

void MVLocalNotification::InfiniteLivesNoti(int remainingMinutes) {
  const TimeSpan delay = std::chrono::minutes(remainingMinutes);
  const int hour = HourOf(LocalNow() + delay);
  // At night the reminder already pending stays.
  if (hour > kLastHour || hour < kUnlimitedFirstHour) return;
  // Cancelled only once the new hour is accepted. With no minutes left in the daytime, the old
  // reminder goes and the gate drops the new one.
  DeleteLocalNotifications(InfiniteLives);
  Schedule(kUnlimitedEnding, delay, kUnlimitedId);
}

void MVLocalNotification::DailyGiftNoti(int streak) {
  // Returns before the cancel, so below this level pending gift reminders are left untouched.
  if (PlayerDataManager::Instance().GetPlayerLevel(false) < kGiftLevel) return;
  DeleteLocalNotifications(DailyGift);
  const int watched = Prefs().GetInt(kGiftWatchedKey, 0);
  // A full streak wraps to 0: a stored 5 gives 0 and takes the lower branch, while 1 to 4 count as
  // inside a streak.
  const int day = Prefs().GetInt(kGiftStreakKey, 0) % kGiftStreakDays;
  const DateTime now = LocalNow();
  if (watched != 0 && day != 0) {
    // The remainder of a negative number is negative in C++, so a stored value below zero ends
    // here, with the old reminders already cancelled.
    if (day < 1) return;
    // Taken today inside a streak: tomorrow's gift, and then the reminders from the day after.
    const TimeSpan nextDay = Tomorrow(now) + kGiftAt - now;
    // The streak's days are numbered from 1, so the gift after the fourth is the fifth.
    const int nextGift = streak % kGiftStreakDays + 1;
    // The amount is put into the localized body before scheduling: a `streak` of 2 shows 3, and a
    // `streak` of 5 starts over at 1.
    Schedule(kGiftNextDay, nextDay, kGiftNextDayId,
             ReplaceAll(GetMessage(kGiftNextDay.body, ""), "{amount}", std::to_string(nextGift)));
    const TimeSpan afterNextDay = nextDay + 24h;
    if (afterNextDay < kShortestLead) return;
    // Begins at noon the day after tomorrow, under its own ids, so it does not replace the
    // next-day reminder just planned.
    ScheduleSeries(kGiftReminder, afterNextDay, kGiftAfterNextDayId, kGiftSeries);
    return;
  }
  // A gift taken today, as the one that ends a streak, was the day's: the next comes tomorrow.
  const bool todaysIsOpen = watched == 0 && HourOf(now) < kGiftAt.count();
  // With no gift taken, 09:00 leads to noon today, 3 hours away; from 12:00 on it is noon
  // tomorrow. At 11:59:30 the lead is 30 seconds, below `kShortestLead`, and the whole series is
  // left out.
  const DateTime base = todaysIsOpen ? StartOfDay(now) : Tomorrow(now);
  const TimeSpan first = base + kGiftAt - now;
  if (first < kShortestLead) return;
  ScheduleSeries(kGiftReminder, first, kGiftRemindersId, kGiftSeries);
}

void MVLocalNotification::ListNotifications() {
  if (IsOff()) return;
  const LocalNotificationScheduler& scheduler = *Scheduler();
  if (!scheduler.IsInitialized()) {
    LogDebug("ListNotifications() notifications not initted");
    return;
  }
  const int offset = ThePlatform().clock->UtcOffsetSeconds();
  for (const LocalNotification& pending : scheduler.Pending()) {
    if (pending.id == 0) continue;
    // Delivery times are stored as Unix milliseconds, so the device's present offset is added for
    // the log: with an offset of 7200 seconds, 10:00 UTC prints as 12:00.
    const DateTime at{TimeSpan(pending.deliverAt) + std::chrono::seconds(offset)};
    LogInfo("{}", pending.id);
    LogInfo("{}", pending.title);
    LogInfo("{}", FormatDateTime(at));
    LogInfo("------------------");
  }
}

void MVLocalNotification::TestNotifications() {
  for (const LocalNotfificationType kind :
       {Live, FortuneTower, ComeBack, DailyGift, Quest, InfiniteLives}) {
    DeleteLocalNotifications(kind);
  }
  // Goes straight to `Schedule`, past the planners' hour and level limits, though the gate's
  // checks still apply. The delays are a second apart so that the reminders arrive one after
  // another.
  Schedule(kLivesFull, 30s, kLivesId);
  Schedule(kComeBack[0], 31s, kComeBackId);
  Schedule(kTowerTest, 32s, kTowerTestId);
  // Id 6000006 is the last of the gift series and lies in the `DailyGift` range, so the next gift
  // planning clears it.
  Schedule(kGiftReminder, 33s, kGiftRemindersId + 5);
  Schedule(kQuestsEnding, 34s, kQuestId);
  Schedule(kUnlimitedEnding, 35s, kUnlimitedId);
}

}  // namespace mv
