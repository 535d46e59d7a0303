/*
 * Checks how long a singleton lives and how the notification center delivers. An instance is made
 * on first use or taken from a scene, survives scene loads and ends with the engine. Notifications
 * are queued when posted and handed out on the next tick, to those observing at that moment.
 */
#include "foundation/singleton.h"

#include <thread>

#include "foundation/notification_center.h"
#include "support/game_fixture.h"

namespace mv {

struct Counter : Singleton<Counter> {
  int count = 0;
};

namespace {

using testing::ElementsAre;
using SingletonTest = GameTest;

TEST_F(SingletonTest, OutlivesScenesButNotTheEngine) {
  Counter::Instance().count = 3;
  EXPECT_EQ(Counter::Instance().GetNode().name, "Counter (Singleton)");
  TheWorld().RegisterScene("Next", [](Node&) {});
  TheWorld().LoadScene("Next");
  Tick(5);
  EXPECT_EQ(Counter::Instance().count, 3);
  Restart();
  EXPECT_EQ(Counter::Instance().count, 0);
}

TEST_F(SingletonTest, TakesAPlacedCopyAndIsShutDownWithIt) {
  Counter& placed = Scene().AddChild("Placed").Add<Counter>();
  EXPECT_EQ(&Counter::Instance(), &placed);
  placed.GetNode().Destroy();
  Tick();
  // Destroying the placed copy shuts the type down for the rest of the run: TryInstance gives null
  // and Instance throws, where a new one might be expected. A restart lifts this.
  EXPECT_EQ(Counter::TryInstance(), nullptr);
  EXPECT_THROW(Counter::Instance(), std::logic_error);
  Restart();
  EXPECT_NE(Counter::TryInstance(), nullptr);
}

TEST_F(SingletonTest, AGoodbyeMakesNoManager) {
  struct Leaver : Component {
    explicit Leaver(std::optional<bool>& found) : found(found) {}
    void OnDestroy() override { found = Counter::TryInstance() != nullptr; }
    std::optional<bool>& found;
  };
  std::optional<bool> found;
  Scene().Add<Leaver>(found);
  Restart();
  // The optional tells two outcomes apart: empty would mean OnDestroy never ran, false that it ran
  // and found no instance and made none.
  EXPECT_EQ(found, false);
}

class Notifications : public GameTest {
 protected:
  static constexpr NotificationType kType = NotificationType::GemUpdated;

  Node& Observe(const std::string& name) {
    Node& observer = Scene().AddChild(name);
    bus.AddObserver(observer, kType, [this, name](const Notification& notification) {
      heard.push_back(name + std::to_string(notification.Data<int>()));
    });
    return observer;
  }

  NotificationCenter& bus = NotificationCenter::Instance();
  std::vector<std::string> heard;
};

TEST_F(Notifications, ReachWhoeverObservesOnTheNextTick) {
  Node& first = Observe("a");
  // A second observer for the same node and type is ignored, so this callback must not run.
  bus.AddObserver(first, kType, [](const Notification&) { ADD_FAILURE() << "the first stays"; });
  Node& removed = Observe("removed");
  Observe("destroyed").Destroy();
  Tick();

  // Posting from another thread is allowed, and the join makes sure the post is queued before the
  // observers change below.
  std::jthread([this] { bus.PostNotification(nullptr, kType, 1); }).join();
  bus.RemoveObserver(removed, kType);
  Observe("late");
  EXPECT_TRUE(heard.empty());
  Tick();
  // "removed" left after the post and hears nothing, while "late" joined after it and does.
  EXPECT_THAT(heard, ElementsAre("a1", "late1"));
}

TEST_F(Notifications, AFailingObserverEndsOneDeliveryAndItsPostWaitsATick) {
  // Added before "a", this observer runs first, so its exception keeps 1 from "a". Delivery of 2
  // still goes ahead, and the 3 posted from inside the callback waits for the second tick.
  bus.AddObserver(Scene(), kType, [this](const Notification& notification) {
    if (notification.Data<int>() != 1) return;
    bus.PostNotification(nullptr, kType, 3);
    throw std::runtime_error("broken");
  });
  Observe("a");
  bus.PostNotification(nullptr, kType, 1);
  bus.PostNotification(nullptr, kType, 2);
  Tick();
  EXPECT_THAT(heard, ElementsAre("a2"));
  EXPECT_EQ(errors.Take().size(), 1u);
  Tick();
  EXPECT_THAT(heard, ElementsAre("a2", "a3"));
}

}  // namespace
}  // namespace mv
