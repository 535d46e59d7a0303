// The kitty bank: each won level puts gems into a bank that the player may buy, up to its
// capacity. Passing one of its milestones brings the bank's popup up at the menu's next visit.
#pragma once

#include <array>

#include "foundation/level_type.h"
#include "foundation/records/game_event.h"

namespace mv {

struct KittyBankEvent {
  static constexpr MVEventType kType = MVEventType::KittyBank;
  static constexpr int kCapacity = 2000;
  static constexpr std::array kMilestones{1250, 1450, kCapacity};

  /// What one won level puts in: more for the harder levels, the least for a replay level.
  static int GemsForWin(LevelType type, bool isRandomLevel);
  /// Whether going from `before` to `after` gems passes a milestone.
  static bool PassesMilestone(int before, int after);

  /// Its popup waits for the menu's next visit.
  bool canShowKittyBank = false;

  bool IsPopupDue() const { return canShowKittyBank; }
};

}  // namespace mv
