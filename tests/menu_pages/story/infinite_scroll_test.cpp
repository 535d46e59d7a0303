// The recycling list: items that leave at the top (or the right) come round at the other end, so
// that the list scrolls on without a gap, and a vertical list still stops at its top.

#include <algorithm>

#include "engine/ui/layout.h"
#include "menu_pages/story/infinite_scroll_for_story_page.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr int kItems = 5;
constexpr float kItemLength = 400;

class RecyclingList : public UiTest {
 protected:
  /// Five items of 400 in a window of 1000.
  ScrollView& Build(ScrollAxes axes) {
    const bool vertical = axes == ScrollAxes::Vertical;
    ScrollView& built = AddScrollView(canvas, "List", {.size = {1000, 1000}}, axes);
    Layout* layout = nullptr;
    if (vertical) {
      layout = &built.content->GetNode().Add<ColumnLayout>();
    } else {
      layout = &built.content->GetNode().Add<RowLayout>();
    }
    layout->fit = vertical ? Fit::Height : Fit::Width;
    for (int i = 0; i < kItems; ++i) {
      AddRect(*built.content, "Item" + std::to_string(i),
              {.size = vertical ? Vec2{1000, kItemLength} : Vec2{kItemLength, 1000}});
    }
    list = built.GetNode().Add<InfiniteScrollForStoryPage>();
    view = built;
    Tick(2);
    return built;
  }

  /// Each item's middle along the list's axis, in the window's space, in order along it.
  std::vector<float> Middles(int axis) const {
    std::vector<float> middles;
    for (const Ref<RectTransform>& item : list->items) {
      middles.push_back(view->GetNode().WorldToLocal(item->GetNode().Position())[axis]);
    }
    std::ranges::sort(middles);
    return middles;
  }

  /// The items stand edge to edge and the window lies within them.
  void ExpectWindowCovered(int axis, const std::string& when) const {
    const std::vector<float> middles = Middles(axis);
    for (std::size_t i = 1; i < middles.size(); ++i) {
      EXPECT_NEAR(middles[i] - middles[i - 1], kItemLength, 0.5f) << when;
    }
    EXPECT_LE(middles.front() - kItemLength / 2, -500) << when;
    EXPECT_GE(middles.back() + kItemLength / 2, 500) << when;
  }

  Ref<ScrollView> view;
  Ref<InfiniteScrollForStoryPage> list;
};

TEST_F(RecyclingList, AVerticalListScrollsOnPastItsEndWithoutAGapAndStopsAtItsTop) {
  ScrollView& built = Build(ScrollAxes::Vertical);
  EXPECT_EQ(list->_itemCount, kItems);

  // Down the list, three times its length: the items that leave at the top come in below.
  for (int flick = 0; flick < 4; ++flick) {
    built.velocity.y = 3000;
    RunFor(3);
    ExpectWindowCovered(1, "flick " + std::to_string(flick));
  }
  EXPECT_GT(built.content->AnchoredPosition().y, 3 * kItems * kItemLength / 2);
  EXPECT_FALSE(built.content->GetNode().Require<ColumnLayout>().IsEnabled())
      << "the layout would put the items back";
  EXPECT_NEAR(list->_recordOffsetY, kItemLength, 0.01f);
  EXPECT_NEAR(list->_disableMarginY, kItemLength * kItems / 2, 0.01f);
}

TEST_F(RecyclingList, AtItsTopAVerticalListGivesAndSpringsBack) {
  ScrollView& built = Build(ScrollAxes::Vertical);
  built.velocity.y = -3000;
  RunFor(3);
  EXPECT_EQ(built.movement, ScrollMovement::Elastic) << "its last item is below the lower margin";
  EXPECT_NEAR(built.content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(RecyclingList, AHorizontalListComesRoundBothWays) {
  ScrollView& built = Build(ScrollAxes::Horizontal);
  for (const float speed : {-3000.f, -3000.f, 3000.f, 3000.f, 3000.f}) {
    built.velocity.x = speed;
    RunFor(3);
    ExpectWindowCovered(0, "after a flick at " + std::to_string(speed));
  }
}

TEST_F(RecyclingList, ShortListsAndListsWithoutAScrollViewAreLeftAlone) {
  ScrollView& built = AddScrollView(canvas, "Short", {.size = {1000, 1000}});
  built.content->GetNode().Add<ColumnLayout>().fit = Fit::Height;
  RectTransform& only = AddRect(*built.content, "Only", {.size = {1000, 400}});
  built.GetNode().Add<InfiniteScrollForStoryPage>();
  Tick(2);
  built.velocity.y = 3000;
  RunFor(3);
  EXPECT_NEAR(built.content->AnchoredPosition().y, 0, 0.5f)
      << "one item has nothing to come round after, and the list springs back";
  EXPECT_EQ(only.GetNode().SiblingIndex(), 0);

  Node& bare = AddRect(canvas, "Bare", {}).GetNode();
  auto& orphan = bare.Add<InfiniteScrollForStoryPage>();
  orphan.InitByUser = true;
  Tick();
  EXPECT_TRUE(errors.Take().empty()) << "set up by hand, it waits to be asked";
  orphan.Init();
  EXPECT_EQ(errors.Take().size(), 1u);
}

}  // namespace
}  // namespace mv
