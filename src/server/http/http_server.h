// The server's HTTP/1.1 front: keeps connections alive, caps each request's size, and hands each
// request to one handler on a pool of threads. Handlers may block on the database.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/http/messages.h"

namespace mv::server {

class HttpServer {
 public:
  using Handler = std::function<HttpReply(HttpRequest&)>;

  /// Listens at once; port 0 takes a free one.
  HttpServer(const std::string& host, std::uint16_t port, Handler handler);
  ~HttpServer();

  std::uint16_t Port() const;
  /// Serves on `threads` threads until `Stop`, or, with `stopOnSignals`, SIGINT or SIGTERM. A
  /// server inside another program leaves the signals to it.
  void Run(int threads, bool stopOnSignals = true);
  void Stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace mv::server
