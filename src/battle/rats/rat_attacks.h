// What the rats do to the board.
#pragma once

#include <vector>

#include "board/records/board_types.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class RatPrefab;
struct RatData;

// TODO(battle): the rats find no target, and throw nothing.
class RatAttacks : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Whether a living rat that changes the board has a tile to aim at.
  bool HasAvaliableTileForRatAttack() const { return false; }
  /// `direction` is negative for a rat that faces right.
  void StartRatAttackAnimationForBoard(RatType, const std::vector<int>& /*attackTiles*/,
                                       Vec2 /*ratPos*/, float /*direction*/, int /*zone*/) {}
  /// Counts it for the quests and the events.
  void HandleRatDead(RatPrefab& rat, const RatData& data);
};

}  // namespace mv::BasicMatch3
