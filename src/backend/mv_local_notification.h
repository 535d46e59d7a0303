// The reminders that the device shows while the game is closed.
#pragma once

namespace mv {

// TODO(backend): schedule them.
struct MVLocalNotification {
  static void LifeLocalNotification(int /*lives*/) {}
  static void InfiniteLivesNoti(int /*remainingMinutes*/) {}
  static void QuestLocalNotification() {}
};

}  // namespace mv
