// The boosters that the player chose before the level.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

// TODO(play): none is spent or thrown.
class PreGameBoosters : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Reads and spends the choices, and sets up the level's timed events.
  void HandlePreGameBoosters() {}
  /// Something is left to throw, and the moves that the level holds it back for have been made.
  bool IsThrowDue() const { return false; }
  void ThrowPreGameBoosters() {}
};

}  // namespace mv::BasicMatch3
