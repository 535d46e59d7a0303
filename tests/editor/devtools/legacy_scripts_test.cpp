/*
 * Runs small developer scripts for real: the web ones send actual HTTP requests to a local server,
 * which records them and replies with a status that the test picks. The constructor points the
 * scripts' static addresses at that server and clears their static request state. Requests finish
 * outside the tick, so the tests tick in a loop until a call is done and then compare the recorded
 * text, the debug log and the errors. The remaining tests cover the toggle script and the logging
 * of an object's enabling.
 */
#include <thread>

#include "editor/devtools/legacy/dovik_test_login.h"
#include "editor/devtools/legacy/new_behaviour_script.h"
#include "editor/devtools/legacy/row_data.h"
#include "editor/devtools/legacy/test_compression.h"
#include "editor/devtools/legacy/toggle_all.h"
#include "editor/devtools/legacy/web_request_manager.h"
#include "editor/devtools/legacy/who_is_enabling_this.h"
#include "engine/content/json.h"
#include "engine/ui/builders.h"
#include "support/game_fixture.h"
#include "support/local_http_server.h"

namespace mv::devtools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The developers' scripts against a web server of the test's own, on the loopback address.
class DeveloperScripts : public GameTest {
 protected:
  DeveloperScripts() {
    // Swaps in a network that really sends, as the local server has to receive the requests. The
    // static fields set below outlive a test, so a request or parameter left by one would
    // otherwise show up in the next.
    platform.network = MakeDeviceNetwork();
    WebRequestManager::serverUrl = server.Url();
    WebRequestManager::currentRequest.reset();
    WebRequestManager::defaultParameters.clear();
    // Goes in without the last character of the server's address; the request lines expected from
    // this script have a single slash, as in "/player".
    dovikTestLogin::serviceUrl = server.Url().substr(0, server.Url().size() - 1);
  }

  /// Ticks slowly enough for a real request to get through, and then one more.
  static bool TickUntil(const std::function<bool()>& condition) {
    // Gives up after 5000 rounds of 2 ms, so after 10 seconds at the least. The condition is tried
    // before each sleep, and one that already holds costs no wait.
    for (int i = 0; i < 5000 && !condition(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Tick();
    }
    // One tick more, so that whatever reacts to the finished call has run before the test looks at
    // logs and errors. The condition is then read again and must still hold.
    Tick();
    return condition();
  }
  static bool Answered(const std::shared_ptr<HttpCall>& call) {
    // Captured by reference, because the pointer may be null now and be filled in by a later tick,
    // as after a key press.
    return TickUntil([&call] { return call && call->IsDone(); });
  }
  static std::string Body(const std::string& request) {
    // The body starts after the blank line that ends the HTTP headers, 4 characters past its
    // start. The request must contain that line.
    return request.substr(request.find("\r\n\r\n") + 4);
  }

  LocalHttpServer server;
  std::vector<std::string> logged;
  // Declared after the list it writes to, so it is built later and destroyed first and cannot
  // append to a list that is gone. Lines of other levels are dropped.
  LogListener listener{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Debug) logged.emplace_back(line);
  }};
};

TEST_F(DeveloperScripts, TheSamplePostCarriesItsParametersAndBodyAndLogsTheReply) {
  WebRequestManager::defaultParameters = {{"session", "a b"}};
  WebRequestManager::Post();
  ASSERT_TRUE(Answered(WebRequestManager::currentRequest));
  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_THAT(requests[0],
              StartsWith("POST /posts?param1=value%201&param2=value%202&session=a%20b HTTP/1.1"));
  EXPECT_THAT(requests[0], HasSubstr("Content-Type: application/json"));
  EXPECT_EQ(Body(requests[0]), R"({"id":0,"userId":1,"title":"foo","body":"bar"})");
  EXPECT_THAT(logged, testing::Contains("hello")) << "the reply";
  EXPECT_TRUE(WebRequestManager::defaultParameters.empty()) << "a success clears them";
}

TEST_F(DeveloperScripts, ARefusedPostWritesErrorAndKeepsTheDefaultParameters) {
  server.status = 500;
  WebRequestManager::defaultParameters = {{"session", "1"}};
  WebRequestManager::Post(RowData{});
  ASSERT_TRUE(Answered(WebRequestManager::currentRequest));
  EXPECT_THAT(errors.Take(), ElementsAre("Error"));
  // Only a success clears the defaults, so after a refusal the next post still carries them.
  EXPECT_EQ(WebRequestManager::defaultParameters.size(), 1u);
  EXPECT_EQ(server.requestCount, 1) << "nothing is retried";
}

TEST_F(DeveloperScripts, KeyAPostsARecordOfOneDecimalAndKeySATestPlayer) {
  dovikTestLogin& script = Scene().AddChild("Scripts").Add<dovikTestLogin>();
  TheEngine().input.Push({.kind = InputEvent::Kind::KeyDown, .key = "A"});
  // The pushed key is read in a tick, so the request does not exist yet when the wait begins.
  // Waiting for its reply before pressing S also fixes the order of the two recorded requests.
  ASSERT_TRUE(Answered(WebRequestManager::currentRequest));
  TheEngine().input.Push({.kind = InputEvent::Kind::KeyUp, .key = "A"});
  TheEngine().input.Push({.kind = InputEvent::Kind::KeyDown, .key = "S"});
  // This script keeps its player request in a field of its own, not in
  // WebRequestManager::currentRequest.
  ASSERT_TRUE(TickUntil([&] { return script.lastRequest && script.lastRequest->IsDone(); }));

  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_THAT(requests[0], StartsWith("POST / HTTP/1.1"));
  const RowData row = FromJson<RowData>(Body(requests[0]));
  EXPECT_EQ(row.key_double1, "test_double1");
  // Compared exactly, so the number must come through the JSON text without losing precision.
  EXPECT_EQ(row.value_double1, 345.3);
  EXPECT_EQ(row.app_version, platform.appVersion);
  EXPECT_THAT(Body(requests[0]), StartsWith(R"({"value_int1":0,"value_int2":0,)"))
      << "in the record's order";
  EXPECT_THAT(requests[1], StartsWith("POST /player HTTP/1.1"));
  EXPECT_EQ(Body(requests[1]), R"({"id":"dfsdfwqer"})");
  EXPECT_THAT(logged, testing::Contains("success"));
}

TEST_F(DeveloperScripts, TheDemoServiceCountsAnyReplyAsSuccess) {
  server.status = 404;
  dovikTestLogin& script = Scene().AddChild("Scripts").Add<dovikTestLogin>();
  script.Get();
  // No null test here: Get() sets lastRequest at once, unlike the key press, which needs a tick.
  ASSERT_TRUE(TickUntil([&] { return script.lastRequest->IsDone(); }));
  EXPECT_THAT(server.Requests().at(0), StartsWith("GET /player HTTP/1.1"));
  EXPECT_THAT(logged, testing::Contains("success"));
}

TEST_F(DeveloperScripts, ToggleAllSetsTheActiveTogglesUnderItsHolder) {
  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
  Toggle& holder = AddToggle(canvas, "Holder", {}, {});
  Toggle& shown = AddToggle(holder, "Shown", {}, {});
  Toggle& hidden = AddToggle(holder, "Hidden", {}, {});
  // Sits two levels below the holder, so the script has to search the whole subtree and not just
  // direct children. The toggle that drives it is outside that subtree.
  Toggle& deep = AddToggle(shown, "Deep", {}, {});
  Toggle& outside = AddToggle(canvas, "Outside", {}, {});
  hidden.GetNode().SetActive(false);
  ToggleAll& all = outside.GetNode().Add<ToggleAll>();
  all.toggleHolder = holder.GetNode();
  Tick();

  outside.SetOn(true);
  EXPECT_TRUE(holder.IsOn());
  EXPECT_TRUE(shown.IsOn());
  EXPECT_TRUE(deep.IsOn());
  EXPECT_FALSE(hidden.IsOn()) << "only the active ones";
  outside.SetOn(false);
  EXPECT_FALSE(deep.IsOn());
}

TEST_F(DeveloperScripts, TheObjectThatLogsItsEnablingDoesSoEachTime) {
  Node& node = Scene().AddChild("Watched");
  node.Add<WhoIsEnablingThis>();
  node.Add<NewBehaviourScript>();
  node.Add<TestCompression>();
  node.SetActive(false);
  node.SetActive(true);
  Tick();
  // Once for being added to an active node and once for being switched on again. Switching off
  // does not count, and the other two scripts add no such line.
  EXPECT_EQ(std::ranges::count(logged, "enabled"), 2);
}

}  // namespace
}  // namespace mv::devtools
