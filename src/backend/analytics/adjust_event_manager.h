// What the attribution service is told: that a new player has stayed until level 10.
#pragma once

#include <string_view>

#include "foundation/singleton.h"

namespace mv {

class AdjustEventManager : public Singleton<AdjustEventManager> {
 public:
  /// Whole hours from the start of 1970 to the first start, in local time.
  static constexpr std::string_view kUserInstalledAtKey = "userInstallDeltaHoursFrom1970";

  /// The cheat menu's toggle.
  bool canSendAdjustEventsWithCheat = false;

  /// Decides anew whether events are sent, by the developer-mode flag as it stands: the start-up's
  /// Play step, the cheat menu's switching developer mode on (before the flag moves) and its
  /// toggle call it.
  void CheckAdjustEventsBool();
  /// The cheat menu's toggle moved: whether events go out while developer mode is on.
  void AllowWhileCheatsOn(bool allowed) {
    canSendAdjustEventsWithCheat = allowed;
    CheckAdjustEventsBool();
  }
  /// `level` is the one just won.
  void SendLevelCompleteEvent(int level) const;
  /// Notes the time of the first start.
  static void CheckUserInstallTime();

 private:
  bool canSendAdjustEvents_ = true;
};

}  // namespace mv
