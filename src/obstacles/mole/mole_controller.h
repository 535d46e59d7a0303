// Sends the moles back in that the player has left alone for a move.
#pragma once

#include <vector>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class MoleController : public LevelPart {
 public:
  using LevelPart::LevelPart;

  void OnPlayerMoved();
  /// At the end of a turn. Only the first call after a move does anything.
  void ApplyChanges();

 private:
  /// Their tiles, as the move was made: the player has had no chance at these.
  std::vector<int> molesUnderSnow_;
  bool hasPlayerMoved_ = false;
};

}  // namespace mv::BasicMatch3
