/*
 * Opens and closes the consent popup on a popup host and follows the alpha of the host's backdrop
 * at set moments. The darkness has to settle at 0.68, and the popup stays active until the screen
 * behind it is clearing.
 */
#include "shell/popups/gdpr_popup.h"

#include "engine/ui/image.h"
#include "foundation/screens/popup_host.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class ConsentPopup : public UiTest {
 protected:
  static PopupHost& HostOn(Node& layer) {
    PopupHost& made = PopupHost::Of(layer);
    made.SetLayer(layer);
    return made;
  }

  // No backdrop reads as 0, the same as a clear one, so the end of the test asks the host for the
  // node itself.
  float BackdropAlpha() const {
    const Node* backdrop = host.Backdrop();
    return backdrop ? backdrop->Require<Image>().color->a : 0;
  }

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = HostOn(layer);
  GDPRPopup& consent = GDPRPopup::Build(host);
};

// The start-up's screen stays lighter behind it than the menu's popups leave the menu.
TEST_F(ConsentPopup, DarkensTheScreenLessThanThePopupsDoAndClearsItAsItCloses) {
  consent.Open();
  RunFor(0.2f);
  EXPECT_GT(BackdropAlpha(), 0);
  EXPECT_LT(BackdropAlpha(), 0.6f) << "still darkening";
  // At 0.37 s the darkening is over; the longer wait that follows shows that the value then holds.
  RunFor(0.17f);
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.68f);
  RunFor(1);
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.68f);
  EXPECT_THAT(consent.content->LocalScale(), IsAbout(Vec2(1)));

  consent.Close();
  RunFor(0.3f);
  EXPECT_TRUE(consent.GetNode().IsActiveSelf()) << "while the screen clears";
  RunFor(0.25f);
  EXPECT_EQ(host.Backdrop(), nullptr);
  EXPECT_FALSE(consent.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace mv
