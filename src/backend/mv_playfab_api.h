// The client of the game's backend service.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "foundation/time/date_time.h"

namespace mv {

/// Why a backend call failed: the server's error code and message, or, with `httpStatus` 0, that
/// no answer came.
struct BackendError {
  int httpStatus = 0;
  std::string code;
  std::string message;

  bool IsAnswered() const { return httpStatus != 0; }
  /// For the log: never holds a ticket or a token.
  std::string Report() const { return code.empty() ? message : code + ": " + message; }
};

// TODO(backend): logging in, and the requests. Until then the game is always logged out.
class MVPlayfabAPI : public Singleton<MVPlayfabAPI> {
 public:
  bool IsClientLoggedIn() const { return false; }
  /// The timed login of the start-up scene, or of a flush that found no login.
  void StartLogin(bool /*isLoginScene*/) {}
  /// A silent login, unless the client is signed in already.
  void JustLogin(bool /*createAccountBool*/) {}
  /// Runs the latest revision of a function on the server. The outcome is only logged.
  void ExecuteCloudScript(std::string_view /*function*/, std::string_view /*jsonParameters*/) {}
  void AddUserVirtualCurrency(std::string_view /*currency*/, int /*amount*/) {}
  /// Calls back with UTC, if an answer comes while `owner` lives.
  void GetTime(const Referable& /*owner*/, std::function<void(DateTime)> /*onTime*/) {}
  /// A short-lived link to a file of the content storage, by its key. One of the two calls back,
  /// on a later tick, while `owner` lives.
  void GetContentDownloadUrl(const std::string& /*key*/, std::optional<bool> /*throughCdn*/,
                             const Referable& /*owner*/,
                             std::function<void(const std::string& url)> /*onSuccess*/,
                             std::function<void(const BackendError&)> onError) {
    if (onError) onError({.message = "not signed in"});
  }
};

}  // namespace mv
