/*
 * Checks how anchors, sizes and parents decide where a rect lands, on screens of several shapes.
 * Tests build small trees under the canvas, change one thing, and compare screen or local
 * positions with sums done by hand.
 */
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Rects = UiTest;

TEST_F(Rects, AnchorsFollowTheScreenThroughEveryLevel) {
  auto& bar = AddRect(canvas, "Bar", {Anchor::TopEdge, {0, 0}, {-80, 200}, {0.5f, 1}});
  auto& gear = AddRect(bar, "Gear", {Anchor::Right, {-60, 0}, {100, 100}});
  auto& body = AddStretch(canvas, "Body", {.left = 10, .right = 30, .top = 200});

  for (const Vec2& screen : {Vec2(1080, 2520), Vec2(1440, 1920), Vec2(1080, 1920)}) {
    engine.screen.FitToWindow(screen / 2.f);
    Tick();
    // The bar is 80 narrower than the screen, so its right edge is 40 in, and the gear sits 60
    // further left. The bar is 200 high, which puts its middle 100 below the top.
    EXPECT_THAT(ScreenRect(gear).Center(), IsAbout(screen - Vec2(100, 100)));
    EXPECT_THAT(ScreenRect(body).min, IsAbout(Vec2(10, 0)));
    EXPECT_THAT(ScreenRect(body).max, IsAbout(screen - Vec2(30, 200)));
  }
}

TEST_F(Rects, TheCanvasStaysOverTheCamerasView) {
  auto& corner = AddRect(canvas, "Corner", {Anchor::TopRight});
  MainCamera().GetNode().SetLocalPosition({3, -2});
  MainCamera().SetOrthographicSize(16);
  RefitCanvases();
  // Half the view is 16 high and, at 9 to 16, 9 wide. Added to the camera's (3, -2) that gives
  // (12, 14).
  EXPECT_THAT(corner.GetNode().Position(), IsAbout(Vec2(12, 14)));
}

TEST_F(Rects, MovingTheNodeMovesTheAnchoredPosition) {
  auto& panel = AddRect(canvas, "Panel", {.size = {400, 400}});
  auto& badge = AddRect(panel, "Badge", {Anchor::Top});
  badge.GetNode().SetLocalPosition({0, 150});
  panel.SetHeight(600);
  // The top anchor moves from 200 to 300 as the panel grows, so the same -50 now means a local
  // 250.
  EXPECT_THAT(badge.AnchoredPosition(), IsAbout(Vec2(0, -50)));
  EXPECT_THAT(badge.GetNode().LocalPosition(), IsAbout(Vec2(0, 250)));
}

TEST_F(Rects, ANewParentKeepsThePlaceOrTheAnchoring) {
  auto& small = AddRect(canvas, "Small", {.position = {100, 0}, .size = {200, 200}});
  auto& large = AddRect(canvas, "Large", {.size = {600, 600}});
  auto& fill = AddStretch(small, "Fill");

  fill.GetNode().SetParent(large.GetNode(), Keep::WorldPose);
  EXPECT_THAT(ScreenRect(fill).min, IsAbout(ScreenRect(small).min));
  EXPECT_THAT(fill.Size(), IsAbout(Vec2(200, 200)));

  auto& other = AddStretch(small, "Other");
  auto& corner = AddRect(other, "Corner", {Anchor::TopRight});
  // The anchoring is kept here instead of the place, so the rect stretches over its new parent and
  // its corner child follows.
  other.GetNode().SetParent(large.GetNode(), Keep::LocalPose);
  EXPECT_THAT(ScreenRect(corner).Center(), IsAbout(ScreenRect(large).max));
}

TEST_F(Rects, ItsTweensEndWithThoseOfItsNode) {
  auto& bar = AddRect(canvas, "Bar", {Anchor::Top, {5, 0}, {100, 100}});
  bar.TweenAnchoredY(scene, -100, 1).Ease(Ease::Linear);
  bar.TweenSizeDelta(scene, {300, 100}, 1).Ease(Ease::Linear);
  Tick(30);
  KillTweensOf(bar.GetNode());
  Tick(30);
  EXPECT_THAT(bar.AnchoredPosition(), IsAbout(Vec2(5, -50)));
  EXPECT_THAT(bar.Size(), IsAbout(Vec2(200, 100)));
}

}  // namespace
}  // namespace mv
