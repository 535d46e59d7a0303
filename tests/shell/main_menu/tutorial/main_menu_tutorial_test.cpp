/*
 * Runs the menu's tutorial controller over plain buttons on a test canvas and checks which button
 * a lesson lifts, which taps get through and what ends the lesson. The fixture hands the
 * controller the nodes it works on. The tests then write the level and the last result into the
 * shared player data, start a lesson, let time run and tap. That state has to be set before the
 * lesson is started.
 */
#include "foundation/player/player_data_manager.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/buttons.h"
#include "shell/main_menu/tutorial/main_menu_tutorial_controller.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

/// The menu's Play tab and star bar, and a level-enter popup's boosters and Play, under the
/// lessons.
class MenuLessons : public UiTest {
 protected:
  // The member initialisers further down have run by now, so the buttons and the controller exist
  // and can be joined here.
  MenuLessons() {
    tutorial.mainPlayButton = playTab.GetNode();
    tutorial.progressBarObject = starBar.GetNode();
    tutorial.playButton = play.GetNode();
    for (auto [type, button] :
         {std::pair{BoosterType::Disco, &disco}, std::pair{BoosterType::Triple, &triple}}) {
      tutorial.boosterButtons.push_back({type, button->GetNode()});
      // Records the type in the order of the clicks, so an empty list proves that no booster
      // button got a tap. The type is captured by value because the loop variable is gone when the
      // click comes.
      button->onClick.Add(scene, [this, type] { selected.push_back(type); });
    }
    Tick();
  }

  static void AfterLevel(int level, bool won) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.SetPlayerLevel(level, false);
    player.hasWonLastGame = won;
  }
  // A canvas of its own is not enough: it must also override sorting and be on the tutorial layer.
  // A node whose canvas stays behind with the override off counts as put back.
  static bool IsLifted(const Node& node) {
    const Canvas* own = node.Get<Canvas>();
    return own && own->OverridesSorting() && own->sorting->layer == Layer::Tutorial;
  }
  // Counts from zero at the moment of the call, so earlier taps are left out. The listener and the
  // caller both keep a reference to the counter, which holds because a deque does not move its
  // elements when it grows at the end; a vector could.
  int& Clicks(Button& button) {
    int& count = clicks.emplace_back(0);
    button.onClick.Add(scene, [&count] { ++count; });
    return count;
  }

  Button& playTab = AddButton(canvas, "PlayTab", "", {Anchor::Bottom, {0, 200}, {400, 160}});
  Button& shopTab = AddButton(canvas, "ShopTab", "", {Anchor::BottomLeft, {100, 200}, {160, 160}});
  Image& starBar =
      AddPanel(canvas, "StarBar", "ui/panel_cream", {Anchor::Top, {0, -300}, {900, 120}});
  Button& disco = AddButton(canvas, "Disco", "", {.position = {-250, 200}, .size = {180, 180}});
  Button& triple = AddButton(canvas, "Triple", "", {.position = {0, 200}, .size = {180, 180}});
  Button& play = AddButton(canvas, "Play", "", {.position = {0, -300}, .size = {400, 160}});
  MainMenuTutorialController& tutorial = MainMenuTutorialController::Create(canvas.GetNode());
  std::vector<BoosterType> selected;
  std::deque<int> clicks;
};

TEST_F(MenuLessons, TheLevelLessonsComeOnlyAfterAWin) {
  // Both passes use the same controller, the lost level first, so the lessons after the win also
  // show that a call that brought up nothing does not use them up.
  for (const bool won : {false, true}) {
    AfterLevel(2, won);
    tutorial.LevelEnterTutorial();
    RunFor(4.5f);
    EXPECT_EQ(tutorial.IsShowing(), won);
    EXPECT_EQ(IsLifted(playTab.GetNode()), won);
    tutorial.OnClickHandlerForTutorial();

    AfterLevel(3, won);
    tutorial.ChestTutorial();
    RunFor(4.5f);
    EXPECT_EQ(tutorial.IsShowing(), won);
    EXPECT_EQ(tutorial.skipButton->GetNode().IsActiveInHierarchy(), won);
    // Without a win the skip button is not active, so there is nothing to tap.
    if (won) Tap(*tutorial.skipButton);
    RunFor(1);
    EXPECT_FALSE(tutorial.IsShowing());
    EXPECT_FALSE(IsLifted(starBar.GetNode())) << "nothing stays above the menu's popups";
  }
}

TEST_F(MenuLessons, TheLevelTwoLessonLeavesOnlyPlayToTap) {
  AfterLevel(2, true);
  tutorial.LevelEnterTutorial();
  RunFor(4.5f);
  const int& shop = Clicks(shopTab);
  const int& tab = Clicks(playTab);
  Tap(shopTab);
  Tap(playTab);
  EXPECT_EQ(shop, 0);
  EXPECT_EQ(tab, 1);

  // The level-enter popup has opened: now its Play is the one.
  tutorial.isMainPlayPressed = true;
  // The flag is set by hand before this call, here and in the two later tests that go on to the
  // popup's Play.
  tutorial.PlayPressTutorial();
  RunFor(2);
  EXPECT_FALSE(IsLifted(playTab.GetNode())) << "it would stand over the popup";
  EXPECT_TRUE(IsLifted(play.GetNode()));
  const int& popupPlay = Clicks(play);
  Tap(play);
  EXPECT_EQ(popupPlay, 1);
}

// The player need not wait for the bubble: Play takes the tap as soon as the popup is there.
TEST_F(MenuLessons, ThePopupsPlayTakesTheTapAsSoonAsThePopupHasCome) {
  // Here the button is inactive when its lesson is asked for. The lesson has to wait for it
  // instead of ending, as it does once a button it has lifted goes away.
  AfterLevel(2, true);
  tutorial.LevelEnterTutorial();
  RunFor(4.5f);
  play.GetNode().SetActive(false);  // the level-enter popup is on its way
  tutorial.isMainPlayPressed = true;
  tutorial.PlayPressTutorial();
  RunFor(0.3f);
  play.GetNode().SetActive(true);
  Tick();
  EXPECT_TRUE(tutorial.IsShowing());
  EXPECT_TRUE(IsLifted(play.GetNode()));
  const int& shop = Clicks(shopTab);
  const int& popupPlay = Clicks(play);
  Tap(shopTab);
  Tap(play);
  EXPECT_EQ(shop, 0) << "the lesson still holds the menu";
  EXPECT_EQ(popupPlay, 1);
}

TEST_F(MenuLessons, ABoosterIsExplainedOnItsUnlockLevelOnceAVisit) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  for (BoosterItemData* booster : player.GetPreGameBoosterItems()) {
    // Two lessons due at once: the first booster of the player's list wins.
    if (booster->type == BoosterType::Disco || booster->type == BoosterType::Triple) {
      // Giving both boosters the same level makes the tie; the items changed are the player data's
      // own.
      booster->unlockLevel = 14;
    }
  }
  // The last game counts as lost: unlike the level lessons, a booster's lesson needs no win.
  AfterLevel(14, false);
  // Comes after the levels are set, so that the controller finds a lesson due for level 14.
  tutorial.Initialize();
  ASSERT_TRUE(tutorial.HasTutorial());
  BoosterType first = BoosterType::None;
  // Takes the expected winner from the list's own order, so the test holds whichever of the two
  // boosters comes first.
  for (const BoosterItemData* booster : player.GetPreGameBoosterItems()) {
    if (booster->unlockLevel == 14) {
      first = booster->type;
      break;
    }
  }
  Button& explained = first == BoosterType::Disco ? disco : triple;
  Button& other = first == BoosterType::Disco ? triple : disco;

  tutorial.Show();
  RunFor(1);
  EXPECT_TRUE(tutorial.IsShowing());
  EXPECT_TRUE(IsLifted(explained.GetNode()));
  Tap(other);
  EXPECT_TRUE(selected.empty()) << "the dimming keeps the other boosters";
  Tap(explained);
  EXPECT_EQ(selected, std::vector{first}) << "the button's own click still selects it";
  EXPECT_FALSE(tutorial.IsShowing());
  EXPECT_FALSE(IsLifted(explained.GetNode()));

  tutorial.Show();
  RunFor(1);
  EXPECT_FALSE(tutorial.IsShowing()) << "once a visit";
  // With no lesson up the button still selects its booster, which makes the second entry in the
  // list.
  Tap(explained);
  EXPECT_EQ(selected.size(), 2U);
}

TEST_F(MenuLessons, ALessonEndsWhenItsButtonHasGone) {
  AfterLevel(2, true);
  tutorial.LevelEnterTutorial();
  tutorial.isMainPlayPressed = true;
  tutorial.PlayPressTutorial();
  RunFor(2);
  ASSERT_TRUE(IsLifted(play.GetNode()));
  // The level-enter popup closes without Play.
  play.GetNode().SetActive(false);
  // One frame is enough for the controller to notice that the button is gone and to let go of the
  // menu.
  Tick();
  EXPECT_FALSE(tutorial.IsShowing());
  EXPECT_FALSE(IsLifted(play.GetNode()));
  const int& shop = Clicks(shopTab);
  Tap(shopTab);
  EXPECT_EQ(shop, 1) << "the menu takes taps again";
}

}  // namespace
}  // namespace mv
