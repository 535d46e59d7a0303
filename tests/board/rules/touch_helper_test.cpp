/*
 * Turns touches into a tile index, a swap direction and double taps. The helper is built over
 * three tiles, each one unit wide and centred at its index. Looking up the tile also records the
 * press, from which the direction is then measured.
 */
#include "board/rules/touch_helper.h"

#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class TouchHelperTest : public EngineTest {
 protected:
  static Vec2 OnScreen(Vec2 point) { return MainCamera().WorldToScreen(point); }

  TouchHelper touch{3, [](int tile) { return Rect::Around({tile, 0}, {1, 1}); }};
};

TEST_F(TouchHelperTest, ADragIsMeasuredFromThePressAndSidewaysWins) {
  // A tile reaches 0.5 up from its centre, so a touch at 0.6 misses.
  EXPECT_EQ(touch.GetTileViewIndexForTouchPosition(OnScreen({1, 0.6f})), -1);
  EXPECT_EQ(touch.GetTileViewIndexForTouchPosition(OnScreen({2, 0})), 2);
  // A drag counts from about 0.3 of a unit. The first one goes further up than sideways and still
  // means right.
  const std::pair<Vec2, Vec2> cases[] = {{{0.31f, 0.9f}, {1, 0}},
                                         {{-0.31f, 0}, {-1, 0}},
                                         {{0.2f, -0.31f}, {0, -1}},
                                         {{0.29f, 0.29f}, {0, 0}}};
  for (const auto& [drag, direction] : cases) {
    EXPECT_EQ(touch.GetSwapDirection(OnScreen(Vec2{2, 0} + drag)), direction);
  }
}

TEST_F(TouchHelperTest, ADoubleTapNeedsInputOnAndLessThanHalfASecond) {
  touch.Enable();
  EXPECT_FALSE(touch.HasDoubleClick());
  // At 60 ticks a second 29 is just under half a second, and 30 is exactly half and too late.
  Tick(29);
  EXPECT_TRUE(touch.HasDoubleClick());
  Tick(30);
  EXPECT_FALSE(touch.HasDoubleClick());

  touch.Disable();
  // Outlasts the Enable that follows. No time has passed since the last tap, so the clock is not
  // what refuses this one.
  touch.AlwaysDisable();
  touch.Enable();
  EXPECT_FALSE(touch.HasDoubleClick());
}

}  // namespace
}  // namespace mv::BasicMatch3
