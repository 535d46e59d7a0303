// A WebSocket of text messages, "ws://HOST:PORT/PATH", on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mv {

struct SocketEvent {
  enum class Kind { Open, Message, Error, Close };
  Kind kind;
  /// The message, the error or the reason of the close.
  std::string text;
};

/// Called on the socket's own thread. After `Close` returns it is called no more.
using SocketEvents = std::function<void(const SocketEvent&)>;

class WebSocket {
 public:
  virtual ~WebSocket() = default;
  /// Sent in order once the socket is open; dropped when it is not.
  virtual void Send(std::string text) = 0;
  /// Ends the connection and waits for its thread, without an event.
  virtual void Close() = 0;
};

/// Connects at once, in the background: `Open` or `Error` follows, then messages, then `Close`
/// when the other side ends it.
std::unique_ptr<WebSocket> ConnectWebSocket(const std::string& url, SocketEvents events);

/// The device's own socket, whatever opener is set.
std::unique_ptr<WebSocket> ConnectDeviceWebSocket(const std::string& url, SocketEvents events);
using SocketOpener = std::function<std::unique_ptr<WebSocket>(const std::string&, SocketEvents)>;
/// Opens the sockets of `ConnectWebSocket` from now on, as a playtest does that plays with their
/// messages; an empty one gives the device's back. From the main thread.
void SetSocketOpener(SocketOpener opener);

}  // namespace mv
