// One zone panel of a multiboard: an 8 x 8 part of the board, from its first cell to its last, with
// its move count. -1 in `x1` is a panel not in use.
#pragma once

#include "engine/scene/component.h"

namespace mv::editor {

class LE_Controller;

class LE_ZoneData : public Component {
 public:
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  int moveCount = -1;
  int zoneIndex = 0;
  Ref<LE_Controller> lecRef;

  /// Sets and shows the values; both columns come before both rows.
  void Load(int Qx1, int Qx2, int Qy1, int Qy2, int Qmc);
};

}  // namespace mv::editor
