// A basket of oranges on the board.
#pragma once

#include "board_view/obstacle_views.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): it has no looks.
class OrangeBasket : public ObstacleView {
 public:
  /// Hits left.
  int level = 0;
  int orangeCount = 0;
};

}  // namespace mv::BasicMatch3
