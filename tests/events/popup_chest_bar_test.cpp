// The chest bar that the fest's and the treasure's popups share.

#include "events/popup_chest_bar.h"

#include <gtest/gtest.h>

#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

// Checks the chest bar in two parts: first the static mapping from progress and cap to a fill,
// which needs no scene, then a bar built on a canvas and filled again and again by Init. The
// fixture wires the images, the label and the picture names by hand, since Init works on what
// those fields refer to.
TEST(VictoryFeastPopupChestBar, NoOpenBarLooksEmptyOrWon) {
  // A started bar is kept between 0.1 and 0.93: 1/50 would be 0.02 but gives 0.1, 47/50 would be
  // 0.94 but gives 0.93, and 12/50 passes unchanged as 0.24. No progress stays at 0, reaching or
  // passing the cap gives 1, and a cap of 0 gives 0 instead of a division.
  const struct {
    int progress, cap;
    float fill;
  } cases[] = {{0, 50, 0},  {1, 50, 0.1f},    {5, 50, 0.1f},     {12, 50, 0.24f}, {47, 50, 0.93f},
               {50, 50, 1}, {120, 300, 0.4f}, {248, 250, 0.93f}, {60, 50, 1},     {3, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(VictoryFeastPopupChestBar::FillOf(c.progress, c.cap), c.fill)
        << c.progress << "/" << c.cap;
  }
}

class ChestBarShown : public GameTest {
 protected:
  VictoryFeastPopupChestBar& Build() {
    Node& row = AddCanvas(Scene(), "Canvas").GetNode().AddChild("Bar");
    auto& bar = row.Add<VictoryFeastPopupChestBar>();
    bar.fishes = {"events/fish_1", "events/fish_2", "events/fish_3"};
    bar.chests = {"events/treasure_1", "events/treasure_2", "events/treasure_3"};
    bar.imgFish = AddImage(row, "Item", "events/fish_1", {});
    bar.imgChest = AddImage(row, "Chest", "events/treasure_1", {});
    bar.barFillGreen = AddImage(row, "Green", "events/fest/bar_green", {});
    bar.barFillBlue = AddImage(row, "Blue", "events/fest/bar_blue", {});
    // Init is expected to point this at the blue image for a won bar and back at the green one for
    // an open bar.
    bar.barFill = bar.barFillGreen;
    bar.textBar = AddLabel(row, "Count", "", {}, 40, {});
    return bar;
  }
};

// A won bar is full and blue with a check mark for its chest; an open one counts in green towards
// its own chest. The same bar turns either way, as a popup shown again is filled anew.
TEST_F(ChestBarShown, AWonBarIsFullAndBlueWithACheckAndAnOpenOneCountsTowardsItsChest) {
  VictoryFeastPopupChestBar& bar = Build();
  const struct {
    bool completed;
    int level, progress, cap;
    const char* count;
    float fill;
    const char* item;
    const char* chest;
  } cases[] = {
      {true, 1, 150, 150, "", 1, "events/fish_2", "ui/check"},
      {false, 1, 12, 150, "12/150", 0.1f, "events/fish_2", "events/treasure_2"},
      {false, 2, 0, 300, "0/300", 0, "events/fish_3", "events/treasure_3"},
      {true, 0, 50, 50, "", 1, "events/fish_1", "ui/check"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bar " << c.level << (c.completed ? " won" : " open"));
    // The level counts from 0, so level 1 picks the second fish and chest. 12/150 would be 0.08
    // and is raised to 0.1.
    bar.Init(c.completed, c.level, c.progress, c.cap);
    EXPECT_EQ(bar.IsCompleted(), c.completed);
    EXPECT_EQ(bar.barFillBlue->GetNode().IsActiveSelf(), c.completed);
    EXPECT_EQ(bar.barFillGreen->GetNode().IsActiveSelf(), !c.completed);
    EXPECT_EQ(bar.barFill.Get(), (c.completed ? bar.barFillBlue : bar.barFillGreen).Get());
    EXPECT_FLOAT_EQ(bar.barFill->fillAmount, c.fill);
    EXPECT_EQ(bar.textBar->GetText(), c.count);
    EXPECT_EQ(bar.imgFish->picture->name, c.item);
    EXPECT_EQ(bar.imgChest->picture->name, c.chest);
  }
}

}  // namespace
}  // namespace mv
