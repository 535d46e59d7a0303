// The server's HTTP/1.1 front: keeps connections alive, caps each request's size, the connections
// open at once and the memory their requests hold together, and hands each request to one
// handler on a pool of threads. Handlers may block on the database.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/http/messages.h"

namespace mv::server {

struct HttpLimits {
  /// Connections served at once; more wait to be accepted until one closes. 0 takes half the
  /// descriptors left beside the database's and the log's, as each connection may also hold a
  /// file that it sends.
  int mostConnections = 0;
  /// Bytes that the bodies of the requests and the WebSocket messages being read may hold
  /// together, the messages at most half of them; a request or an upgrade that would pass them is
  /// refused as busy, and a WebSocket whose message would is closed.
  std::size_t mostRequestMemory = 64 * 1024 * 1024;
};

/// One WebSocket connection's side of the server: takes each text message and gives the text to
/// answer with, or nothing. It may keep what the connection has done so far, such as a sign-in,
/// and may block on the database.
using ChannelHandler = std::function<std::optional<std::string>(const std::string& message)>;

class HttpServer {
 public:
  using Handler = std::function<HttpReply(HttpRequest&)>;
  /// The handler of a new connection that asks to become a WebSocket at `path`, or none when the
  /// path takes no WebSocket.
  using ChannelOpener = std::function<ChannelHandler(std::string_view path)>;

  /// Listens at once; port 0 takes a free one.
  HttpServer(const std::string& host, std::uint16_t port, Handler handler,
             const HttpLimits& limits = {}, ChannelOpener opener = {});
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
