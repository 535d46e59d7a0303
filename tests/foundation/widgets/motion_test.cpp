/*
 * Runs panel animations and simulated swipes on a canvas and checks where the nodes end up. One
 * test interrupts a closing panel. The other sets a vertical list inside sideways pages and sends
 * drags through the same point, each starting from the state the last one left.
 */
#include "engine/ui/page_scroller.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/scrolling.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr Vec2 kMiddle{540, 960};

using Motion = UiTest;

TEST_F(Motion, ReopeningAPanelCancelsItsClosing) {
  Node& panel = AddStretch(canvas, "Panel").GetNode();
  Animations::ScalePanelDown(panel);
  Tick(23);
  Animations::ScalePanelUp(panel, 0, 0.8f);
  // The interrupted closing was close to its end, as 24 ticks are enough to finish one below. Left
  // running, it would switch the panel off during this wait.
  RunFor(0.3f);
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_THAT(panel.LocalScale(), IsAbout(Vec2(0.8f)));
  Animations::ScalePanelDown(panel);
  Tick(24);
  EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(Motion, AListHandsSidewaysDragsToThePagesAroundIt) {
  ScrollView& outer = AddScrollView(canvas, "Pages", Place::Stretch(), ScrollAxes::Horizontal);
  auto& pages = outer.GetNode().Add<PageScroller>();
  ScrollView& list = AddScrollView(AddRect(*outer.content, "First"), "List", Place::Stretch());
  AddRect(*outer.content, "Second");
  list.content->SetHeight(5000);
  // Without inertia the content travels just as far as the finger: 300 first, then 300 + 200 =
  // 500.
  list.inertia = false;
  list.GetNode().Add<MVNestedScrollRect>(outer);
  Node& pinned = AddRect(*list.content, "Pinned").GetNode();
  Tick();
  pinned.Add<SolidImage>();
  const Vec2 pinnedAt = pinned.Position();

  Swipe(kMiddle, kMiddle + Vec2(-300, 300), 5);
  EXPECT_EQ(pages.CurrentPage(), 0);
  EXPECT_NEAR(list.content->AnchoredPosition().y, 300, 0.01f);
  Tick();
  EXPECT_THAT(pinned.Position(), IsAbout(pinnedAt));

  Swipe(kMiddle, kMiddle + Vec2(30, 0), 1);
  // 300 sideways against 280 along the list goes to the pages; the even 300 to 300 above stayed
  // with the list.
  Swipe(kMiddle, kMiddle + Vec2(-300, 280), 20);
  EXPECT_EQ(pages.CurrentPage(), 1) << "straight after another sideways drag";
  EXPECT_NEAR(list.content->AnchoredPosition().y, 300, 0.01f);
  EXPECT_TRUE(list.IsEnabled());

  // Straight after a sideways flick the list is back, and a drag along it scrolls it.
  Swipe(kMiddle, kMiddle + Vec2(30, 0), 1);
  EXPECT_TRUE(list.IsEnabled());
  Swipe(kMiddle, kMiddle + Vec2(0, 200), 5);
  EXPECT_NEAR(list.content->AnchoredPosition().y, 500, 0.01f);
  EXPECT_EQ(pages.CurrentPage(), 1);
}

}  // namespace
}  // namespace mv
