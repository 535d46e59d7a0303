// What ivy and resin have in common: they take the hit that was meant for their drop, which stays.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class DropHolderRules : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

 protected:
  /// Locks the tile, and its drop if it has one, which is stopped in the middle.
  void Pin(int tile, DropView* drop) const;
  /// Also lets rockets and blasts reach a drop that a disco ball had picked.
  void Release(int tile, DropView* drop) const;
};

}  // namespace mv::BasicMatch3
