/*
 * Judges presses and drags against two remembered things: the world point of the last press that
 * hit a tile, and the time of the last press. A press must be looked up before its drag can be
 * measured.
 */
#include "board/rules/touch_helper.h"

#include <utility>

#include "board/records/board_types.h"
#include "engine/scene/screen.h"

namespace mv::BasicMatch3 {
namespace {

/// In world units.
constexpr float kSwapThreshold = 0.3f;
constexpr float kDoubleClickSeconds = 0.5f;

}  // namespace

bool TouchHelper::HasDoubleClick() {
  const Moment now = Time().game;
  // The time is noted even while input is off. Presses at 0, 0.4 and 0.8 s give two double clicks,
  // since the third pairs with the second.
  const std::optional<Moment> last = std::exchange(lastTimeClicked_, now);
  return isEnabled_ && last && now - *last < ToMoments(kDoubleClickSeconds);
}

int TouchHelper::GetTileViewIndexForTouchPosition(Vec2 screenPoint) {
  touchPoint_ = GetWorldPosition(screenPoint);
  for (int tile = 0; tile < tileCount_; ++tile) {
    if (tileRect_(tile).Contains(touchPoint_)) return tile;
  }
  touchPoint_ = {0, 0};
  return kNoTile;
}

Vec2 TouchHelper::GetSwapDirection(Vec2 screenPoint) const {
  const Vec2 drag = GetWorldPosition(screenPoint) - touchPoint_;
  if (std::abs(drag.x) > kSwapThreshold) return {glm::sign(drag.x), 0};
  if (std::abs(drag.y) > kSwapThreshold) return {0, glm::sign(drag.y)};
  return {0, 0};
}

Vec2 TouchHelper::GetWorldPosition(Vec2 screenPoint) {
  return MainCamera().ScreenToWorld(screenPoint);
}

}  // namespace mv::BasicMatch3
