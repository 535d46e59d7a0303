// The gift panel's choose-friends panels: their rows' ticks, the select-all tick and the confirm
// button, and how they open and close over the lives popup.

#include "shell/main_menu/friends/friend_gift_panel.h"

#include <functional>

#include "backend/playfab_profile.h"
#include "backend/social/facebook_gift_manager.h"
#include "backend/social/friends_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/button_setup.h"
#include "foundation/widgets/buttons.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

// Builds the panel over made-up friends, works it through its handlers and reads its public fields
// after a set time. Times matter here: a panel opened by its button waits 0.2 s when there are
// friends to list, while AnimatePanel starts at once.
class FriendGiftPanelTest : public UiTest {
 protected:
  // Enters each friend in the profile, in the friends list by id and in its order, with ids F0, F1
  // and so on that the tests use in the daily lists. The singletons keep them, so a second Build
  // in one test adds to the first; the one test that builds twice starts with no friends.
  FriendGiftPanel& Build(int friends, Image* livesBackdrop = nullptr) {
    PlayerDataManager::Instance().isFBLinked = true;
    FacebookFriendsList& list = FacebookFriendsList::Instance();
    for (int i = 0; i < friends; ++i) {
      const FacebookFriendMV f{.name = "Friend " + std::to_string(i),
                               .playfabID = "F" + std::to_string(i)};
      PlayfabProfile::Instance().fbFriends.push_back(f);
      list._allFriends.emplace(f.playfabID, f);
      list.friendOrder.push_back(f.playfabID);
    }
    Node& over = AddStretch(canvas, "Over").GetNode();
    Node& rows = AddRect(over, "Rows", {.size = {900, 400}}).GetNode();
    // The backdrop is captured by value, because the panel keeps asking for it after this function
    // has returned. By default the answer is null, for a panel with no lives popup behind it.
    return FriendGiftPanel::Build(
        rows, over, [] {}, [livesBackdrop] { return livesBackdrop; });
  }
  // The ticks come in the order of the rows, so an index picks a friend. They are plain pointers
  // into the rows: use them while those rows exist.
  static std::vector<Toggle*> Ticks(Node& holder) {
    std::vector<Toggle*> ticks;
    for (FriendCartManager* row : holder.GetAllInChildren<FriendCartManager>()) {
      ticks.push_back(&*row->_toggle);
    }
    return ticks;
  }
};

TEST_F(FriendGiftPanelTest, TheTicksDriveTheConfirmButtonAndTheSelectAllTick) {
  FriendGiftPanel& panel = Build(3);
  panel.MainPanelAskButtonHandler();
  RunFor(0.1f);
  EXPECT_FALSE(panel.askGiftPanel->IsActiveSelf()) << "it opens 0.2 s later";
  RunFor(0.5f);
  ASSERT_TRUE(panel.askGiftPanel->IsActiveSelf());
  const std::vector<Toggle*> ticks = Ticks(*panel.askFriendHolder);
  ASSERT_EQ(ticks.size(), 3u);
  Toggle& all = *panel.askFriendAllToggle;
  MVButton& confirm = *panel.askFriendButton;

  // The steps run on one panel, each from where the last one left it, so their order matters. All
  // rows start ticked. Confirm needs at least one tick. Select-all goes off when the last tick
  // goes, comes on when every row is ticked, and otherwise keeps its state: after the first two
  // steps one row of three is ticked and it is still on, while after the fifth two are ticked and
  // it is still off.
  struct Step {
    const char* what;
    int row;
    bool on;
    bool allAfter;
    bool confirmAfter;
  };
  const Step steps[] = {
      {"one of three unticked leaves select-all as it was", 1, false, true, true},
      {"another", 0, false, true, true},
      {"the only ticked row unticked", 2, false, false, false},
      {"one ticked again, not every", 0, true, false, true},
      {"the second", 1, true, false, true},
      {"the last unticked row ticked", 2, true, true, true},
  };
  for (const Step& step : steps) {
    ticks[step.row]->SetOn(step.on);
    EXPECT_EQ(all.IsOn(), step.allAfter) << step.what;
    EXPECT_EQ(confirm.interactable, step.confirmAfter) << step.what;
  }
}

// The ask panel is never opened here. Clearing the send panel's ticks must switch off the send
// button and its select-all, and leave the ask button as it was.
TEST_F(FriendGiftPanelTest, WithTheAskPanelHiddenTheSendPanelsTicksDriveItsOwnButton) {
  FriendGiftPanel& panel = Build(2);
  panel.MainPanelSendButtonHandler();
  RunFor(0.6f);
  ASSERT_TRUE(panel.sendGiftPanel->IsActiveSelf());
  for (Toggle* tick : Ticks(*panel.sendFriendHolder)) tick->SetOn(false);
  EXPECT_FALSE(panel.sendFriendButton->interactable);
  EXPECT_FALSE(panel.sendFriendAllToggle->IsOn());
  EXPECT_TRUE(panel.askFriendButton->interactable) << "the ask panel's set is left alone";
}

TEST_F(FriendGiftPanelTest, ClosingASubPanelTakesItsDarknessAway) {
  FriendGiftPanel& panel = Build(1);
  panel.MainPanelAskButtonHandler();
  // Covers the 0.2 s wait and the whole fade, so the darkness has reached its full 0.78.
  RunFor(0.8f);
  EXPECT_TRUE(panel.secondaryFadePanel->GetNode().IsActiveSelf());
  EXPECT_NEAR(panel.secondaryFadePanel->color->a, 0.78f, 0.01f);
  panel.AnimatePanel(*panel.askGiftPanel, false);
  RunFor(0.6f);
  EXPECT_FALSE(panel.askGiftPanel->IsActiveSelf());
  // The node itself must go off, not just its alpha reach 0: an active image goes on taking taps
  // even when it is clear, as the lives popup's backdrop does in the next test.
  EXPECT_FALSE(panel.secondaryFadePanel->GetNode().IsActiveSelf());
}

// The darkness moves in front of the lives popup and back: the menu behind is never darker than
// the one backdrop makes it.
TEST_F(FriendGiftPanelTest, ASubPanelTakesTheLivesPopupsDarknessAndGivesItBack) {
  Image& backdrop = AddFill(canvas, "LivesBackdrop", {0, 0, 0, 0.78f});
  // Puts the backdrop behind everything else on the canvas, where the lives popup has it.
  backdrop.GetNode().SetAsFirstSibling();
  FriendGiftPanel& panel = Build(1, &backdrop);
  Image& front = *panel.secondaryFadePanel;
  // Called directly, without the button's 0.2 s wait, so the times below count from here: looks at
  // 0.15, 0.31 and 0.40 s.
  panel.AnimatePanel(*panel.askGiftPanel, true);
  RunFor(0.15f);
  // The bounds are wide on purpose: they show that the fade is under way without fixing its curve.
  EXPECT_GT(backdrop.color->a, 0.05f) << "on its way out, over 0.35 s";
  EXPECT_LT(backdrop.color->a, 0.7f);
  RunFor(0.16f);
  EXPECT_GT(backdrop.color->a, 0.003f) << "at 0.31 s still on its way: 0.35 s, not 0.3";
  RunFor(0.09f);
  EXPECT_NEAR(backdrop.color->a, 0, 0.01f);
  EXPECT_NEAR(front.color->a, 0.78f, 0.01f);
  EXPECT_TRUE(backdrop.GetNode().IsActiveSelf()) << "it still takes taps for the lives popup";

  // Closing swaps the two lengths: the backdrop comes back over 0.3 s while the front clears over
  // 0.35 s. The looks at 0.31 and 0.45 s fall on either side of the front's end.
  panel.AnimatePanel(*panel.askGiftPanel, false);
  RunFor(0.15f);
  EXPECT_GT(backdrop.color->a, 0.05f) << "on its way back, over 0.3 s";
  EXPECT_LT(backdrop.color->a, 0.75f);
  RunFor(0.16f);
  EXPECT_NEAR(backdrop.color->a, 0.78f, 0.01f) << "back by 0.31 s";
  EXPECT_GT(front.color->a, 0.003f) << "the front darkness still clearing at 0.31 s, over 0.35 s";
  EXPECT_TRUE(front.GetNode().IsActiveSelf());
  RunFor(0.14f);
  EXPECT_NEAR(backdrop.color->a, 0.78f, 0.01f);
  EXPECT_FALSE(front.GetNode().IsActiveSelf());
  EXPECT_FALSE(panel.askGiftPanel->IsActiveSelf());
}

// With nobody to list there is no 0.2 s wait: a single tick is enough to find the panel open.
TEST_F(FriendGiftPanelTest, WithoutFriendsTheAskPanelOpensAtOnceWithItsNoteAndNoConfirm) {
  FriendGiftPanel& panel = Build(0);
  panel.MainPanelAskButtonHandler();
  Tick();
  EXPECT_TRUE(panel.askGiftPanel->IsActiveSelf());
  EXPECT_TRUE(panel.askFriendNoFriendPanel->IsActiveSelf());
  EXPECT_FALSE(panel.askFriendButton->interactable);
}

// The player tapped before the friends arrived; once they are there, the panels list them under
// no note, with a green confirm button.
TEST_F(FriendGiftPanelTest, FriendsThatArriveLaterTakeTheNoFriendsNoteAndTheGreyButtonAway) {
  // Both panels are opened and closed once without friends first, so the note and the grey button
  // are really set and the second opening has to undo them.
  FriendGiftPanel& panel = Build(0);
  panel.MainPanelAskButtonHandler();
  panel.MainPanelSendButtonHandler();
  RunFor(0.6f);
  ASSERT_TRUE(panel.askFriendNoFriendPanel->IsActiveSelf());
  ASSERT_TRUE(panel.sendFriendNoFriendPanel->IsActiveSelf());
  panel.AnimatePanel(*panel.askGiftPanel, false);
  panel.AnimatePanel(*panel.sendGiftPanel, false);
  RunFor(0.6f);

  FacebookFriendsList& list = FacebookFriendsList::Instance();
  const FacebookFriendMV pal{.name = "Pal", .playfabID = "PAL"};
  PlayfabProfile::Instance().fbFriends.push_back(pal);
  // The same three places that Build fills, but after the panel was built.
  list._allFriends.emplace(pal.playfabID, pal);
  list.friendOrder.push_back(pal.playfabID);

  // Holds references into the panel, so that one loop can put both sides through the same checks.
  struct Side {
    const char* name;
    std::function<void()> tap;
    Node& panel;
    Node& note;
    MVButton& confirm;
    Node& holder;
  };
  const Side sides[] = {
      {"ask", [&] { panel.MainPanelAskButtonHandler(); }, *panel.askGiftPanel,
       *panel.askFriendNoFriendPanel, *panel.askFriendButton, *panel.askFriendHolder},
      {"send", [&] { panel.MainPanelSendButtonHandler(); }, *panel.sendGiftPanel,
       *panel.sendFriendNoFriendPanel, *panel.sendFriendButton, *panel.sendFriendHolder},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    side.tap();
    RunFor(0.6f);
    ASSERT_TRUE(side.panel.IsActiveSelf());
    // One row shows that the list is filled again on opening and not kept from the first, empty
    // one.
    EXPECT_EQ(Ticks(side.holder).size(), 1u);
    EXPECT_FALSE(side.note.IsActiveSelf());
    EXPECT_TRUE(side.confirm.interactable);
    // Colour and interactable are separate states, so a button that takes taps could still look
    // grey; both are checked.
    EXPECT_EQ(side.confirm.GetNode().Require<MvButtonSetup>().buttonColor, ButtonColor::Green);
    // Closes this side before the next one opens, since which panel is open decides which set the
    // ticks drive.
    panel.AnimatePanel(side.panel, false);
    RunFor(0.6f);
  }
}

TEST_F(FriendGiftPanelTest, TheSendButtonTakesATapWithoutFriendsOrAnyoneLeftToSendTo) {
  // With no friends at all, the send panel opens with its note. With friends who were all sent a
  // gift today, the fail panel opens instead.
  struct Case {
    int friends;
    std::vector<std::string> sentToday;
    bool noFriendsNote;
  };
  for (const Case& c : {Case{0, {}, true}, Case{2, {"F0", "F1"}, false}}) {
    FriendGiftPanel& panel = Build(c.friends);
    FacebookGiftManager::Instance()._dailyLists.alreadySent = c.sentToday;
    // Lays the rows out again from the daily list set just above, so it has to come after it.
    panel.SetupLifePanel();
    // Goes through the button and not its handler, as the point is that the button itself still
    // takes the tap.
    panel.sendButton->Click();
    RunFor(0.6f);
    const Node& opened = c.noFriendsNote ? *panel.sendGiftPanel : *panel.sendGiftFailPanel;
    EXPECT_TRUE(opened.IsActiveSelf()) << c.friends << " friends";
    if (c.noFriendsNote) {
      EXPECT_TRUE(panel.sendFriendNoFriendPanel->IsActiveSelf());
      EXPECT_FALSE(panel.sendFriendButton->interactable);
      EXPECT_EQ(panel.sendFriendButton->GetNode().Require<MvButtonSetup>().buttonColor,
                ButtonColor::Grey);
    }
    // Takes this case's panel away before the next one builds its own on the same canvas.
    panel.GetNode().Destroy();
    Tick();
  }
}

// Each row reads from its sign: the words stand beside it, in the middle of the row while no
// friend waits, and over the friends' pictures, still beside the sign, once one does.
TEST_F(FriendGiftPanelTest, ARowsWordsStandBesideItsSignInTheMiddleOrOverThePictures) {
  FriendGiftPanel& panel = Build(2);
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  // Rectangles are compared in world space because the sign, the words and the pictures need not
  // share a parent.
  const auto world = [](NodeArg node) { return RectOf(node.node).WorldRect(); };
  const auto check = [&](const char* what, bool friendsWait) {
    gifts._dailyLists.giftAskers =
        friendsWait ? std::vector<std::string>{"F0", "F1"} : std::vector<std::string>{};
    panel.SetupLifePanel();
    RunFor(0.1f);
    // The row is reached as the parent of its words, and its rectangle is the frame for the checks
    // below.
    Node& row = *panel.sendText->GetNode().Parent();
    const Rect box = world(row);
    const Rect sign = world(*row.Find("Icon"));
    const Rect words = world(*panel.sendText);
    const Rect button = world(*panel.sendButton);
    EXPECT_GE(words.min.x, sign.max.x) << what << ": right of the sign";
    EXPECT_LE(words.max.x, button.min.x) << what << ": left of the button";
    EXPECT_NEAR(sign.Center().y, box.Center().y, 0.01f) << what;
    if (!friendsWait) {
      EXPECT_NEAR(words.Center().y, box.Center().y, 0.01f) << what << ": in the middle of the row";
      // The pictures are measured just when a friend waits, so the quiet row ends here.
      return;
    }
    const Rect pictures = world(*panel.sendProfileHolder);
    EXPECT_GE(pictures.min.x, sign.max.x) << what;
    EXPECT_LE(pictures.max.x, button.min.x) << what;
    // Y grows upwards, so the words' lower edge must be at or above the pictures' upper edge.
    EXPECT_GE(words.min.y, pictures.max.y) << what << ": over the pictures";
    EXPECT_LE(words.max.y, box.max.y) << what;
  };
  check("no friend waits", false);
  check("two friends wait", true);
  // Back to the first state on the same panel: the words must return to the middle after having
  // been moved up.
  check("none again", false);
}

// Friends exist but none is left to ask, so the fail panel opens in place of the ask panel. This
// differs from having no friends, where the ask panel itself opens with its note.
TEST_F(FriendGiftPanelTest, WhenEveryFriendWasAskedTodayTheAskFailPanelOpens) {
  FriendGiftPanel& panel = Build(2);
  FacebookGiftManager::Instance()._dailyLists.alreadyRequested = {"F0", "F1"};
  panel.MainPanelAskButtonHandler();
  RunFor(0.6f);
  EXPECT_TRUE(panel.askGiftFailPanel->IsActiveSelf());
  EXPECT_FALSE(panel.askGiftPanel->IsActiveSelf());
}

}  // namespace
}  // namespace mv
