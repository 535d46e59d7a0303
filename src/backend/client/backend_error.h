// Why a call to the game server failed.
#pragma once

#include <string>

namespace mv {

/// The server's error code and message, or, with `httpStatus` 0, that no answer came.
struct BackendError {
  int httpStatus = 0;
  std::string code;
  std::string message;

  /// The code the screens know an outside identity by that another account holds already.
  static constexpr int kLinkedToOtherAccount = 1012;

  bool IsAnswered() const { return httpStatus != 0; }
  /// The screens' number for the server's code, 0 for one they do not tell apart.
  int Number() const { return code == "LinkedToOtherAccount" ? kLinkedToOtherAccount : 0; }
  /// For the log: never holds a ticket or a token.
  std::string Report() const { return code.empty() ? message : code + ": " + message; }
};

}  // namespace mv
