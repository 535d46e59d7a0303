/*
 * Schedules notifications out of order and moves a made-up clock forward by hand, checking which
 * ones reach the recorder and when.
 */
#include "platform/notifications/local_notifications.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> IdsOf(const std::vector<LocalNotification>& notifications) {
  std::vector<int> ids;
  for (const LocalNotification& each : notifications) ids.push_back(each.id);
  return ids;
}

TEST(LocalNotifications, TheDueAreShownOnceInTheirOrderAndAnIdIsPendingOnce) {
  auto record = std::make_unique<RecordedNotifications>();
  // Taken before the move: the scheduler owns the recorder from then on, and this reference is
  // valid as long as the scheduler lives.
  RecordedNotifications& shown = *record;
  LocalNotificationScheduler scheduler(std::move(record));
  scheduler.Schedule({.id = 3, .deliverAt = 3000});
  scheduler.Schedule({.id = 1, .deliverAt = 1000});
  scheduler.Schedule({.id = 2, .deliverAt = 1000});
  scheduler.Schedule({.id = 4, .deliverAt = 9000});
  // The same id again replaces the entry, title and time included, so 3 is now due at 2000.
  scheduler.Schedule({.id = 3, .title = "moved", .deliverAt = 2000});
  EXPECT_THAT(IdsOf(scheduler.Pending()), ElementsAre(1, 2, 3, 4));

  scheduler.Deliver(999);
  EXPECT_THAT(shown.shown, IsEmpty());
  // The due time itself counts as due. Equal times keep the order of scheduling, so 1 comes before
  // 2.
  scheduler.Deliver(2000);
  EXPECT_THAT(IdsOf(shown.shown), ElementsAre(1, 2, 3));
  EXPECT_EQ(shown.shown.back().title, "moved");
  scheduler.Deliver(2500);
  scheduler.Cancel(4);
  scheduler.Deliver(10000);
  EXPECT_THAT(IdsOf(shown.shown), ElementsAre(1, 2, 3));
  EXPECT_THAT(scheduler.Pending(), IsEmpty());
}

}  // namespace
}  // namespace mv
