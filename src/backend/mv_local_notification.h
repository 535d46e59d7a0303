// The reminders that the device shows: lives full, come back to the forest, the daily quests
// ending, unlimited lives ending and the daily gift. Each kind owns a range of ids, and scheduling
// a kind again first cancels what is pending of it. Times are the device's local time, by the
// game's clock.
#pragma once

#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "foundation/time/date_time.h"

namespace mv {

enum class LocalNotfificationType {
  None = 0,
  Live = -1,
  ComeBack = -2,
  Quest = -3,
  InfiniteLives = -4,
  FortuneTower = -5,
  DailyGift = -6,
};

class MVLocalNotification : public Singleton<MVLocalNotification> {
 public:
  static void Initialize();
  static void CancelAllNotifications();
  /// `subtitle` is not shown.
  static void PrepareLocalNotificationContent(const std::string& title, const std::string& subtitle,
                                              const std::string& body, TimeSpan delay, int notiID);
  static void DeleteLocalNotifications(LocalNotfificationType lnt);
  /// The text of `str` with the profile name in place of "{name}", and then `emoji`.
  static std::string GetMessage(std::string_view str, std::string_view emoji);

  static void LifeLocalNotification(int lives);
  static void ComeBackLocalNotification();
  static void QuestLocalNotification();
  static void InfiniteLivesNoti(int remainingMinutes);
  /// The daily gift's reminders, for a streak of `streak` gifts claimed so far.
  static void DailyGiftNoti(int streak);
  /// The tower has no reminder.
  static void FortuneTowerNoti(bool /*skipToday*/) {}

  /// For the developer: the pending reminders in the log, and one of each kind within a minute.
  static void ListNotifications();
  static void TestNotifications();

  /// False where the device has no scheduler: everything then quietly does nothing.
  bool notiOn = true;
};

}  // namespace mv
