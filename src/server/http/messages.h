// A request as the routes see it, and the reply they make: the server's HTTP layer reads the one
// and writes the other, and knows nothing of what they mean.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mv::server {

struct HttpRequest {
  std::string method;
  std::string path;
  std::string body;
  /// The session ticket of the `Authorization` header, if it carries one.
  std::string ticket;
  /// The client's IP address, as the connection came from it.
  std::string address;
};

struct HttpReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  /// Sent as the body instead, when set.
  std::optional<std::filesystem::path> file;
  /// The account the request acted for, for the log.
  std::string playerId;
  /// Sent as Retry-After when more than 0.
  int retryAfterSeconds = 0;
};

}  // namespace mv::server
