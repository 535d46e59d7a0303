// The grant of a claimed run: every completed item reaches the player at once, before the claim
// screen shows them.

#include "tower/fortunes_tower_controller.h"

namespace mv {

void FortunesTowerContoller::GiveRewards() {
  // TODO(tower): grant the strip's completed items.
}

}  // namespace mv
