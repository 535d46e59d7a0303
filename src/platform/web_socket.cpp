/*
 * Runs a WebSocket client whose network work happens on one thread per socket, inside its
 * io_context. That thread resolves, connects and shakes hands in a chain of handlers, then reads
 * in a loop and reports through Emit. Send and Close may come from other threads, so they post
 * their work to that thread instead of touching the stream. The mutex guards only closed_ and the
 * delivery of events. An opener, if set, replaces this socket for ConnectWebSocket.
 */
#include "platform/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <mutex>
#include <thread>

namespace mv {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr std::string_view kScheme = "ws://";

struct Address {
  std::string host, port, path;
};

std::optional<Address> ParseUrl(std::string_view url) {
  if (!url.starts_with(kScheme)) return std::nullopt;
  url.remove_prefix(kScheme.size());
  const std::size_t slash = std::min(url.find('/'), url.size());
  const std::string_view authority = url.substr(0, slash);
  const std::size_t colon = authority.rfind(':');
  Address address;
  address.host = std::string(authority.substr(0, colon));
  address.port = colon == authority.npos ? "80" : std::string(authority.substr(colon + 1));
  address.path = slash == url.size() ? "/" : std::string(url.substr(slash));
  if (address.host.empty()) return std::nullopt;
  return address;
}

class DeviceSocket : public WebSocket {
 public:
  DeviceSocket(std::string url, SocketEvents events) : events_(std::move(events)) {
    // Started in the body, when every member is built, since Serve uses them at once.
    thread_ = std::thread([this, url = std::move(url)] { Serve(url); });
  }
  ~DeviceSocket() override { Close(); }

  void Send(std::string text) override {
    asio::post(io_, [this, text = std::move(text)]() mutable {
      // Checked when the posted work runs, not when Send is called. Text that gets its turn before
      // the handshake is done is dropped, not held back.
      if (!open_) return;
      outgoing_.push_back(std::move(text));
      // With more than one queued, a write is already under way and its handler takes up the rest.
      // Beast allows only one async_write at a time.
      if (outgoing_.size() == 1) WriteNext();
    });
  }

  void Close() override {
    {
      const std::lock_guard lock(mutex_);
      if (closed_) return;
      closed_ = true;
    }
    asio::post(io_, [this] {
      // Before the handshake is done there is no close to exchange, so stopping the loop abandons
      // the connection attempt.
      if (!open_) return io_.stop();
      open_ = false;
      ws_.async_close(websocket::close_code::normal, [this](beast::error_code) { io_.stop(); });
    });
    // A close that the other side never answers must not hold the caller.
    asio::post(io_, [this] {
      closeTimer_.expires_after(std::chrono::seconds(1));
      closeTimer_.async_wait([this](beast::error_code) { io_.stop(); });
    });
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Emit(SocketEvent::Kind kind, std::string text) {
    // The handler runs under the lock, so Close waits for an event being delivered, and later ones
    // find closed_ set. A handler must therefore not call Close itself, which would take the same
    // mutex again.
    const std::lock_guard lock(mutex_);
    if (!closed_) events_({kind, std::move(text)});
  }

  void Serve(const std::string& url) {
    const std::optional<Address> address = ParseUrl(url);
    if (!address) {
      Emit(SocketEvent::Kind::Error, "not a ws:// address");
      return;
    }
    resolver_.async_resolve(
        address->host, address->port,
        [this, address = *address](beast::error_code error, tcp::resolver::results_type found) {
          if (error) return Emit(SocketEvent::Kind::Error, error.message());
          beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(10));
          beast::get_lowest_layer(ws_).async_connect(found, [this, address](beast::error_code error,
                                                                            const tcp::endpoint&) {
            if (error) return Emit(SocketEvent::Kind::Error, error.message());
            // The ten seconds were for connecting alone. Left running, they would cut off a
            // healthy connection; from here the WebSocket stream's own timeouts take over.
            beast::get_lowest_layer(ws_).expires_never();
            ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            ws_.async_handshake(address.host + ":" + address.port, address.path,
                                [this](beast::error_code error) {
                                  if (error) return Emit(SocketEvent::Kind::Error, error.message());
                                  open_ = true;
                                  Emit(SocketEvent::Kind::Open, "");
                                  ReadNext();
                                });
          });
        });
    // Returns when no handler is pending, as after a failed connect, or when Close stops the loop.
    // Either way the thread ends and can be joined.
    io_.run();
  }

  void ReadNext() {
    // async_read appends to the buffer, so the previous message must go first.
    buffer_.clear();
    ws_.async_read(buffer_, [this](beast::error_code error, std::size_t) {
      if (error) {
        // Close has already cleared open_, so this failed read is the expected end and not news
        // for the listener.
        if (!open_) return;
        open_ = false;
        const std::string reason =
            error == websocket::error::closed
                ? std::string(ws_.reason().reason.data(), ws_.reason().reason.size())
                : error.message();
        return Emit(SocketEvent::Kind::Close, reason);
      }
      Emit(SocketEvent::Kind::Message, beast::buffers_to_string(buffer_.data()));
      ReadNext();
    });
  }

  void WriteNext() {
    ws_.text(true);
    // The buffer only points into the front string, which has to stay until the handler pops it.
    // Adding to the back of a deque does not move it.
    ws_.async_write(asio::buffer(outgoing_.front()), [this](beast::error_code error, std::size_t) {
      outgoing_.pop_front();
      if (!error && !outgoing_.empty()) WriteNext();
    });
  }

  SocketEvents events_;
  std::mutex mutex_;
  bool closed_ = false;
  // Touched on the socket's thread only.
  bool open_ = false;
  std::deque<std::string> outgoing_;
  asio::io_context io_;
  tcp::resolver resolver_{io_};
  websocket::stream<beast::tcp_stream> ws_{io_};
  beast::flat_buffer buffer_;
  asio::steady_timer closeTimer_{io_};
  std::thread thread_;
};

SocketOpener& Opener() {
  static SocketOpener opener;
  return opener;
}

}  // namespace

std::unique_ptr<WebSocket> ConnectWebSocket(const std::string& url, SocketEvents events) {
  // An empty opener tests as false, which is how setting one brings the device's socket back.
  if (Opener()) return Opener()(url, std::move(events));
  return ConnectDeviceWebSocket(url, std::move(events));
}

std::unique_ptr<WebSocket> ConnectDeviceWebSocket(const std::string& url, SocketEvents events) {
  return std::make_unique<DeviceSocket>(url, std::move(events));
}

void SetSocketOpener(SocketOpener opener) { Opener() = std::move(opener); }

}  // namespace mv
