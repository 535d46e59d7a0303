// A small blocking HTTP/1.1 client on one kept-alive connection, for the server's benchmark and
// its tests; it reconnects when the connection was closed.
#pragma once

#include <memory>
#include <string>

namespace mv::server {

struct HttpAnswer {
  /// 0 when no answer came: the connection failed or was closed mid-way.
  int status = 0;
  std::string body;
  /// The Retry-After header, if the answer had one.
  std::string retryAfter;
};

class HttpClient {
 public:
  /// `from`, unless empty, is the local address that the connection comes from, such as
  /// 127.0.0.2, so that a test can be a client of an address of its own.
  HttpClient(std::string host, int port, std::string from = "");
  ~HttpClient();
  HttpClient(HttpClient&&) noexcept;
  HttpClient& operator=(HttpClient&&) noexcept;

  /// Sends `body` by POST, with the session ticket unless it is empty. Never throws.
  HttpAnswer Post(const std::string& path, const std::string& body, const std::string& ticket = "");
  /// Sends a request of any method and raw body, for requests that are meant to be wrong.
  HttpAnswer Send(const std::string& method, const std::string& path, const std::string& body,
                  const std::string& ticket = "");

 private:
  struct Connection;
  std::string host_;
  int port_;
  std::string from_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace mv::server
