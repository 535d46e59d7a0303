// The firework that the Scottish fold, the sphynx or the Van cat throws onto the board.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

class PowerUpThrows : public LevelPart {
 public:
  explicit PowerUpThrows(GameSceneController& controller);

  /// Flies the picture of `newDrop`, which waits unseen on its tile, from `uiRef`. The landing does
  /// away with `oldDrop`, if there is one. Returns the seconds that the caller waits.
  float Play(DropView* oldDrop, DropView& newDrop, const Node& uiRef);

 private:
  void Land(Node& icon, DropView* oldDrop, Ref<DropView> newDrop, int tile);
};

}  // namespace mv::BasicMatch3
