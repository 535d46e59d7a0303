/*
 * Checks how panels, popups and filler strips follow the screen's insets. Each test changes the
 * shared screen first and lets a tick pass before it reads the sizes that depend on it, and one
 * covers a fitter placed on a node it cannot fit.
 */
#include "foundation/widgets/safe_area.h"

#include "foundation/widgets/kit.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using SafeArea = UiTest;

TEST_F(SafeArea, APopupAsLargeAsAPhoneFitsEveryScreen) {
  const struct {
    Vec2 window;
    float notch;
    float standard, bank, tall;
  } cases[] = {
      {{1080, 2520}, 0, 1, 1, 1.1966f},
      {{1080, 2400}, 90, 1, 1, 1.1298f},
      {{1080, 1920}, 0, 1, 1, 1},
      {{1080, 1920}, 120, 0.9303f, 0.9195f, 0.9303f},
      {{1536, 2048}, 0, 0.7246f, 0.6880f, 0.7246f},
  };
  // One panel and popup serve all the cases, so they must also adapt when the window changes under
  // them.
  RectTransform& panel = AddSafeArea(canvas.GetNode());
  Node& popup = AddPopupFrame(panel, "Popup", kReferenceScreen, {}).root;
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} x {} less {}", c.window.x, c.window.y, c.notch));
    engine.screen.FitToWindow(c.window);
    engine.screen.topInset = c.notch;
    Tick();
    const Rect safe = engine.screen.SafeArea();
    EXPECT_THAT(ScreenRect(panel).max, IsAbout(safe.max));
    EXPECT_NEAR(ScreenFit(), c.standard, 1e-3f);
    EXPECT_NEAR(ScreenFit(ScreenFitForm::Bank), c.bank, 1e-3f);
    EXPECT_NEAR(ScreenFit(ScreenFitForm::TallScreen), c.tall, 1e-3f);

    popup.SetLocalScale(ScreenFitScale());
    const Vec2 share = ScreenRect(popup).Size() / safe.Size();
    // The tighter axis may fill between 0.959 and 1.001 of the safe area: more would spill over
    // the edge, less would waste room.
    EXPECT_NEAR(std::max(share.x, share.y), 0.98f, 0.021f) << "inside, and not needlessly small";
  }
}

TEST_F(SafeArea, AnAxisMayOptOutAndFillersCoverTheInsets) {
  engine.screen.topInset = 100;
  engine.screen.bottomInset = 40;
  // With y opted out, the insets of 100 and 40 take nothing off the height.
  EXPECT_THAT(AddSafeArea(canvas.GetNode(), {.y = false}).Size(), IsAbout(kReferenceScreen));

  RectTransform& holder = AddStretch(canvas, "Fillers");
  auto& fillers = holder.GetNode().Add<SafeAreaPrefab>();
  fillers.topArea = AddRect(holder, "Top", {Anchor::TopEdge});
  fillers.bottomArea = AddRect(holder, "Bottom", {Anchor::BottomEdge});
  Tick();
  EXPECT_THAT(fillers.topArea->Size(), IsAbout(Vec2(1080, 100)));
  EXPECT_THAT(fillers.bottomArea->Size(), IsAbout(Vec2(1080, 40)));
}

// The fitter reports the node by name and destroys it, after which the reference reads as empty.
TEST_F(SafeArea, AFitterWithoutARectangleRemovesItsNode) {
  const Ref<Node> node = scene.AddChild("Bare");
  node->Add<SafeAreaMV2>();
  Tick();
  EXPECT_FALSE(node);
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("found on Bare")));
}

}  // namespace
}  // namespace mv
