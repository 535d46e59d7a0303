/*
 * Keeps the pending reminders sorted by delivery time, an order that Schedule maintains at each
 * insertion and that lets Deliver cut everything due off the front in one piece.
 */
#include "platform/notifications/local_notifications.h"

#include <algorithm>

namespace mv {

LocalNotificationScheduler::LocalNotificationScheduler(std::unique_ptr<NotificationService> service)
    : service_(std::move(service)) {}

void LocalNotificationScheduler::Initialize(std::vector<NotificationChannel> channels) {
  channels_ = std::move(channels);
  initialized_ = true;
}

void LocalNotificationScheduler::Schedule(LocalNotification notification) {
  Cancel(notification.id);
  // The place after all equal times: with 10, 20 and 20 pending, a new 20 goes last and is shown
  // last.
  const auto later =
      std::ranges::upper_bound(pending_, notification.deliverAt, {}, &LocalNotification::deliverAt);
  pending_.insert(later, std::move(notification));
}

void LocalNotificationScheduler::Cancel(int id) {
  std::erase_if(pending_, [id](const LocalNotification& each) { return each.id == id; });
}

void LocalNotificationScheduler::CancelAll() { pending_.clear(); }

void LocalNotificationScheduler::Deliver(std::int64_t now) {
  const auto due = std::ranges::find_if(
      pending_, [now](const LocalNotification& each) { return each.deliverAt > now; });
  // Taken out of the list before the first Show, so a service that schedules or cancels meanwhile
  // cannot upset the loop.
  std::vector<LocalNotification> shown(std::make_move_iterator(pending_.begin()),
                                       std::make_move_iterator(due));
  pending_.erase(pending_.begin(), due);
  for (const LocalNotification& notification : shown) service_->Show(notification);
}

}  // namespace mv
