#include "foundation/screens/page_host.h"

#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr Vec2 kMiddle{540, 960};

class PageHostTest : public UiTest {
 protected:
  PageHostTest() {
    for (const char* name : {"Shop", "Heroes", "Story"}) {
      pages.AddPage(name, [this, name](RectTransform& page) {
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
  EXPECT_EQ(reported, (std::vector{1, 0}));
}

}  // namespace
}  // namespace mv
