/*
 * Drives the ConnectionManager singleton against a real local HTTP server and, where only the
 * outgoing request matters, against a network that never answers. The fixture points the probe
 * address at the server and records each InternetStatusChanged notification, so tests can compare
 * the present status as well as the sequence announced. Time passes in two ways: RunFor advances
 * the game, while TickUntil also sleeps between ticks so that sockets get real time to work.
 */
#include "foundation/connection_manager.h"
#include "foundation/notification_center.h"
#include "support/game_fixture.h"
#include "support/local_http_server.h"

namespace mv {
namespace {

using enum InternetReachability;
using testing::ElementsAre;

class ConnectionTest : public GameTest {
 protected:
  // The members below are built before this body runs, so the server already has its address here.
  // Tests call Initialize themselves, after any change to these settings.
  ConnectionTest() {
    platform.network = MakeDeviceNetwork();
    platform.settings.probeUrl = server.Url();
    // The machine that runs the tests may have nothing but its loopback interface.
    connection.forcedNetworkState = NetworkReachability::LocalArea;
    NotificationCenter::Instance().AddObserver(
        Scene(), NotificationType::InternetStatusChanged,
        [this](const Notification& n) { announced.push_back(n.Data<InternetReachability>()); });
  }

  /// Ticks slowly enough for a real request to get through.
  static bool TickUntil(const std::function<bool()>& condition) {
    // 5000 rounds of at least 2 ms give a request ten seconds or more before the wait is given up.
    for (int i = 0; i < 5000 && !condition(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Tick();
    }
    // The extra tick and the second look at the condition reject a status that held for a single
    // frame.
    Tick();
    return condition();
  }
  bool Becomes(InternetReachability status) {
    return TickUntil([&] { return connection.InternetStatus() == status; });
  }

  LocalHttpServer server;
  ConnectionManager& connection = ConnectionManager::Instance();
  std::vector<InternetReachability> announced;
};

TEST_F(ConnectionTest, FollowsAServerGoingDownAndComingBack) {
  server.status = 204;
  connection.Initialize();
  std::optional<InternetReachability> answer;
  Scene().Run(
      connection.WaitForInternetCheck([&](InternetReachability status) { answer = status; }));
  ASSERT_TRUE(Becomes(Internet));
  EXPECT_EQ(answer, Internet);

  server.Stop();
  RunFor(19);
  // After 19 seconds the next probe is still not due; Becomes then ticks on until it has run.
  EXPECT_FALSE(connection.ShouldCheckInternet());
  ASSERT_TRUE(Becomes(NoInternet));
  server.Start();
  RunFor(19);
  ASSERT_TRUE(Becomes(Internet));
  server.status = 503;
  // Unlike the timed probes above, the one that follows this event announces Checking first.
  platform.pauseChanged.Emit(false);
  ASSERT_TRUE(Becomes(NoInternet));
  EXPECT_THAT(announced, ElementsAre(Internet, NoInternet, Internet, Checking, NoInternet));
  // A stopped server counts nothing, which leaves the first probe, the one after Start and the one
  // after the pause event.
  EXPECT_EQ(server.requestCount, 3);
}

TEST_F(ConnectionTest, TheGameGoesOnWhileAProbeHangsAndANewOneReplacesIt) {
  server.status = 0;
  connection.Initialize();
  ASSERT_TRUE(TickUntil([&] { return server.requestCount == 1; }));
  RunFor(60);
  EXPECT_EQ(connection.InternetStatus(), Checking);

  server.status = 200;
  // A change in the kind of network starts a new probe although the first has had no answer.
  connection.forcedNetworkState = NetworkReachability::CarrierData;
  ASSERT_TRUE(Becomes(Internet));
  EXPECT_THAT(announced, ElementsAre(Internet));
}

TEST_F(ConnectionTest, WithoutANetworkNothingIsAskedOrAwaited) {
  connection.forcedNetworkState = NetworkReachability::NotReachable;
  connection.Initialize();
  EXPECT_EQ(connection.InternetStatus(), NoInternet);
  // The callback fails the test if it runs at all: without a network there is no check to wait
  // for.
  Scene().Run(connection.WaitForInternetCheck([](InternetReachability) { ADD_FAILURE(); }));
  RunFor(30);
  EXPECT_TRUE(announced.empty());

  connection.forcedNetworkState = NetworkReachability::LocalArea;
  ASSERT_TRUE(Becomes(Internet));
  connection.forcedNetworkState = NetworkReachability::NotReachable;
  RunFor(5.1f);
  EXPECT_THAT(announced, ElementsAre(Checking, Internet, NoInternet));
  EXPECT_EQ(server.requestCount, 1);
}

/// Answers nothing, and notes what it was asked to send.
struct SpyNetwork : Network {
  NetworkReachability Reachability() const override { return NetworkReachability::LocalArea; }
  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    sent.push_back(request);
    return std::make_shared<HttpCall>();
  }
  std::vector<HttpRequest> sent;
};

TEST_F(ConnectionTest, StartUpWaitsTenSecondsAtMost) {
  // The spy must be in place before Initialize, which sends its first probe without waiting for a
  // tick. The downcast holds because the pointer was made as a SpyNetwork in the same expression.
  auto& network = static_cast<SpyNetwork&>(*(platform.network = std::make_unique<SpyNetwork>()));
  connection.Initialize();
  ASSERT_EQ(network.sent.size(), 1u);
  EXPECT_EQ(network.sent[0].method, "HEAD");
  EXPECT_EQ(network.sent[0].timeoutSeconds, 10);
}

TEST_F(ConnectionTest, WithoutAnAddressNothingLeavesTheMachine) {
  auto& network = static_cast<SpyNetwork&>(*(platform.network = std::make_unique<SpyNetwork>()));
  platform.settings.probeUrl.clear();
  connection.forcedNetworkState.reset();
  connection.Initialize();
  // The 45 seconds give timed probes their chance, and the pause event gives one to the probe it
  // would otherwise start.
  RunFor(45);
  platform.pauseChanged.Emit(false);
  Tick();
  EXPECT_TRUE(network.sent.empty());
  EXPECT_EQ(connection.InternetStatus(), NoInternet);
}

}  // namespace
}  // namespace mv
