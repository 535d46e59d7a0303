// One end of a portal, through which drops pass from one tile to another.
#pragma once

#include "board/records/element_data.h"
#include "board_view/obstacle_views.h"

namespace mv::BasicMatch3 {

// TODO(obstacles): the portal's look and its two clips.
class PortalPrefab : public ObstacleView {
 public:
  void SetModel(const PortalData& data, bool /*isIn*/) {
    inIndex = data.inIndex;
    outIndex = data.outIndex;
  }
  /// When a drop passes.
  void PlayAction() {}

  int inIndex = kNoTile;
  int outIndex = kNoTile;
};

}  // namespace mv::BasicMatch3
