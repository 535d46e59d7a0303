// The device's scheduler of reminders. It holds what is pending and, once a tick, hands what has
// fallen due to the desktop's notification service; nothing is shown while the game is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace mv {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  /// Scheduling another with the same id replaces the pending one.
  int id = 0;
  std::string group;
  std::string title;
  std::string body;
  std::string smallIcon;
  std::string largeIcon;
  /// Milliseconds since 1970-01-01 00:00 UTC.
  std::int64_t deliverAt = 0;
};

/// Shows a notification at once.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Show(const LocalNotification& notification) = 0;
  /// The picture that a notification's icon name stands for, with straight alpha. A name with
  /// none is shown without a picture.
  virtual void SetIcon(std::string /*name*/, Bitmap /*picture*/) {}
};

/// Where no notification service can be reached: keeps what would have been shown.
class RecordedNotifications : public NotificationService {
 public:
  void Show(const LocalNotification& notification) override { shown.push_back(notification); }
  std::vector<LocalNotification> shown;
};

/// The desktop's notification service over the session bus, or, where there is none, a record
/// that also says in the log what it would have shown.
std::unique_ptr<NotificationService> MakeDesktopNotifications(std::string appName);

class LocalNotificationScheduler {
 public:
  explicit LocalNotificationScheduler(std::unique_ptr<NotificationService> service);

  void Initialize(std::vector<NotificationChannel> channels);
  bool IsInitialized() const { return initialized_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }

  void Schedule(LocalNotification notification);
  void Cancel(int id);
  void CancelAll();
  /// In the order of their delivery; of two due at once, the one scheduled first.
  const std::vector<LocalNotification>& Pending() const { return pending_; }

  /// Shows, and forgets, every pending notification that is due at `now` (Unix milliseconds).
  void Deliver(std::int64_t now);

  NotificationService& Service() { return *service_; }

 private:
  std::unique_ptr<NotificationService> service_;
  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> pending_;
  bool initialized_ = false;
};

}  // namespace mv
