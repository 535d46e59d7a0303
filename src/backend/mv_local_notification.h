// The reminders that the device shows while the game is closed.
#pragma once

namespace mv {

// TODO(backend): schedule them.
struct MVLocalNotification {
  static void LifeLocalNotification(int /*lives*/) {}
  static void InfiniteLivesNoti(int /*remainingMinutes*/) {}
  static void QuestLocalNotification() {}
  /// The daily gift's reminders, for a streak of `streak` gifts claimed so far.
  static void DailyGiftNoti(int /*streak*/) {}
};

}  // namespace mv
