#include "server/http/http_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/api/errors.h"
#include "server/api/routes.h"

namespace mv::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr auto kDrainTimeout = std::chrono::seconds(2);
/// How long a connection whose request was refused for coming too often waits before its next
/// request is read: a client that sends as fast as it can is answered at this pace, and takes no
/// more of the threads that serve every other player.
constexpr auto kRefusedPause = std::chrono::seconds(1);
/// How long a WebSocket message may take to arrive whole once its first piece has come: the
/// pings keep an idle channel open, but a message begun and never ended would hold its room.
constexpr auto kMessageDeadline = std::chrono::seconds(10);
constexpr std::uint32_t kMostHeaderBytes = 16 * 1024;
/// A connection's buffer holds a whole header and little more: bodies only pass through it.
constexpr std::size_t kMostBufferBytes = kMostHeaderBytes + 1024;
constexpr std::size_t kDrainBytes = 4096;
/// The room that a channel holds for the start of its next message. As a message grows, its room
/// doubles, and each read fills what the room has left.
constexpr std::size_t kFirstChannelPieceBytes = 512;
/// Descriptors left for the database's connections, the log and the listening socket.
constexpr rlim_t kReservedDescriptors = 64;
constexpr int kMostDefaultConnections = 100'000;
constexpr auto kFirstAcceptRetry = std::chrono::milliseconds(50);
constexpr auto kLastAcceptRetry = std::chrono::seconds(1);

int DefaultMostConnections() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return kMostDefaultConnections;
  }
  const rlim_t spare =
      limit.rlim_cur > kReservedDescriptors ? limit.rlim_cur - kReservedDescriptors : 0;
  return static_cast<int>(std::clamp<rlim_t>(spare / 2, 1, kMostDefaultConnections));
}

/// The reply to a request that never reached a route: too large, not HTTP, or no room for it.
HttpReply Refusal(api::ErrorCode code, std::string_view message) {
  const api::ErrorKind& kind = api::KindOf(code);
  HttpReply reply;
  reply.status = kind.httpStatus;
  reply.body =
      "{\"code\":\"" + std::string(kind.name) + "\",\"message\":\"" + std::string(message) + "\"}";
  return reply;
}

/// A warning for a condition that may last or come back: said the first time only, so that it
/// cannot flood the log.
class Notice {
 public:
  template <class... Args>
  void Say(spdlog::format_string_t<Args...> text, Args&&... args) {
    if (!said_.exchange(true)) spdlog::warn(text, std::forward<Args>(args)...);
  }

 private:
  std::atomic<bool> said_ = false;
};

/// The bytes that the bodies of the requests being read hold together, within a most.
class RequestMemory {
 public:
  explicit RequestMemory(std::size_t most) : most_(most) {}

  bool Reserve(std::size_t bytes) {
    std::size_t held = held_.load();
    do {
      if (bytes > most_ - held) return false;
    } while (!held_.compare_exchange_weak(held, held + bytes));
    return true;
  }
  void Release(std::size_t bytes) { held_ -= bytes; }
  std::size_t Most() const { return most_; }

 private:
  const std::size_t most_;
  std::atomic<std::size_t> held_ = 0;
};

class Connection;

/// What the connections share: the handler, the count of open connections that paces the
/// accepting, and the memory that their requests may hold.
class Front {
 public:
  Front(HttpServer::Handler handler, const HttpLimits& limits, HttpServer::ChannelOpener opener)
      : handler(std::move(handler)),
        opener(std::move(opener)),
        memory(limits.mostRequestMemory),
        channelMemory(limits.mostRequestMemory / 2),
        mostConnections_(limits.mostConnections > 0 ? limits.mostConnections
                                                    : DefaultMostConnections()) {}

  void Accept();

  /// A connection has closed: its place may take the next one that waits.
  void Closed() {
    std::lock_guard lock(mutex_);
    --open_;
    if (paused_ && !closing_ && open_ < mostConnections_) {
      paused_ = false;
      asio::post(io, [this] { Accept(); });
    }
  }

  /// No more accepting, as the server goes.
  void Close() {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }

  void SayMemoryFull() {
    memoryFull_.Say(
        "the requests being read hold {} bytes, as much as --request-memory allows; more are "
        "refused as busy (said once)",
        memory.Most());
  }

  /// Takes room for a WebSocket's message from both budgets, or from neither.
  bool ReserveForChannel(std::size_t bytes) {
    if (!channelMemory.Reserve(bytes)) return false;
    if (memory.Reserve(bytes)) return true;
    channelMemory.Release(bytes);
    return false;
  }
  void ReleaseForChannel(std::size_t bytes) {
    memory.Release(bytes);
    channelMemory.Release(bytes);
  }

  const HttpServer::Handler handler;
  const HttpServer::ChannelOpener opener;
  RequestMemory memory;
  /// The share of `memory` that WebSocket messages may hold. A client that answers the pings may
  /// keep a message unfinished for good, where a request must arrive within the idle timeout:
  /// without a share of their own, a few hundred such channels would leave no room for requests.
  RequestMemory channelMemory;

 private:
  /// Counts a connection in, and says whether there is room for another.
  bool Admit() {
    std::lock_guard lock(mutex_);
    if (++open_ < mostConnections_) return true;
    paused_ = true;
    atCap_.Say(
        "{} connections are open, as many as --max-connections allows; more wait until "
        "one closes (said once)",
        open_);
    return false;
  }

  /// Accepting again at once would spin while the cause lasts, such as a want of descriptors.
  void RetryAccept(const beast::error_code& error) {
    cannotAccept_.Say("cannot accept connections: {}; trying again shortly (said once)",
                      error.message());
    retry_.expires_after(acceptRetry_);
    acceptRetry_ = std::min<std::chrono::milliseconds>(acceptRetry_ * 2, kLastAcceptRetry);
    retry_.async_wait([this](beast::error_code waited) {
      if (!waited) Accept();
    });
  }

  const int mostConnections_;
  Notice memoryFull_;
  std::mutex mutex_;
  int open_ = 0;
  bool paused_ = false;
  bool closing_ = false;
  Notice atCap_;
  Notice cannotAccept_;
  std::chrono::milliseconds acceptRetry_ = kFirstAcceptRetry;

 public:
  // Last, so that the connections that the context still holds go before what they use.
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::signal_set signals{io};

 private:
  asio::steady_timer retry_{io};
};

/// A connection that has become a WebSocket: it reads one text message at a time and sends the
/// handler's answer before it reads the next, so answers keep the order of their messages. A
/// message is read a piece at a time, and the room that it may grow to is taken first from what
/// the requests being read may hold together; a channel that finds none is closed, so that its
/// client comes back later.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  /// `holder` keeps the connection that this one grew from, and with it its place among the
  /// connections open at once. `held` is the room already taken for its first piece.
  Channel(tcp::socket socket, ChannelHandler handler, std::shared_ptr<void> holder, Front& front,
          std::size_t held);
  ~Channel();

  void Accept(http::request<http::string_body> upgrade) {
    beast::get_lowest_layer(ws_).expires_never();
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(api::kMostRequestBytes);
    ws_.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
      if (!error) self->ReadNext();
    });
  }

 private:
  void ReadNext();

  void OnPiece(beast::error_code error) {
    if (error) return EndMessage();  // closed, timed out or too large: the connection ends
    if (!ws_.is_message_done()) {
      if (!messageBegun_) BeginMessage();
      return ReadNext();
    }
    EndMessage();
    if (!ws_.got_text()) return NextMessage();
    std::optional<std::string> answer;
    try {
      answer = handler_(beast::buffers_to_string(buffer_.data()));
    } catch (const std::exception& failure) {
      spdlog::error("a WebSocket message failed: {}", failure.what());
    }
    if (!answer) return NextMessage();
    ForgetMessage();
    answer_ = std::move(*answer);
    ws_.text(true);
    ws_.async_write(asio::buffer(answer_),
                    [self = shared_from_this()](beast::error_code error, std::size_t) {
                      if (!error) self->ReadNext();
                    });
  }

  void NextMessage() {
    ForgetMessage();
    ReadNext();
  }

  /// Ends the channel unless the message arrives whole in time.
  void BeginMessage() {
    messageBegun_ = true;
    deadline_.expires_after(kMessageDeadline);
    deadline_.async_wait([self = shared_from_this()](beast::error_code error) {
      if (error || !self->messageBegun_) return;
      beast::get_lowest_layer(self->ws_).close();
    });
  }

  void EndMessage() {
    if (!std::exchange(messageBegun_, false)) return;
    deadline_.cancel();
  }

  void ForgetMessage() {
    buffer_.clear();
    buffer_.shrink_to_fit();
    Hold(0);
  }

  /// The room for the message read so far and its next piece: what the buffer has, or else what
  /// it moves to, twice its size or just large enough.
  std::size_t RoomForNextPiece() const;

  /// Takes or gives back room so that the channel holds `bytes`; false if there is no room.
  bool Hold(std::size_t bytes);

  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_{api::kMostRequestBytes};
  asio::steady_timer deadline_;
  bool messageBegun_ = false;
  ChannelHandler handler_;
  std::shared_ptr<void> holder_;
  Front& front_;
  std::size_t held_;
  std::string answer_;
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, Front& front)
      : stream_(std::move(socket)), buffer_(kMostBufferBytes), front_(front) {}
  ~Connection() {
    front_.memory.Release(reserved_);
    front_.Closed();
  }

  void Start() { ReadNext(); }

 private:
  void ReadNext() {
    parser_.emplace();
    parser_->body_limit(api::kMostRequestBytes);
    parser_->header_limit(kMostHeaderBytes);
    buffer_.shrink_to_fit();  // a connection that waits keeps only what it has read ahead
    stream_.expires_after(kIdleTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->OnHeader(error);
                            });
  }

  /// Before the body is read, its room is taken from what all requests may hold.
  void OnHeader(beast::error_code error) {
    if (error) return OnFailedRead(error);
    const std::size_t body = BodyBytes();
    if (!front_.memory.Reserve(body)) return RefuseAsBusy();
    reserved_ = body;
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
  }

  /// What the body may grow to: its declared length, or the most for one sent in chunks.
  std::size_t BodyBytes() const {
    if (const auto length = parser_->content_length()) return static_cast<std::size_t>(*length);
    return parser_->chunked() ? api::kMostRequestBytes : 0;
  }

  void OnFailedRead(beast::error_code error) {
    if (error == http::error::body_limit || error == http::error::header_limit ||
        error == http::error::buffer_overflow) {
      return Refuse(
          api::ErrorCode::kRequestTooLarge,
          "a request may hold at most " + std::to_string(api::kMostRequestBytes) + " bytes");
    }
    if (error == http::error::end_of_stream || error == beast::error::timeout ||
        error == asio::error::operation_aborted || error == asio::error::connection_reset ||
        error == asio::error::eof) {
      return Close();
    }
    Refuse(api::ErrorCode::kMalformedRequest, "not an HTTP request");
  }

  void OnRead(beast::error_code error) {
    if (error) return OnFailedRead(error);
    HttpReply reply;
    bool keepAlive = false;
    {
      http::request<http::string_body> message = parser_->release();
      if (websocket::is_upgrade(message)) return Upgrade(std::move(message));
      keepAlive = message.keep_alive();
      HttpRequest request;
      request.method = std::string(message.method_string());
      request.path = std::string(message.target());
      request.body = std::move(message.body());
      beast::error_code unknown;
      const tcp::endpoint peer = stream_.socket().remote_endpoint(unknown);
      if (!unknown) request.address = peer.address().to_string();
      const auto authorization = message.find(http::field::authorization);
      if (authorization != message.end()) {
        const std::string_view value(authorization->value().data(), authorization->value().size());
        if (value.starts_with(api::kSessionScheme)) {
          request.ticket = std::string(value.substr(api::kSessionScheme.size()));
        }
      }
      reply = front_.handler(request);
    }
    front_.memory.Release(std::exchange(reserved_, 0));
    pauseAfter_ = reply.status == 429 && reply.retryAfterSeconds > 0;
    Send(reply, keepAlive);
  }

  void Upgrade(http::request<http::string_body> message) {
    front_.memory.Release(std::exchange(reserved_, 0));
    const std::string_view target(message.target().data(), message.target().size());
    ChannelHandler handler =
        front_.opener ? front_.opener(target.substr(0, target.find('?'))) : ChannelHandler{};
    if (!handler)
      return Send(Refusal(api::ErrorCode::kUnknownRoute, "there is no such route"), false);
    if (!front_.ReserveForChannel(kFirstChannelPieceBytes)) return RefuseAsBusy();
    std::make_shared<Channel>(stream_.release_socket(), std::move(handler), shared_from_this(),
                              front_, kFirstChannelPieceBytes)
        ->Accept(std::move(message));
  }

  void RefuseAsBusy() {
    front_.SayMemoryFull();
    Refuse(api::ErrorCode::kServerBusy, "the server is busy: try again shortly");
  }

  /// Answers and ends the connection; what is left of the request is dropped unparsed.
  void Refuse(api::ErrorCode code, const std::string& message) {
    parser_.reset();
    Send(Refusal(code, message), false);
  }

  void Send(const HttpReply& reply, bool keepAlive) {
    if (reply.file) return SendFile(reply, keepAlive);
    auto response = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(reply.status), 11);
    response->keep_alive(keepAlive);
    if (!reply.body.empty()) response->set(http::field::content_type, reply.contentType);
    if (reply.retryAfterSeconds > 0) {
      response->set(http::field::retry_after, std::to_string(reply.retryAfterSeconds));
    }
    response->body() = reply.body;
    response->prepare_payload();
    Write(response, keepAlive);
  }

  void SendFile(const HttpReply& reply, bool keepAlive) {
    http::file_body::value_type body;
    beast::error_code error;
    body.open(reply.file->c_str(), beast::file_mode::scan, error);
    if (error) {
      return Send(Refusal(api::ErrorCode::kContentNotFound, "the file cannot be read"), keepAlive);
    }
    auto response = std::make_shared<http::response<http::file_body>>(
        std::piecewise_construct, std::make_tuple(std::move(body)),
        std::make_tuple(http::status::ok, 11));
    response->set(http::field::content_type, reply.contentType);
    response->keep_alive(keepAlive);
    response->prepare_payload();
    Write(response, keepAlive);
  }

  template <class Response>
  void Write(const std::shared_ptr<Response>& response, bool keepAlive) {
    stream_.expires_after(kIdleTimeout);
    http::async_write(
        stream_, *response,
        [self = shared_from_this(), response, keepAlive](beast::error_code error, std::size_t) {
          if (error) return self->Close();
          if (!keepAlive) {
            self->Close();
            return self->Drain(std::chrono::steady_clock::now() + kDrainTimeout);
          }
          if (std::exchange(self->pauseAfter_, false)) return self->PauseThenReadNext();
          self->ReadNext();
        });
  }

  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  void PauseThenReadNext() {
    pause_.expires_after(kRefusedPause);
    pause_.async_wait([self = shared_from_this()](beast::error_code error) {
      if (!error) self->ReadNext();
    });
  }

  /// Reads and drops what the client still sends after the last reply, until it closes or the
  /// time is up: closing on unread bytes would reset the connection, and with it the reply that
  /// the client has yet to read.
  void Drain(std::chrono::steady_clock::time_point until) {
    stream_.expires_at(until);
    buffer_.clear();
    stream_.async_read_some(
        buffer_.prepare(kDrainBytes),
        [self = shared_from_this(), until](beast::error_code error, std::size_t) {
          if (!error) self->Drain(until);
        });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  Front& front_;
  /// The body's share of the request memory, held until the request is handled.
  std::size_t reserved_ = 0;
  /// Set by a reply that refused the request for coming too often.
  bool pauseAfter_ = false;
  asio::steady_timer pause_{stream_.get_executor()};
};

Channel::Channel(tcp::socket socket, ChannelHandler handler, std::shared_ptr<void> holder,
                 Front& front, std::size_t held)
    : ws_(std::move(socket)),
      deadline_(ws_.get_executor()),
      handler_(std::move(handler)),
      holder_(std::move(holder)),
      front_(front),
      held_(held) {}

Channel::~Channel() { front_.ReleaseForChannel(held_); }

void Channel::ReadNext() {
  if (!Hold(RoomForNextPiece())) {
    front_.SayMemoryFull();
    ForgetMessage();
    ws_.async_close(websocket::close_code::try_again_later,
                    [self = shared_from_this()](beast::error_code) {});
    return;
  }
  ws_.async_read_some(
      buffer_, held_ - buffer_.size(),
      [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnPiece(error); });
}

std::size_t Channel::RoomForNextPiece() const {
  const std::size_t size = buffer_.size();
  if (buffer_.capacity() - size >= kFirstChannelPieceBytes) return buffer_.capacity();
  return std::min(buffer_.max_size(), std::max(2 * size, size + kFirstChannelPieceBytes));
}

bool Channel::Hold(std::size_t bytes) {
  if (bytes > held_) {
    if (!front_.ReserveForChannel(bytes - held_)) return false;
  } else {
    front_.ReleaseForChannel(held_ - bytes);
  }
  held_ = bytes;
  return true;
}

void Front::Accept() {
  acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (error == asio::error::connection_aborted) return Accept();
    if (error) return RetryAccept(error);
    acceptRetry_ = kFirstAcceptRetry;
    socket.set_option(tcp::no_delay(true), error);
    const bool more = Admit();
    std::make_shared<Connection>(std::move(socket), *this)->Start();
    if (more) Accept();
  });
}

}  // namespace

struct HttpServer::State : Front {
  using Front::Front;
};

HttpServer::HttpServer(const std::string& host, std::uint16_t port, Handler handler,
                       const HttpLimits& limits, ChannelOpener opener)
    : state_(std::make_unique<State>(std::move(handler), limits, std::move(opener))) {
  const tcp::endpoint endpoint(asio::ip::make_address(host), port);
  state_->acceptor.open(endpoint.protocol());
  state_->acceptor.set_option(asio::socket_base::reuse_address(true));
  state_->acceptor.bind(endpoint);
  state_->acceptor.listen(asio::socket_base::max_listen_connections);
}

HttpServer::~HttpServer() { state_->Close(); }

std::uint16_t HttpServer::Port() const { return state_->acceptor.local_endpoint().port(); }

void HttpServer::Run(int threads, bool stopOnSignals) {
  if (stopOnSignals) {
    state_->signals.add(SIGINT);
    state_->signals.add(SIGTERM);
    state_->signals.async_wait([this](beast::error_code, int) { Stop(); });
  }
  state_->Accept();
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back([this] { state_->io.run(); });
  state_->io.run();
  for (std::thread& thread : pool) thread.join();
}

void HttpServer::Stop() { state_->io.stop(); }

}  // namespace mv::server
