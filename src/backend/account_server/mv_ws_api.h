// The game's channel of commands to its own account server.
#pragma once

#include "foundation/singleton.h"

namespace mv {

// TODO(backend): the channel itself (sign-in, profile, log upload, social links); nothing opens
// it yet, so it is never connected.
class MVWSAPI : public Singleton<MVWSAPI> {
 public:
  /// Commands are sent.
  bool isActive = true;
  /// A pause of the app closes the channel, and a return opens it again.
  bool canHandleAppPause = false;

  bool IsConnected() const { return false; }
};

}  // namespace mv
