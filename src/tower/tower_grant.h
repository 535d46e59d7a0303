// The grant of a claimed tower run: every item its earned slots completed, and what is left in
// their bars as the player's stickers, once.
#pragma once

namespace mv {

class FortuneTowerRewardsController;

/// Reports the run's exit, then grants every slot of `strip` not granted yet: its items in one
/// transaction and its bar's stickers as the player's count, on disk in one commit, and pushes the
/// profile. A slot is granted at most once, however often this is called.
void GrantTowerRun(FortuneTowerRewardsController& strip, int floor, int totalGemSpent);

}  // namespace mv
