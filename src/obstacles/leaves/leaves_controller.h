// Spreads the leaves after a turn in which none was cleared.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): the leaves do not spread.
class LeavesController : public LevelPart {
 public:
  using LevelPart::LevelPart;

  void Initialize() {}
  void OnPlayerMoved() {}
  void ApplyChanges() {}

  /// A spread is pending.
  bool hasChanges = false;
  bool canSpreadNextTurn = true;
};

}  // namespace mv::BasicMatch3
