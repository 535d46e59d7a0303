/*
 * Drives scroll views and a page scroller with simulated drags, flicks and wheel steps, then lets
 * time run until the content settles. The list tests read the content's anchored height as the
 * scrolled distance, with 0 at the top. The paging tests share one swipe-and-settle check, which
 * compares the shown page with the whole screen.
 */
#include "engine/ui/page_scroller.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr Vec2 kMiddle{540, 960};

class Scrolling : public UiTest {
 protected:
  // The view is 1000 high, so the list can scroll from 0 to 2000.
  Scrolling() { view.content->SetHeight(3000); }
  float Scrolled() const { return view.content->AnchoredPosition().y; }

  ScrollView& view = AddScrollView(canvas, "List", {.size = {800, 1000}});
};

TEST_F(Scrolling, ADragCancelsTheClickButATrembleDoesNot) {
  const int& clicks = Count(AddButton(*view.content, "Row", {}, Place::Stretch()).onClick);
  Swipe(kMiddle, kMiddle + Vec2(0, 10), 2);
  EXPECT_EQ(std::pair(clicks, Scrolled()), std::pair(1, 0.f));

  Press(kMiddle);
  MoveTo(kMiddle + Vec2(90, 300), 5);
  // Holding still before the release lets the speed die away, or the list would coast past 300.
  // The sideways 90 is ignored.
  Tick(40);
  Release();
  RunFor(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(view.content->AnchoredPosition(), IsAbout(Vec2(0, 300)));
}

TEST_F(Scrolling, AFlickCoastsUntilItIsTouched) {
  Swipe(kMiddle, kMiddle + Vec2(0, 200), 5);
  Tick(10);
  EXPECT_GT(Scrolled(), 400);
  const float caught = Scrolled();
  Tap(kMiddle);
  RunFor(1);
  EXPECT_EQ(Scrolled(), caught);
}

TEST_F(Scrolling, TheEndsGiveAndSpringBack) {
  Press(kMiddle);
  MoveTo(kMiddle - Vec2(0, 400), 5);
  // A pull of 400 past the top moves the list by less, between 100 and 300.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
  Release();
  RunFor(1);
  EXPECT_EQ(Scrolled(), 0);

  view.velocity.y = 9000;
  RunFor(2);
  EXPECT_EQ(Scrolled(), 2000);
  view.content->SetHeight(1500);
  RunFor(1);
  EXPECT_EQ(Scrolled(), 500) << "the list shrank";
  EXPECT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(Scrolling, TheWheelStopsAtTheEnds) {
  MoveTo(kMiddle);
  // Two steps down scroll 240, and five up would pass the top, but the wheel stops there without
  // springing.
  for (const auto& [steps, expected] : {std::pair(-2, 240), {5, 0}}) {
    engine.input.Push({InputEvent::Kind::Wheel, {0, steps}, {}});
    Tick();
    EXPECT_EQ(Scrolled(), expected);
  }
}

class Paging : public UiTest {
 protected:
  Paging() {
    for (int i = 0; i < 3; ++i) AddRect(*view.content, "Page");
    // The pages are added after the scroller, so a tick is needed to lay them out before a test
    // swipes.
    Tick();
  }
  void ExpectToSettleOn(int page) {
    RunFor(1.5f);
    EXPECT_EQ(pages.CurrentPage(), page);
    const Rect shown = ScreenRect(view.content->GetNode().Child(page));
    EXPECT_THAT(shown.min, IsAbout(Vec2(0)));
    EXPECT_THAT(shown.max, IsAbout(engine.screen.Size()));
  }

  ScrollView& view = AddScrollView(canvas, "Pages", Place::Stretch(), ScrollAxes::Horizontal);
  PageScroller& pages = view.GetNode().Add<PageScroller>(1);
};

TEST_F(Paging, ASwipeTurnsOnePageIfItIsLongOrFast) {
  const struct {
    const char* name;
    Vec2 travel;
    int ticks;
    // Cases run on from one another: each begins on the page where the last one settled, and the
    // first begins on page 1.
    int page;
  } cases[] = {
      {"short and slow", {-120, 0}, 40, 1},  {"short and fast", {-120, 0}, 3, 2},
      {"beyond the end", {-400, 0}, 5, 2},   {"long and slow", {400, 0}, 90, 1},
      {"mostly upwards", {250, 600}, 10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Swipe(kMiddle, kMiddle + c.travel, c.ticks);
    ExpectToSettleOn(c.page);
  }
}

TEST_F(Paging, RequestsWorkWhileSwipingIsOffAndPagesFollowTheScreen) {
  std::vector<int> reported;
  pages.onPageChanged.Add(scene, [&](int page) { reported.push_back(page); });
  view.SetEnabled(false);
  Swipe(kMiddle, kMiddle + Vec2(400, 0), 5);
  pages.GoToPage(7);
  pages.GoToPage(2);
  ExpectToSettleOn(2);
  engine.screen.FitToWindow({1440, 1920});
  ExpectToSettleOn(2);
  // The swipe on the disabled view and the new screen shape report nothing, and the request for
  // page 7 of three adds no entry of its own.
  EXPECT_THAT(reported, testing::ElementsAre(2));
}

}  // namespace
}  // namespace mv
