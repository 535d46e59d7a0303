// The playtest's fault network, as the monkey's stuck rule reads it: a call whose answer is
// delayed or held on the game clock counts as on its way from its send to its end, the moment its
// real answer comes in included.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "playtest/counting_network.h"

namespace mv::playtest {
namespace {

/// Answers when the test says so.
class HandNetwork : public Network {
 public:
  explicit HandNetwork(std::vector<std::shared_ptr<HttpCall>>& sent) : sent_(sent) {}
  NetworkReachability Reachability() const override { return NetworkReachability::LocalArea; }
  std::shared_ptr<HttpCall> Send(HttpRequest) override {
    return sent_.emplace_back(std::make_shared<HttpCall>());
  }

 private:
  std::vector<std::shared_ptr<HttpCall>>& sent_;
};

TEST(FaultyReplies, AHeldOrDelayedCallIsOnItsWayFromItsSendToItsEnd) {
  for (const ReplyRule rule : {ReplyRule{ReplyFault::Hold}, ReplyRule{ReplyFault::Delay, 5}}) {
    SCOPED_TRACE(static_cast<int>(rule.fault));
    std::vector<std::shared_ptr<HttpCall>> sent;
    auto clock = std::make_shared<std::atomic<Moment>>(0);
    auto counting = std::make_unique<CountingNetwork>(std::make_unique<HandNetwork>(sent));
    CountingNetwork& counted = *counting;
    FaultyReplies faulty(std::move(counting), clock);
    faulty.Set(rule, "");
    const std::shared_ptr<HttpCall> call =
        faulty.Send({.url = "http://127.0.0.1/x", .timeoutSeconds = 10});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(counted.IsAnyOnItsWay());
    // The server's answer is in; the game's is not due yet.
    sent[0]->Finish({.status = 200});
    EXPECT_TRUE(counted.IsAnyOnItsWay()) << "as the real answer came";
    EXPECT_FALSE(counted.IsWaiting()) << "the session may run on until the answer is due";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(counted.IsAnyOnItsWay());
    clock->store(ToMoments(11));
    for (int i = 0; i < 500 && !call->IsDone(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(call->IsDone());
    EXPECT_FALSE(counted.IsAnyOnItsWay());
  }
}

}  // namespace
}  // namespace mv::playtest
