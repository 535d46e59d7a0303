/*
 * Keeps a list of observer handles and actions for each notification type. Posting only queues a
 * task for the main thread, and `Deliver` looks up the observers when that task runs. The lists
 * have no lock, so adding and removing observers belongs on the main thread.
 */
#include "foundation/notification_center.h"

#include "engine/engine.h"

namespace mv {

NotificationCenter::NotificationCenter() : mainThread_(TheEngine().mainThread) {}

void NotificationCenter::AddObserver(const Referable& observer, NotificationType type,
                                     Action action) {
  std::vector<Registration>& registered = notifications_[type];
  // Observers that went away without being removed are cleared out only here, so `Deliver` has to
  // check for them too.
  std::erase_if(registered, [](const Registration& r) { return !r.observer.IsAlive(); });
  if (std::ranges::count(registered, observer.GetHandle(), &Registration::observer) > 0) return;
  registered.push_back({observer.GetHandle(), std::move(action)});
}

void NotificationCenter::RemoveObserver(const Referable& observer, NotificationType type) {
  std::erase_if(notifications_[type],
                [&](const Registration& r) { return r.observer == observer.GetHandle(); });
}

void NotificationCenter::PostNotification(Notification notification) {
  mainThread_.Post([self = Ref(this), notification = std::move(notification)] {
    // The centre may be gone by the time the task runs.
    if (self) self->Deliver(notification);
  });
}

void NotificationCenter::Deliver(const Notification& notification) {
  // A reference to the live list, so that the check below sees removals made during delivery. If
  // A's action removes B, B is still in the copy but no longer here, and is skipped. An observer
  // added meanwhile is not in the copy and waits for the next notification.
  const std::vector<Registration>& registered = notifications_[notification.type];
  // Over a copy, because an action may add or remove observers.
  for (const auto& [observer, action] : std::vector(registered)) {
    if (observer.IsAlive() && std::ranges::count(registered, observer, &Registration::observer)) {
      action(notification);
    }
  }
}

}  // namespace mv
