// The grumpy cat's ball of yarn, which bounces from tile to tile and then off the screen.
#pragma once

#include "engine/core/math.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class RopeBall : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// One jump, which hits the tile as a rocket would. Only the first starts at `from`.
  void PlayGrumpyAttack(int tile, Vec2 aim, Vec2 from, bool willJumpToAnother, bool isFirstMove);

 private:
  void ShowBall(Vec2 at);
  void Hit(int tile, Vec2 aim);
  void Leave(Vec2 to);

  Ref<Node> ropeBall_;
};

}  // namespace mv::BasicMatch3
