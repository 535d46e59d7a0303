// The grant of a claimed run: every completed item reaches the player at once, before the claim
// screen shows them.

#include "tower/fortune_tower_counter.h"
#include "tower/fortunes_tower_controller.h"
#include "tower/tower_grant.h"

namespace mv {

void FortunesTowerContoller::GiveRewards() {
  if (!fortuneTowerRewardsController) return;
  GrantTowerRun(*fortuneTowerRewardsController,
                fortuneTowerCounter ? fortuneTowerCounter->floor : 0, totalGemSpent);
}

}  // namespace mv
