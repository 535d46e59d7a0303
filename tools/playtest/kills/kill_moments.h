// The moments of the meta game at which the kills land: each a script that sets a player up and
// then does one thing that credits or spends, with `moment` lines along the way that arm the
// kill and say how far it got.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mv::playtest {

struct KillMoment {
  std::string_view name;
  /// From a fresh save to the end of the thing done; `{server}` and `{database}` stand for the
  /// server's address and database.
  std::string_view script;
  /// The friends' life gift on the server is judged too: whether the friend's life still waits,
  /// was taken, and the lives that the server counts, since the device's lives are not judged.
  bool judgesGift = false;
};

std::span<const KillMoment> KillMoments();

/// The script with the server put in, up to its first `moment` line if `setUpOnly`.
std::string ScriptOf(const KillMoment& moment, const std::string& url, const std::string& database,
                     bool setUpOnly);

}  // namespace mv::playtest
