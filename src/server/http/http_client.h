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
};

class HttpClient {
 public:
  HttpClient(std::string host, int port);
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
  std::unique_ptr<Connection> connection_;
};

}  // namespace mv::server
