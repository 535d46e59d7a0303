// Knocks the drops around an explosion away from it, and lets them spring back. It is only for
// show: it locks nothing and leaves the model alone.
#pragma once

#include "board_view/animations/explosion_forces.h"
#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class NeighbourPush : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// `blastedDrops` are pushed too, though they have left their cells already. `reversed` pulls the
  /// drops in and leaves them there, for the push that follows to bring home.
  void MakeExplosion(int tileIndex, ExplosionForces forceData, const DropViews& blastedDrops = {},
                     bool reversed = false, bool willShake = false);

  /// Puts a drop that is being pushed back on its cell at once, so that something else can move it.
  void EndPush(DropView& drop);

 private:
  DropView* FindDropToPush(int tileIndex, const DropViews& blastedDrops) const;
  bool IsLooseColorDrop(const DropView& drop) const;
  bool CanBePushed(const DropView& drop) const;
  void Push(DropView& drop, Vec2 power, bool reversed);
};

}  // namespace mv::BasicMatch3
