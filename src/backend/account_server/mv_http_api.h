// The game's client of its own account server: the credentials it signs in with, and the server's
// time stamp of the last sign-in.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/singleton.h"

namespace mv {

// TODO(backend): the form requests (pre-register, device check, register) and their retries; the
// start-up does not sign in here yet, so only what it resets and copies is kept.
class MVHTTPAPI : public Singleton<MVHTTPAPI> {
 public:
  std::string uid, token, userName;
  /// The user id is known.
  bool hasCredentials = false;
  /// The key that the last sign-in handed out.
  std::string sk;
  /// The server's time stamp of the last sign-in.
  std::int64_t timestamp = 0;
  /// Requests are sent.
  bool isActive = true;

  /// How often the request on its way has been tried.
  int tryCount = 0;

  /// Every request may be tried again as often as on a fresh start.
  void ResetTryCounters() { tryCount = 0; }
};

}  // namespace mv
