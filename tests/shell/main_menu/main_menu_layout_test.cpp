// The small parts of the menu's layout.

#include "engine/ui/builders.h"
#include "shell/main_menu/main_menu_safe_area.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using MenuLayout = UiTest;

TEST_F(MenuLayout, TheUnsafeEdgesBarComesOverWhatWasBuiltAfterItWithoutMoving) {
  Node& safeArea = AddStretch(canvas, "SafeArea", {.top = 120}).GetNode();
  MainMenuSafeArea& keeper = MainMenuSafeArea::Build(canvas.GetNode(), safeArea);
  Node& bar = *keeper.safeAreaBlack;
  AddStretch(canvas, "Popups");
  Tick();
  const Rect before = ScreenRect(bar);
  EXPECT_NEAR(before.min.y, ScreenRect(safeArea).max.y, 0.5f) << "it stands on the safe area";
  RunFor(0.15f);
  EXPECT_EQ(bar.Parent(), &safeArea);
  RunFor(0.1f);
  EXPECT_EQ(bar.Parent(), &canvas.GetNode());
  EXPECT_EQ(bar.SiblingIndex(), canvas.GetNode().ChildCount() - 1);
  Tick();
  const Rect after = ScreenRect(bar);
  EXPECT_THAT(after.min, IsAbout(before.min));
  EXPECT_THAT(after.max, IsAbout(before.max));
}

}  // namespace
}  // namespace mv
