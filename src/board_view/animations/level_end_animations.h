// The show after a win, and the tokens of the timed events: `Animations().levelEnd`.
#pragma once

#include <map>

#include "board_view/view_lists.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "play/level_part.h"

namespace mv {
class Node;
}

namespace mv::BasicMatch3 {

class LevelEndAnimations : public LevelPart {
 public:
  explicit LevelEndAnimations(GameSceneController& controller);

  /// One after another, each of `blastedDrops` shrinks back into the pool, and the power-up at the
  /// same place in `newDrops` grows from a scale of 0 under a glow that stays until it goes off.
  /// Holds the input meanwhile, and returns the seconds it all takes.
  float PlayTransformingIntoPowerUps(const DropViews& newDrops, const DropViews& blastedDrops,
                                     const TileViews& tileViews);
  /// The view and its glow go back to the pool. Returns the seconds until the next may go off.
  float PlayLevelSuccessFireworkExplosion(DropView& dropView);
  /// `indexOfStar` numbers the stars of one power-up. Returns the seconds until the star lands.
  float MoveLevelSuccessStar(Vec2 from, Vec2 to, int indexOfStar);

  /// Shows the points just won: for the victory feast if `kind` is 0, else the firework festival.
  void PlayFestAnimation(int streak, int point, Vec2 pos, int kind);
  void PlayHiddenTreasureEvent(int streak, int point, Vec2 pos);

 private:
  /// The glow of each power-up that a leftover move became, by the power-up's node.
  std::map<int, Ref<Node>> movesParticles_;
};

}  // namespace mv::BasicMatch3
