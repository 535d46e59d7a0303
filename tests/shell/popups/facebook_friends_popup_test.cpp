// The menu's friends popup: how it comes and goes, and what it lists at each showing.

#include "shell/popups/facebook_friends_popup.h"

#include "backend/playfab_profile.h"
#include "backend/social/friends_asked_today.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr MVPopup::PopupType kType = MVPopup::PopupType::FacebookFriendsPopup;

// Puts the friends popup on a host of its own. The layer is declared before the host because the
// host's initialiser uses it, and members are initialised in the order of their declaration.
class FriendsPopup : public UiTest {
 protected:
  static PopupHost& HostOn(Node& layer) {
    PopupHost& made = PopupHost::Of(layer);
    made.SetLayer(layer);
    RegisterFacebookFriendsPopup(made);
    return made;
  }
  // Adds to the shared profile and numbers from 0, so a count of 2 gives F0 and F1. A second call
  // in the same test would add the same IDs again.
  static void Befriend(int count) {
    for (int i = 0; i < count; ++i) {
      PlayfabProfile::Instance().fbFriends.push_back(
          {.name = "Friend " + std::to_string(i), .playfabID = "F" + std::to_string(i)});
    }
  }
  // Gives -1 when there is no backdrop, which no real alpha can be. A check for at most 0
  // therefore passes both with no backdrop and with a clear one.
  float BackdropAlpha() const {
    const Node* backdrop = host.Backdrop();
    return backdrop ? backdrop->Require<Image>().color->a : -1;
  }
  FacebookFriendsPopup& Popup() { return host.Popup(kType)->Require<FacebookFriendsPopup>(); }
  std::string Note() { return Popup().allAskedNote->GetText(); }

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = HostOn(layer);
};

TEST_F(FriendsPopup, GrowsOverTheDarkeningBackdropAfterATenthAndShrinksAwayAsItClears) {
  Befriend(2);
  host.Show(kType);
  // The host already has the popup's node right after the call to show it, though the node stays
  // inactive for the first tenth of a second.
  Node& popup = *host.Popup(kType);
  RunFor(0.05f);
  EXPECT_FALSE(popup.IsActiveSelf()) << "it waits a tenth of a second";
  EXPECT_LE(BackdropAlpha(), 0) << "and so does the backdrop's darkness";
  RunFor(0.1f);  // 0.05 s into its growth
  ASSERT_TRUE(popup.IsActiveSelf());
  EXPECT_GT(BackdropAlpha(), 0);
  EXPECT_LT(BackdropAlpha(), 0.4f);
  EXPECT_FLOAT_EQ(popup.Require<CanvasGroup>().alpha, 0) << "it fades in after 0.15 s";
  EXPECT_GT(popup.LocalScale().x, 0.3f);
  // The fade starts 0.15 s into the growth, so it is 0.1 s along here and the alpha lies strictly
  // between 0 and 1.
  RunFor(0.2f);  // 0.25 s into its growth
  EXPECT_GT(popup.Require<CanvasGroup>().alpha, 0);
  EXPECT_LT(popup.Require<CanvasGroup>().alpha, 1);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(popup.Require<CanvasGroup>().alpha, 1);
  EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(1)));
  EXPECT_NEAR(BackdropAlpha(), 0.78f, 0.001f);
  EXPECT_EQ(Popup().friendsListObject.size(), 2u);

  host.Hide(kType);
  RunFor(0.05f);
  EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(1))) << "it shrinks after 0.1 s";
  EXPECT_NEAR(BackdropAlpha(), 0.78f, 0.001f) << "the backdrop clears after 0.3 s";
  // Now 0.35 s after the hide: the shrinking, which began at 0.1 s, is under way.
  RunFor(0.3f);
  EXPECT_LT(popup.LocalScale().x, 1);
  // At 0.5 s the popup is gone while its backdrop may still be clearing, so taps must already
  // reach the menu.
  RunFor(0.15f);
  EXPECT_FALSE(popup.IsActiveSelf());
  EXPECT_FALSE(host.AreClicksBlocked()) << "nothing blocks taps as it goes";
  // At 0.7 s the backdrop's node itself has to be gone, not just transparent.
  RunFor(0.2f);
  EXPECT_EQ(host.Backdrop(), nullptr) << "the menu is not left dark";
}

// Shows the same popup three times with a different state before each: no friends known, two
// friends not yet asked, both asked. A list built only once would fail at the second showing. The
// two empty cases look alike but for the text of the note, so that is compared as well.
TEST_F(FriendsPopup, EachShowingListsTheFriendsNotAskedTodayAndANoteWhenThereIsNobody) {
  host.Show(kType);
  RunFor(0.7f);
  EXPECT_TRUE(Popup().friendsListObject.empty());
  EXPECT_TRUE(Popup().allAskedNote->GetNode().IsActiveSelf()) << "the friends are not known yet";
  EXPECT_EQ(Note(), LocalizationManager::Instance().GetString("FB_Gift_NoFriends"));
  host.Hide(kType);
  // Lets the popup and its backdrop go completely before the next showing, so that each one starts
  // afresh.
  RunFor(0.7f);

  Befriend(2);
  host.Show(kType);
  RunFor(0.7f);
  ASSERT_EQ(Popup().friendsListObject.size(), 2u) << "the list that came meanwhile";
  EXPECT_FALSE(Popup().allAskedNote->GetNode().IsActiveSelf());
  // One press asks both listed friends, with no choosing beforehand; the next showing therefore
  // has nobody left to list.
  Popup().AskButtonPressed();
  host.Hide(kType);
  RunFor(0.7f);

  host.Show(kType);
  RunFor(0.7f);
  EXPECT_TRUE(Popup().friendsListObject.empty()) << "both were asked today";
  EXPECT_TRUE(Popup().allAskedNote->GetNode().IsActiveSelf());
  EXPECT_EQ(Note(), LocalizationManager::Instance().GetString("FB_Friends_AllAsked"));
}

}  // namespace
}  // namespace mv
