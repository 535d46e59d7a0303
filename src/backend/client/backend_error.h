// Why a call to the game server failed.
#pragma once

#include <string>

namespace mv {

/// The server's error code and message, or, with `httpStatus` 0, that no answer came.
struct BackendError {
  int httpStatus = 0;
  std::string code;
  std::string message;

  bool IsAnswered() const { return httpStatus != 0; }
  /// For the log: never holds a ticket or a token.
  std::string Report() const { return code.empty() ? message : code + ": " + message; }
};

}  // namespace mv
