/*
 * Checks how a row of pages is filled, turned and reported. The first fixture fills its pages as
 * they are added, the second leaves each until it is first needed, and both record callbacks in
 * lists whose order is then compared. Glides take time, so the tests let the clock run before
 * asking which page has come to rest.
 */
#include "foundation/screens/page_host.h"

#include <fmt/format.h>

#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr Vec2 kMiddle{540, 960};

class PageHostTest : public UiTest {
 protected:
  PageHostTest() {
    for (const char* name : {"Shop", "Heroes", "Story"}) {
      pages.AddPage(name, [this, name](RectTransform& page) {
        // The vector is a member with its own initialiser, so it exists by the time the
        // constructor body adds pages and this callback runs.
        built.emplace_back(page.GetNode().name);
        AddLabel(page, "Title", name, {}, 60);
      });
    }
    pages.onPageChanged.Add(scene, [this](int page) { reported.push_back(page); });
  }
  /// The page that fills the screen once the pages have come to rest.
  std::string Shown() {
    RunFor(1.5f);
    for (int page = 0; page < pages.PageCount(); ++page) {
      // The resting page is found by its place on the screen: the one whose corner lies within
      // half a pixel of the origin. This checks the real layout and not just the index the host
      // claims.
      if (glm::distance(ScreenRect(pages.Page(page)).min, Vec2(0)) < 0.5f) {
        return pages.Page(page).name;
      }
    }
    return "none";
  }

  PageHost& pages = PageHost::Build(canvas, "Pages");
  std::vector<std::string> built;
  std::vector<int> reported;
};

TEST_F(PageHostTest, PagesAreBuiltInTheirOrderAndPickedByIndex) {
  EXPECT_EQ(built, (std::vector<std::string>{"Shop", "Heroes", "Story"}));
  pages.Show(2);
  EXPECT_EQ(Shown(), "Story");
  pages.Select(0);
  // There is no page 7, so the call changes nothing and reports nothing; the list below holds just
  // 2 and 0.
  pages.Select(7);
  EXPECT_EQ(Shown(), "Shop");
  EXPECT_EQ(pages.Selected(), 0);
  EXPECT_EQ(reported, (std::vector{2, 0}));
}

TEST_F(PageHostTest, ASwipeReportsOnlyAChangeAndNoneWhileItIsOff) {
  Swipe(kMiddle, kMiddle + Vec2(-400, 0), 5);
  EXPECT_EQ(Shown(), "Heroes");
  Swipe(kMiddle, kMiddle + Vec2(-60, 0), 40);
  EXPECT_EQ(Shown(), "Heroes") << "too short to turn the page";
  pages.SetSwipeable(false);
  Swipe(kMiddle, kMiddle + Vec2(-400, 0), 5);
  EXPECT_EQ(Shown(), "Heroes");
  pages.SetSwipeable(true);
  Swipe(kMiddle, kMiddle + Vec2(400, 0), 5);
  EXPECT_EQ(Shown(), "Shop");
  // The short swipe and the one made while swiping was off add nothing, as neither changed the
  // page.
  EXPECT_EQ(reported, (std::vector{1, 0}));
}

// A page built on its first showing: each page hears of its own comings and goings, after it has
// been filled, and a page's contents can be reached before it is shown.
class WaitingPages : public UiTest {
 protected:
  WaitingPages() {
    for (const char* name : {"Shop", "Heroes", "Story"}) {
      const int index = pages.AddPage(
          name,
          [this, name](RectTransform& page) {
            heard.push_back(std::string("built ") + name);
            AddLabel(page, "Title", name, {}, 60);
          },
          PageBuild::OnFirstShow);
      // These signals belong to a single page, while onPageChanged below speaks for the whole row.
      // Both write to one list, so their order can be compared.
      pages.Shown(index).Add(scene,
                             [this, name] { heard.push_back(std::string("shown ") + name); });
      pages.Hidden(index).Add(scene,
                              [this, name] { heard.push_back(std::string("hidden ") + name); });
    }
    pages.onPageChanged.Add(scene, [this](int page) { heard.push_back(fmt::format("{}", page)); });
  }

  PageHost& pages = PageHost::Build(canvas, "Pages");
  std::vector<std::string> heard;
};

TEST_F(WaitingPages, APageIsFilledAsItFirstComesIntoViewAndHearsEachComingAndGoing) {
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(pages.IsBuilt(0));
  pages.Show(2);
  pages.Select(0);
  RunFor(1.5f);
  pages.Select(2);
  RunFor(1.5f);
  // The old page is hidden first, then the new one is filled, shown and reported by number. The
  // very first showing has nothing to hide, and the return to Story does not fill it again. The
  // glide between 2 and 0 crosses page 1 without building it.
  EXPECT_EQ(heard, (std::vector<std::string>{"built Story", "shown Story", "2", "hidden Story",
                                             "built Shop", "shown Shop", "0", "hidden Shop",
                                             "shown Story", "2"}));
  EXPECT_FALSE(pages.IsBuilt(1)) << "never shown";
  EXPECT_EQ(pages.Page(1).ChildCount(), 0);
}

TEST_F(WaitingPages, ItsContentsCanBeReachedBeforeItIsShownAndAreFilledOnce) {
  // Asking for the contents fills the page on the spot, and the later showing must not add a
  // second title.
  EXPECT_EQ(pages.Built(1).Child(0).name, "Title");
  pages.Select(1);
  RunFor(1.5f);
  EXPECT_EQ(std::ranges::count(heard, std::string("built Heroes")), 1);
  EXPECT_EQ(pages.Page(1).ChildCount(), 1);
  // Out of range is an error here, unlike in Select, since these calls have to return a reference
  // to something.
  EXPECT_THROW(pages.Built(3), std::out_of_range);
  EXPECT_THROW(pages.Shown(-1), std::out_of_range);
}

TEST_F(WaitingPages, ARushGlidesFasterAndTheUsualSpeedComesBack) {
  const float usual = pages.scroller->transitionSpeed;
  // Glides to page 2 at speed 50 for 1 second. Half a second in, the page is already selected; at
  // 1.1 seconds the earlier speed must be back.
  pages.Rush(2, 50, 1);
  EXPECT_EQ(pages.scroller->transitionSpeed, 50);
  RunFor(0.5f);
  EXPECT_EQ(pages.Selected(), 2);
  RunFor(0.6f);
  EXPECT_EQ(pages.scroller->transitionSpeed, usual);
}

}  // namespace
}  // namespace mv
