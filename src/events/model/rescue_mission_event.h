// The rescue mission: levels won in a row, with checkpoints on the way.
#pragma once

namespace mv {

// TODO(events): starting it, winning in it, and its screens.
class RescueMissionEvent {
 public:
  /// It is running, and has come some way since its last checkpoint.
  static bool HasProgressToLose();
  /// Falls back to the last checkpoint. It must be running.
  static void Lose();
};

}  // namespace mv
