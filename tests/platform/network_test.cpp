/*
 * Sends real requests to a server on this machine and changes how it answers between them, to see
 * that answers, refusals and silence can be told apart by status, body and error.
 */
#include "platform/network.h"

#include <gmock/gmock.h>

#include "support/local_http_server.h"

namespace mv {
namespace {

HttpResponse Await(const std::shared_ptr<HttpCall>& call) {
  while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return call->Response();
}

TEST(Network, TellsAnswersFromFailures) {
  LocalHttpServer server;
  const auto network = MakeDeviceNetwork();
  EXPECT_EQ(Await(network->Send({.url = server.Url()})).body, "hello");

  server.status = 503;
  EXPECT_EQ(Await(network->Send({.method = "HEAD", .url = server.Url()})).status, 503);

  server.status = 0;
  const auto unanswered = network->Send({.url = server.Url(), .timeoutSeconds = 1000});
  // With a time-out of 1000 seconds, only the abort can end this call soon.
  unanswered->Abort();
  EXPECT_EQ(Await(unanswered).error, "given up");

  // A server that has gone quiet ends a call at its stall, long before its time-out.
  const auto sent = std::chrono::steady_clock::now();
  const HttpResponse stalled =
      Await(network->Send({.url = server.Url(), .timeoutSeconds = 60, .stallSeconds = 1}));
  EXPECT_FALSE(stalled.IsSuccess());
  EXPECT_FALSE(stalled.error.empty());
  // The bound lies between the stall of 1 second and the time-out of 60, so it shows which of them
  // ended the call.
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(30));

  server.Stop();
  // One address has nobody listening any more; the other names a file that exists, whose text
  // would show up as a body if such addresses were followed.
  for (const std::string& url : {server.Url(), std::string("file:///etc/passwd")}) {
    const HttpResponse failed = Await(network->Send({.url = url}));
    EXPECT_TRUE(!failed.IsSuccess() && failed.body.empty() && !failed.error.empty()) << url;
  }
}

}  // namespace
}  // namespace mv
