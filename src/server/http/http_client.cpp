/*
 * Sends one request at a time and blocks until its answer has been read. The connection is opened
 * by the first Send and kept for the next, until a failure or the server's answer ends it. Network
 * errors are caught in Send and come back as an answer with status 0. Since calls share the
 * connection and its buffer, they must not overlap.
 */
#include "server/http/http_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "server/api/routes.h"

namespace mv::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// `io` comes first because the stream is built on it and must go before it. The buffer lives as
// long as the stream, as it may hold bytes read beyond one answer.
struct HttpClient::Connection {
  asio::io_context io;
  beast::tcp_stream stream{io};
  beast::flat_buffer buffer;
};

HttpClient::HttpClient(std::string host, int port, std::string from)
    : host_(std::move(host)), port_(port), from_(std::move(from)) {}
// Defaulted here, where Connection is complete, as its `unique_ptr` needs.
HttpClient::~HttpClient() = default;
HttpClient::HttpClient(HttpClient&&) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&&) noexcept = default;

HttpAnswer HttpClient::Post(const std::string& path, const std::string& body,
                            const std::string& ticket) {
  return Send("POST", path, body, ticket);
}

HttpAnswer HttpClient::Send(const std::string& method, const std::string& path,
                            const std::string& body, const std::string& ticket) {
  http::request<http::string_body> request(http::string_to_verb(method), path, 11);
  // Keeps the text of a method that Beast does not know.
  if (request.method() == http::verb::unknown) request.method_string(method);
  request.set(http::field::host, host_);
  request.set(http::field::content_type, "application/json");
  if (!ticket.empty()) {
    request.set(http::field::authorization, std::string(api::kSessionScheme) + ticket);
  }
  request.keep_alive(true);
  request.body() = body;
  // Sets the length from the body, so it follows the body.
  request.prepare_payload();
  // A kept connection may have been closed by the server meanwhile: one fresh try then.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Only a kept connection earns the second try; a failure on a fresh one ends the call.
    const bool fresh = !connection_;
    try {
      if (fresh) {
        connection_ = std::make_unique<Connection>();
        if (!from_.empty()) {
          tcp::socket& socket = connection_->stream.socket();
          // Port 0 lets the system choose the local port; the socket must be open before it can be
          // bound.
          const tcp::endpoint local(asio::ip::make_address(from_), 0);
          socket.open(local.protocol());
          socket.bind(local);
        }
        connection_->stream.connect(
            tcp::endpoint(asio::ip::make_address(host_), static_cast<unsigned short>(port_)));
        connection_->stream.socket().set_option(tcp::no_delay(true));
      }
      connection_->stream.expires_after(std::chrono::seconds(30));
      http::write(connection_->stream, request);
      http::response_parser<http::string_body> parser;
      parser.body_limit(64 * 1024 * 1024);
      // An answer to HEAD may declare a length but carries no body, and the read would wait for
      // it.
      if (request.method() == http::verb::head) parser.skip(true);
      http::read(connection_->stream, connection_->buffer, parser);
      HttpAnswer answer{static_cast<int>(parser.get().result_int()), parser.get().body()};
      if (const auto retry = parser.get().find(http::field::retry_after);
          retry != parser.get().end()) {
        answer.retryAfter = std::string(retry->value());
      }
      // Dropped now, so that the next call does not spend its first try on a closing connection.
      if (!parser.get().keep_alive()) connection_.reset();
      return answer;
    } catch (const std::exception&) {
      connection_.reset();
      if (fresh) return {};
    }
  }
  return {};
}

}  // namespace mv::server
