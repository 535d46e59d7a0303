// Turns pointer positions into the board's terms: the tile under a press, the direction of a drag,
// the second tap of two. It also holds the switch for board input.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace mv::BasicMatch3 {

class TouchHelper {
 public:
  /// Where a tile is in the world. Asked at each press, so the board may move.
  using TileRect = std::function<Rect(int tileIndex)>;

  TouchHelper(int tileCount, TileRect tileRect)
      : tileCount_(tileCount), tileRect_(std::move(tileRect)) {}

  /// Off until play begins.
  bool IsEnabled() const { return isEnabled_; }
  void Enable() { isEnabled_ = isEnabled_ || !alwaysDisabled_; }
  void Disable() { isEnabled_ = false; }
  /// From now on `Enable` does nothing.
  void AlwaysDisable() { alwaysDisabled_ = true; }
  bool IsAlwaysDisabled() const { return alwaysDisabled_; }

  /// Call it once for each press, since it notes the time.
  bool HasDoubleClick();

  /// The tile under a press, or -1. Drags are measured from here.
  int GetTileViewIndexForTouchPosition(Vec2 screenPoint);
  /// One step along an axis, or zero while the drag is too short. Sideways wins a diagonal.
  Vec2 GetSwapDirection(Vec2 screenPoint) const;
  static Vec2 GetWorldPosition(Vec2 screenPoint);

 private:
  int tileCount_;
  TileRect tileRect_;
  Vec2 touchPoint_{0, 0};
  std::optional<Moment> lastTimeClicked_;
  bool isEnabled_ = false;
  bool alwaysDisabled_ = false;
};

}  // namespace mv::BasicMatch3
