// Lays the snow areas of a level over the board. It sits on the board's node.
#pragma once

#include "board/records/element_data.h"
#include "obstacles/snow/created_snow_data.h"

namespace mv::BasicMatch3 {

class SnowCreator : public Component {
 public:
  /// An area of a higher `index` lies over those before it.
  void CreateSnow(const SnowData& data, int index);

  /// By the number of tiles along the area's shorter side.
  static float GetSignScaleFactor(int lowestEdge);
  static Vec2 GetSignPosition(Vec2 startPos, int width, int height);

  /// In the level's order. An area leaves when its tiles come into play.
  ObstacleViews<CreatedSnowData> createdSnows;
};

}  // namespace mv::BasicMatch3
