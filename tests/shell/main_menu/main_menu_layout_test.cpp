// The small parts of the menu's layout: the bar over the screen's unsafe edge, the background
// square and the coming-soon notice.

#include "engine/ui/builders.h"
#include "shell/main_menu/legacy/coming_soon.h"
#include "shell/main_menu/legacy/main_menu_bg_resizer.h"
#include "shell/main_menu/main_menu_safe_area.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using MenuLayout = UiTest;

TEST_F(MenuLayout, TheUnsafeEdgesBarComesOverWhatWasBuiltAfterItWithoutMoving) {
  Node& safeArea = AddStretch(canvas, "SafeArea", {.top = 120}).GetNode();
  MainMenuSafeArea& keeper = MainMenuSafeArea::Build(canvas.GetNode(), safeArea);
  Node& bar = *keeper.safeAreaBlack;
  // Built after the bar, so it stands later among the siblings until the bar moves to the end.
  AddStretch(canvas, "Popups");
  Tick();
  const Rect before = ScreenRect(bar);
  EXPECT_NEAR(before.min.y, ScreenRect(safeArea).max.y, 0.5f) << "it stands on the safe area";
  // The two runs bracket the move: after 0.15 s the bar still hangs under the safe area, after
  // 0.25 s in all it is the canvas's last child.
  RunFor(0.15f);
  EXPECT_EQ(bar.Parent(), &safeArea);
  RunFor(0.1f);
  EXPECT_EQ(bar.Parent(), &canvas.GetNode());
  EXPECT_EQ(bar.SiblingIndex(), canvas.GetNode().ChildCount() - 1);
  Tick();
  const Rect after = ScreenRect(bar);
  // A change of parent can shift a rect, so the corners are compared on the screen, before and
  // after.
  EXPECT_THAT(after.min, IsAbout(before.min));
  EXPECT_THAT(after.max, IsAbout(before.max));
}

TEST_F(MenuLayout, TheBackgroundSquareIsAsHighAsItWasLessTheBars) {
  const struct {
    const char* name;
    Place place;
    float side;
  } cases[] = {
      {"placed", {Anchor::TopLeft, {300, -400}, {900, 1800}}, 1800 - 266},
      {"stretched", {Anchor::Stretch, {0, 0}, {-100, 1000}}, 1000 - 266},
  };
  // The side follows the height in the place, not the width: 1800 - 266 = 1534 for a square 900
  // wide, and 1000 - 266 = 734 for the stretched one. Both end up anchored at the centre, wherever
  // they began.
  for (const auto& c : cases) {
    RectTransform& square = AddRect(canvas, c.name, c.place);
    auto& resizer = square.GetNode().Add<MainMenuBGResizer>();
    // Assigned before the tick, by whose end the resizing must be done.
    resizer.rTransform = square;
    Tick();
    EXPECT_THAT(square.GetAnchor().min, IsAbout(Vec2(0.5f))) << c.name;
    EXPECT_THAT(square.GetAnchor().max, IsAbout(Vec2(0.5f))) << c.name;
    EXPECT_THAT(square.Size(), IsAbout(Vec2(c.side))) << c.name;
  }
}

TEST_F(MenuLayout, TheComingSoonNoticePutsItselfAway) {
  Button& notice = AddButton(canvas, "ComingSoon", "", {.size = {600, 300}});
  ComingSoon& soon = notice.GetNode().Add<ComingSoon>();
  // The handler belongs to the same node as the button, so the tap switches off the button that
  // received it.
  notice.onClick.Add(soon, [&soon] { soon.Clicked(); });
  Tick();
  Tap(notice);
  EXPECT_FALSE(notice.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace mv
