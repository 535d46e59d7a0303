// The social link's result panel: it grows from nothing as the dark comes in a fifth of a second,
// and shrinks away before the dark lifts.

#include "shell/popups/social_link_result.h"

#include "engine/ui/image.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/safe_area.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

// The popup is registered on a host that already has its layer, because the members below are
// built before the constructor's body runs.
class SocialLinkResultPanel : public UiTest {
 protected:
  SocialLinkResultPanel() {
    host.SetLayer(layer);
    SocialLinkResult::Register(host);
  }
  Node& Panel() { return *scene.Find("FacebookPopup"); }
  float Scale() { return Panel().LocalScale().x; }
  // A backdrop that is missing or inactive counts as 0, so the tests can read the dark at any
  // moment of the popup's life.
  float Dark() {
    Node* backdrop = host.Backdrop();
    return backdrop && backdrop->IsActiveInHierarchy() ? backdrop->Get<Image>()->color->a : 0;
  }

  // Has to stay above host, whose initialiser uses it.
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
};

TEST_F(SocialLinkResultPanel, ItGrowsFromNothingAsTheDarkComesAndShrinksBeforeTheDarkLifts) {
  const float fit = ScreenFitScale();
  SocialLinkResult::Open(host, true);
  EXPECT_FLOAT_EQ(Scale(), 0);
  // Halfway through the growth of 0.2 s. Half of the full dark of 0.78 is 0.39, which the bounds
  // 0.2 and 0.6 enclose without fixing the easing curve.
  RunFor(0.1f);
  EXPECT_GT(Scale(), 0.3f * fit);
  EXPECT_LT(Scale(), 0.9f * fit) << "no overshoot, no jump";
  EXPECT_GT(Dark(), 0.2f);
  EXPECT_LT(Dark(), 0.6f);
  RunFor(0.15f);
  EXPECT_FLOAT_EQ(Scale(), fit);
  EXPECT_FLOAT_EQ(Dark(), 0.78f);
  EXPECT_TRUE(SocialLinkResult::IsOpen(host));

  SocialLinkResult::Close(host);
  // The popup counts as closed at once, although its panel is still on screen and moving.
  EXPECT_FALSE(SocialLinkResult::IsOpen(host));
  RunFor(0.05f);
  EXPECT_GT(Scale(), fit) << "it leaves by backing up first";
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(Dark(), 0.78f) << "the dark waits for the panel";
  RunFor(0.1f);
  EXPECT_FALSE(Panel().IsActiveSelf());
  // Now 0.28 s after Close: the panel has gone by 0.25 s and the dark is part of the way down.
  RunFor(0.03f);
  EXPECT_GT(Dark(), 0.1f);
  EXPECT_LT(Dark(), 0.7f);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(Dark(), 0);
}

TEST_F(SocialLinkResultPanel, TheBackKeyAndTheBackdropCloseIt) {
  for (const bool byKey : {true, false}) {
    SocialLinkResult::Open(host, false);
    RunFor(0.6f);  // past the back key's lock
    if (byKey) {
      host.BackButtonPressed();
    } else {
      Tap(Vec2{20, 20});  // beside the panel
    }
    RunFor(0.5f);
    EXPECT_FALSE(SocialLinkResult::IsOpen(host)) << (byKey ? "back key" : "backdrop");
    EXPECT_FALSE(Panel().IsActiveSelf());
    // Lets the dark go completely before the second pass opens the same panel again.
    RunFor(0.5f);
  }
}

}  // namespace
}  // namespace mv
