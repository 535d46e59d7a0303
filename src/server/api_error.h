// A request that the server refuses, with the code and message that its reply carries. Thrown
// anywhere while a request is handled; the transaction it was in is rolled back.
#pragma once

#include <stdexcept>
#include <string>

#include "server/api/errors.h"

namespace mv::server {

class ApiError : public std::runtime_error {
 public:
  ApiError(api::ErrorCode code, const std::string& message)
      : std::runtime_error(message), code(code) {}

  api::ErrorCode code;
  /// Sent as Retry-After when more than 0.
  int retryAfterSeconds = 0;
};

}  // namespace mv::server
