// What the rats do to the board.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class RatPrefab;
struct RatData;

// TODO(battle): the rats find no target, and their deaths count for nothing.
class RatAttacks : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Whether a living rat that changes the board has a tile to aim at.
  bool HasAvaliableTileForRatAttack() const { return false; }
  void HandleRatDead(RatPrefab& /*rat*/, const RatData& /*data*/) {}
};

}  // namespace mv::BasicMatch3
