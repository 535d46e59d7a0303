// The progress in timed events that would be lost if the level ended now.
#pragma once

namespace mv::BasicMatch3 {

class Match3SceneGameEventController;

struct EventsAtStake {
  static EventsAtStake Of(const Match3SceneGameEventController& events);

  bool Any() const {
    return acornStreak > 0 || feastDiff > 0 || hiddenTreasureGems > 0 || rescueMission;
  }

  int acornStreak = 0;
  /// Gained in this level, as are the gems.
  int feastDiff = 0;
  int feastLevel = 0;
  bool isFireworkFest = false;
  int hiddenTreasureGems = 0;
  int hiddenTreasureLevel = 0;
  bool rescueMission = false;
};

}  // namespace mv::BasicMatch3
