// Whether the device is on a network, and web requests that never hold up a frame.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mv {

enum class NetworkReachability { NotReachable = 0, CarrierData = 1, LocalArea = 2 };

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string body;
  /// Name and value, such as {"Content-Type", "application/json"}. Never logged.
  std::vector<std::pair<std::string, std::string>> headers;
  int timeoutSeconds = 10;
  /// Given up after this many seconds without a byte, 0 for no such limit: a long download may
  /// take its time, but a server that has gone quiet is not waited for to the end.
  int stallSeconds = 0;
};

struct HttpResponse {
  /// 0 when no answer came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;
  /// The seconds of a Retry-After header, 0 without one.
  int retryAfterSeconds = 0;

  bool IsSuccess() const { return status >= 200 && status <= 299; }
};

/// A request on its way. Wait for it in a routine with `while (!call->IsDone()) co_await
/// NextTick();`: a lambda that holds the call inside an await is destroyed twice by the compiler.
class HttpCall {
 public:
  bool IsDone() const { return done_; }
  /// Only once it is done.
  const HttpResponse& Response() const { return response_; }
  /// Gives the request up. It ends soon after, with an error.
  void Abort() { aborted_ = true; }

  // For the network, on any thread.
  bool IsAborted() const { return aborted_; }
  void Finish(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
  }

 private:
  HttpResponse response_;
  std::atomic<bool> done_ = false;
  std::atomic<bool> aborted_ = false;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual NetworkReachability Reachability() const = 0;
  virtual std::shared_ptr<HttpCall> Send(HttpRequest request) = 0;
};

/// The device's own. It speaks HTTP and HTTPS only.
std::unique_ptr<Network> MakeDeviceNetwork();
/// Never reachable; every request fails.
std::unique_ptr<Network> MakeOfflineNetwork();

}  // namespace mv
