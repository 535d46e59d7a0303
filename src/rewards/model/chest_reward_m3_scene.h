// Draws a chest that was won in a level, and holds its rewards for the summary to show.
#pragma once

namespace mv {

// TODO(rewards): nothing is drawn or granted.
class ChestRewardM3Scene {
 public:
  /// Loads the chest table, and forgets the last draw.
  void Init() { drawnChest = 0; }
  void GetChest1Rewards(bool /*giveHearth*/) { drawnChest = 1; }
  void GetChest2Rewards(bool /*giveHearth*/) { drawnChest = 2; }
  void GetChest3Rewards(bool /*giveHearth*/) { drawnChest = 3; }

  /// 1 to 3, or 0 before a draw.
  int drawnChest = 0;
};

}  // namespace mv
