// What the rats do to the board. An attack changes the model as it is thrown, and holds the board
// still until the throw has landed.
#pragma once

#include <vector>

#include "battle/rats/rat_targets.h"
#include "battle/rats/rat_throws.h"
#include "board/records/board_types.h"

namespace mv::BasicMatch3 {

class RatPrefab;
struct RatData;

class RatAttacks : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Whether a living rat that changes the board has a tile to aim at.
  bool HasAvaliableTileForRatAttack() const { return targets_.HasAnyTarget(); }
  // For the tutorial. Both are false while the hero attacks.
  bool WillAnyRatAttack() const;
  bool HasAnyRatTakenObstacle() const;

  /// `ratPos` is in the world, and `direction` is negative for a rat that faces right. Does nothing
  /// for a rat that throws nothing, or during a shuffle.
  void StartRatAttackAnimationForBoard(RatType ratType, const std::vector<int>& attackTiles,
                                       Vec2 ratPos, float direction, int zone);
  /// Counts it for the quests and the events.
  void HandleRatDead(RatPrefab& rat, const RatData& data);

 private:
  struct Attack;

  // Each gives the seconds for which the board stands still: 0 if it found no target.
  float Throw(const Attack& attack);
  float ThrowCheese(const Attack& attack);
  float ThrowWater(const Attack& attack);
  float ThrowLeaf(const Attack& attack);
  float ThrowResin(const Attack& attack);
  float ThrowIvy(const Attack& attack);
  float ThrowStone(const Attack& attack);

  void ThrowResinBlob(const Attack& attack, int throwIndex);
  /// Empties the tile. The view that stood there, if any, is the caller's to end.
  Ref<DropView> TakeDrop(int tile);
  Vec2 GetIvyRatTrailStartPosition(int zone) const;

  RatTargets targets_{gsc};
  RatThrows throws_{gsc};
};

}  // namespace mv::BasicMatch3
