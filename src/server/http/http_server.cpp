#include "server/http/http_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "server/api/errors.h"
#include "server/api/routes.h"

namespace mv::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr auto kDrainTimeout = std::chrono::seconds(2);
constexpr std::uint32_t kMostHeaderBytes = 16 * 1024;

/// The reply to a request that never reached a route: too large, or not HTTP.
HttpReply Refusal(api::ErrorCode code, std::string_view message) {
  const api::ErrorKind& kind = api::KindOf(code);
  HttpReply reply;
  reply.status = kind.httpStatus;
  reply.body =
      "{\"code\":\"" + std::string(kind.name) + "\",\"message\":\"" + std::string(message) + "\"}";
  return reply;
}

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const HttpServer::Handler& handler)
      : stream_(std::move(socket)), handler_(handler) {}

  void Start() { ReadNext(); }

 private:
  void ReadNext() {
    parser_.emplace();
    parser_->body_limit(api::kMostRequestBytes);
    parser_->header_limit(kMostHeaderBytes);
    stream_.expires_after(kIdleTimeout);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
  }

  void OnRead(beast::error_code error) {
    if (error == http::error::body_limit || error == http::error::header_limit) {
      const std::string message =
          "a request may hold at most " + std::to_string(api::kMostRequestBytes) + " bytes";
      Send(Refusal(api::ErrorCode::kRequestTooLarge, message), false);
      return;
    }
    if (error == http::error::end_of_stream || error == beast::error::timeout ||
        error == asio::error::operation_aborted || error == asio::error::connection_reset ||
        error == asio::error::eof) {
      return Close();
    }
    if (error)
      return Send(Refusal(api::ErrorCode::kMalformedRequest, "not an HTTP request"), false);

    http::request<http::string_body> message = parser_->release();
    HttpRequest request;
    request.method = std::string(message.method_string());
    request.path = std::string(message.target());
    request.body = std::move(message.body());
    const auto authorization = message.find(http::field::authorization);
    if (authorization != message.end()) {
      const std::string_view value(authorization->value().data(), authorization->value().size());
      if (value.starts_with(api::kSessionScheme)) {
        request.ticket = std::string(value.substr(api::kSessionScheme.size()));
      }
    }
    Send(handler_(request), message.keep_alive());
  }

  void Send(const HttpReply& reply, bool keepAlive) {
    if (reply.file) return SendFile(reply, keepAlive);
    auto response = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(reply.status), 11);
    response->keep_alive(keepAlive);
    if (!reply.body.empty()) response->set(http::field::content_type, reply.contentType);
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
          if (error || !keepAlive) return self->Close();
          self->ReadNext();
        });
  }

  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  /// Reads what the client still sends after a refusal, so that closing the connection does not
  /// reset it before the client has read the reply.
  void Drain() {
    stream_.expires_after(kDrainTimeout);
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(64 * 1024),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (!error) self->Drain();
                            });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  const HttpServer::Handler& handler_;
};

}  // namespace

struct HttpServer::State {
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::signal_set signals{io};
  Handler handler;

  void Accept() {
    acceptor.async_accept(asio::make_strand(io),
                          [this](beast::error_code error, tcp::socket socket) {
                            if (error == asio::error::operation_aborted) return;
                            if (!error) {
                              socket.set_option(tcp::no_delay(true), error);
                              std::make_shared<Connection>(std::move(socket), handler)->Start();
                            }
                            Accept();
                          });
  }
};

HttpServer::HttpServer(const std::string& host, std::uint16_t port, Handler handler)
    : state_(std::make_unique<State>()) {
  state_->handler = std::move(handler);
  const tcp::endpoint endpoint(asio::ip::make_address(host), port);
  state_->acceptor.open(endpoint.protocol());
  state_->acceptor.set_option(asio::socket_base::reuse_address(true));
  state_->acceptor.bind(endpoint);
  state_->acceptor.listen(asio::socket_base::max_listen_connections);
}

HttpServer::~HttpServer() = default;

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
