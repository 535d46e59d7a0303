/*
 * Checks that rectangles given in screen pixels, counted from the top left, arrive at the right
 * place in the world. `Fill` and `Frame` add to the overlay's rectangles, which the next tick
 * clears, so the tests tick first and then draw.
 */
#include "engine/render/screen_overlay.h"

#include "engine/render/draw_list.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

class ScreenOverlayTest : public EngineTest {
 protected:
  DrawList Build() { return BuildDrawList(engine.world, MainCamera().View(), 1920, atlas); }

  Atlas atlas;
  // The node stands away from the origin, so a rectangle that moved with it would miss the
  // expected bounds.
  ScreenOverlay& overlay = scene.AddChild("Overlay", {3, -2}).Add<ScreenOverlay>();
};

TEST_F(ScreenOverlayTest, ARectangleLandsWhereTheInterfaceCountsItsPixelsAndLastsOneTick) {
  Tick();
  // 100 pixels to a unit, and the camera shows the screen's middle at the world's origin.
  overlay.Fill({{0, 0}, {108, 192}}, Color{1, 0, 0, 0.5f});
  const DrawList list = Build();
  ASSERT_EQ(list.QuadCount(), 1);
  const Rect bounds = list.batches[0].bounds;
  // The screen is 1080 by 1920 pixels, so its left edge is at -540 / 100 = -5.4, and 108 pixels
  // further is -4.32.
  EXPECT_NEAR(bounds.min.x, -5.4f, 1e-4f);
  EXPECT_NEAR(bounds.max.x, -4.32f, 1e-4f);
  EXPECT_NEAR(bounds.max.y, 9.6f, 1e-4f);
  EXPECT_NEAR(bounds.min.y, 7.68f, 1e-4f);

  Tick();
  EXPECT_EQ(Build().QuadCount(), 0);
}

TEST_F(ScreenOverlayTest, AFrameIsFourStripsInsideItsRectangle) {
  Tick();
  overlay.Frame({{100, 200}, {300, 260}}, 2, kWhite);
  const std::vector<Rect> expected{{{100, 200}, {300, 202}},
                                   {{100, 200}, {102, 260}},
                                   {{298, 200}, {300, 260}},
                                   {{100, 258}, {300, 260}}};
  std::vector<Rect> got;
  for (const ScreenOverlay::Filled& filled : overlay.Rectangles()) got.push_back(filled.area);
  EXPECT_EQ(got, expected);
}

TEST_F(ScreenOverlayTest, CornersInEitherOrderGiveTheSameRectangleCountedFromTheTop) {
  // Heights are turned over: 400 becomes 1520 and 100 becomes 1820.
  const Rect expected{{300, 1920 - 400}, {500, 1920 - 100}};
  EXPECT_EQ(ScreenRectBetween({300, 100}, {500, 400}), expected);
  EXPECT_EQ(ScreenRectBetween({500, 100}, {300, 400}), expected);
  EXPECT_EQ(ScreenRectBetween({500, 400}, {300, 100}), expected);
}

}  // namespace
}  // namespace mv
