#include "events/model/kitty_bank_event.h"

#include <algorithm>

namespace mv {

int KittyBankEvent::GemsForWin(LevelType type, bool isRandomLevel) {
  if (isRandomLevel || type == LevelType::Normal) return 50;
  return type == LevelType::Hard ? 100 : 150;
}

bool KittyBankEvent::PassesMilestone(int before, int after) {
  return std::ranges::any_of(
      kMilestones, [&](int milestone) { return before < milestone && after >= milestone; });
}

}  // namespace mv
