// Sends the moles back in after the player's move.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): the moles do not move.
class MoleController : public LevelPart {
 public:
  using LevelPart::LevelPart;

  void Initialize() {}
  void OnPlayerMoved() {}
  void ApplyChanges() {}
};

}  // namespace mv::BasicMatch3
