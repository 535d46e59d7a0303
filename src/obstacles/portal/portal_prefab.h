// One end of a portal, through which drops pass from one tile to another.
#pragma once

#include "board/records/element_data.h"
#include "board_view/obstacle_views.h"

namespace mv::BasicMatch3 {

class PortalPrefab : public ObstacleView {
 public:
  /// Once. The way in lies along the foot of its tile, the way out along the top.
  void SetModel(const PortalData& data, bool isIn);
  /// When a drop passes.
  void PlayAction();

  int inIndex = kNoTile;
  int outIndex = kNoTile;

 private:
  bool isIn_ = false;
};

}  // namespace mv::BasicMatch3
