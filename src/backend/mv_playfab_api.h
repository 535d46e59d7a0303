// The client of the game's backend service.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/singleton.h"
#include "foundation/time/date_time.h"

namespace mv {

// TODO(backend): logging in, and the requests. Until then the game is always logged out.
class MVPlayfabAPI : public Singleton<MVPlayfabAPI> {
 public:
  bool IsClientLoggedIn() const { return false; }
  /// Runs the latest revision of a function on the server. The outcome is only logged.
  void ExecuteCloudScript(std::string_view /*function*/, std::string_view /*jsonParameters*/) {}
  void AddUserVirtualCurrency(std::string_view /*currency*/, int /*amount*/) {}
  /// Calls back with UTC, if an answer comes while `owner` lives.
  void GetTime(const Referable& /*owner*/, std::function<void(DateTime)> /*onTime*/) {}
};

}  // namespace mv
