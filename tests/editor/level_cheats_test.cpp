/*
 * Plays real levels with the developer panel present and checks what it shows, places, stores and
 * restarts. PlayWithCheats sets the preference that turns the panel on and then starts a level;
 * Find looks the panel up in the level scene as it is now, which matters after a restart. Some
 * tests tap the buttons by name, while others call the panel directly to skip the slide and the
 * hit test. Placed items are checked in the model and in the board view, because the two must stay
 * in step. Tiles count from the bottom left, 8 to a row, however narrow the picture is.
 */
#include "editor/devtools/level_cheats.h"

#include <thread>

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "foundation/general_helper.h"
#include "foundation/screens/scene_names.h"
#include "level_entry/pre_game_booster_keys.h"
#include "obstacles/bird_cage/bird_cage_prefab.h"
#include "platform/platform.h"
#include "play/board_input.h"
#include "play/developer_hooks.h"
#include "play/level_scene.h"
#include "playtest/inspect.h"
#include "support/level_fixture.h"

namespace mv::devtools {
namespace {

using BasicMatch3::BoardPicture;
using BasicMatch3::DropType;
using BasicMatch3::ObstacleType;
using BasicMatch3::TileType;

class LevelCheats : public BasicMatch3::LevelTest {
 protected:
  void PlayWithCheats(BasicMatch3::LevelData level) {
    // Set before the level starts. Without the key the panel's node stays inactive, as the first
    // test shows.
    session.platform.preferences.SetInt(GeneralHelper::kCheatsActiveKey, 1);
    Play(std::move(level));
  }
  Cheats& Panel() const {
    // Fails loudly instead of giving out a null reference, which would bring the test down with no
    // message.
    Cheats* panel = Find();
    if (!panel) throw std::runtime_error("no cheat panel");
    return *panel;
  }
  static Cheats* Find() {
    // Looked up anew at each call, since a restart replaces the scene and a stored pointer would
    // outlive its panel.
    const Node* scene = TheWorld().FindScene(scenes::kLevel);
    return scene ? scene->GetInChildren<Cheats>() : nullptr;
  }
  /// A new level scene has built its board.
  static bool Loaded() {
    const BasicMatch3::GameSceneController* level = BasicMatch3::CurrentLevel();
    // Checked in this order, as there may be no level at all while scenes change. The panel is
    // required too, so that callers may use Find straight afterwards.
    return level && level->IsLevelLoaded() && Find();
  }
  DropType DropAt(int tile) const { return Model().tiles[tile].dropData.dropType; }
  int LevelAt(int tile) const { return Model().tiles[tile].dropData.level; }
  BasicMatch3::BirdCagePrefab* CageAt(int tile) const {
    return Level().boardView->createdBirdCages.At(tile);
  }
};

TEST_F(LevelCheats, ShowsNothingAndListensToNothingWithDeveloperModeOff) {
  Play(BoardPicture({"R."}));
  // VisibleNode throws when nothing visible bears the name, so the exception is the proof that the
  // button is hidden.
  EXPECT_ANY_THROW(playtest::VisibleNode("CheatButton"));
  const Cheats* panel = Find();
  ASSERT_NE(panel, nullptr);
  // The panel is in the scene but switched off, so looking for its existence alone would not tell
  // whether cheats are on.
  EXPECT_FALSE(panel->GetNode().IsActiveInHierarchy());
}

TEST_F(LevelCheats, OpensOverAStillLevelOnlyWhileTheBoardTakesTouchesAndClosesAgain) {
  PlayWithCheats(BoardPicture({"..R..", "RRbRR"}));
  Tap("CheatButton");
  // Time for the panel's opening to finish before its state is read.
  session.Wait(0.6f);
  EXPECT_TRUE(Panel().IsOpen());
  EXPECT_TRUE(Level().isCheatActive);
  const int moves = MovesLeft();
  // A swap on the board does nothing while the panel is open.
  Swap(12, 2);
  session.Wait(1);
  EXPECT_EQ(MovesLeft(), moves);

  Tap("CloseCheats");
  session.Wait(0.6f);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_FALSE(Level().isCheatActive);

  // While the board's input is locked, the request is dropped.
  Level().input.GetTouchHelper().Disable();
  // Calls the toggle directly, so it is the locked board that refuses the request and not a button
  // that can't be tapped.
  Panel().ToggleCheatsPanel();
  session.Wait(0.6f);
  EXPECT_FALSE(Panel().IsOpen());
  // The flag must stay down as well: a level left marked as cheating behind a closed panel would
  // be stuck.
  EXPECT_FALSE(Level().isCheatActive);
}

TEST_F(LevelCheats, ThePanelAndItsButtonStayClearOfANotch) {
  // The run without a notch is the control: it shows that the limits hold on a plain screen too.
  for (const float notch : {0.f, 130.f}) {
    session.SetWindowSize(1080, 2400);
    session.SetSafeAreaInsets(notch, 60);
    PlayWithCheats(BoardPicture({"R."}));
    Tap("CheatButton");
    session.Wait(0.6f);
    ASSERT_TRUE(Panel().IsOpen()) << notch;
    // Heights grow upwards, so the notch is taken off the top. On a screen 2400 high a notch of
    // 130 puts the limit at 2270, and the upper edges must then lie between 1870 and 2270.
    const float top = TheScreen().Size().y - notch;
    for (const char* name : {"CheatTab0", "CloseCheats", "CheatButton"}) {
      const Rect shape = playtest::ScreenRectOf(playtest::VisibleNode(name));
      EXPECT_LE(shape.max.y, top) << name << " under a notch of " << notch;
      EXPECT_GT(shape.max.y, top - 400) << name << " far from the top, notch " << notch;
    }
    // Closed again before the next round starts a new level.
    Tap("CloseCheats");
    session.Wait(0.6f);
  }
}

TEST_F(LevelCheats, ThePanelKeepsItsShareOfTheScreenOnAWiderOne) {
  for (const Vec2& window : {Vec2{1080, 1920}, Vec2{1440, 1920}}) {
    session.SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
    PlayWithCheats(BoardPicture({"R."}));
    Tap("CheatButton");
    session.Wait(0.6f);
    ASSERT_TRUE(Panel().IsOpen());
    const Rect shape = playtest::ScreenRectOf(playtest::VisibleNode("CheatsPanel"));
    // At least 702 of 1080 or 936 of 1440. A panel of fixed width would lose its share on the
    // wider window, and the two checks after this one keep it from running off either side.
    EXPECT_GE(shape.Size().x / TheScreen().Size().x, 0.65f) << window.x;
    EXPECT_LE(shape.max.x, TheScreen().Size().x) << window.x;
    EXPECT_GE(shape.min.x, 0) << window.x;
    Tap("CloseCheats");
    session.Wait(0.6f);
  }
}

TEST_F(LevelCheats, TheOpenPanelLiesOverItsButton) {
  PlayWithCheats(BoardPicture({"R."}));
  const Node& button = playtest::VisibleNode("CheatButton");
  // Measured while the button is still uncovered, so the same point can be probed once the panel
  // is open.
  const Vec2 at = playtest::ScreenRectOf(button).Center();
  Tap("CheatButton");
  session.Wait(0.6f);
  ASSERT_TRUE(Panel().IsOpen());
  const Node* hit = ThePointer().HitAt(at);
  ASSERT_NE(hit, nullptr);
  // The hit may be a picture or a label inside the button, so the parents are walked as well. None
  // of them may be the button.
  for (const Node* node = hit; node; node = node->Parent()) EXPECT_NE(node, &button);
}

TEST_F(LevelCheats, ItsButtonStaysUnderThePopupsOfTheLevel) {
  PlayWithCheats(BoardPicture({"R."}));
  // Brings up the popup for a lost game without having to play the moves out.
  BasicMatch3::LoseGameForCheat(Level());
  session.Wait(1);
  const Node& button = playtest::VisibleNode("CheatButton");
  const Node* hit = ThePointer().HitAt(playtest::ScreenRectOf(button).Center());
  ASSERT_NE(hit, nullptr);
  for (const Node* node = hit; node; node = node->Parent())
    EXPECT_NE(node, &button) << "the out-of-moves popup's shade lies over it";
  // The tap lands on the popup's shade, so the panel has to stay closed.
  Tap("CheatButton");
  session.Wait(0.6f);
  EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(LevelCheats, EachChoiceOfTheSameItemStepsItsLevel) {
  PlayWithCheats(BoardPicture({"R....", "....."}));
  Cheats& panel = Panel();
  panel.ToggleCheatsPanel();
  // Fireflies 1, 2, 3 and 1 again, the two kinds sharing one counter.
  const int fireflies[] = {14, 14, 15, 14};
  // One counter is stepped at each choice: 14 gives level 1, 14 again gives 2, 15 goes on to 3,
  // and the next 14 wraps round to 1. Separate counters would give 1, 2, 1, 3.
  const int expected[] = {1, 2, 3, 1};
  for (int i = 0; i < 4; ++i) {
    panel.SelectDrop(fireflies[i]);
    panel.PlaceOnTile(1 + i);
    EXPECT_EQ(DropAt(1 + i), static_cast<DropType>(fireflies[i])) << i;
    EXPECT_EQ(LevelAt(1 + i), expected[i]) << i;
    // The model alone is not enough; a drop without a view would be there but could not be seen.
    ASSERT_NE(Level().boardView->GetDropViewByTileIndex(1 + i), nullptr);
  }
  // Cheese 1, 2 and 1 again.
  for (const int level : {1, 2, 1}) {
    panel.SelectDrop(16);
    // The same tile each time, so a placement must also replace what stands there.
    panel.PlaceOnTile(8);
    EXPECT_EQ(DropAt(8), DropType::Cheese);
    EXPECT_EQ(LevelAt(8), level);
  }
  // The caged bird and then the empty cage: an empty cage of level 2, with no drop under it.
  panel.SelectDrop(kBirdCageSelection);
  panel.SelectDrop(kEmptyBirdCageSelection);
  panel.PlaceOnTile(9);
  ASSERT_NE(CageAt(9), nullptr);
  EXPECT_FALSE(CageAt(9)->HoldsCaptive());
  // Choosing the bird cage was step 1 and the empty cage step 2 of a counter the two share, hence
  // level 2 for a cage placed once.
  EXPECT_EQ(CageAt(9)->Level(), 2);
  EXPECT_EQ(Model().GetObstacleTypeByTileIndex(9), ObstacleType::BirdCage);
  EXPECT_EQ(DropAt(9), DropType::None);
  // A view left here would be a drop drawn behind the cage that the model knows nothing of.
  EXPECT_EQ(Level().boardView->GetDropViewByTileIndex(9), nullptr);
}

TEST_F(LevelCheats, ADropOnACageTakesTheCageAwayAndAHoleStaysAHole) {
  PlayWithCheats(BoardPicture({"#....", "....."}).Cage(2, 2, true));
  Cheats& panel = Panel();
  panel.ToggleCheatsPanel();
  ASSERT_NE(CageAt(2), nullptr);
  panel.SelectDrop(13);
  panel.PlaceOnTile(2);
  // The cage must leave the view and the model's obstacle type together, or the disco ball would
  // be held by a cage nobody can see.
  EXPECT_EQ(CageAt(2), nullptr);
  EXPECT_EQ(Model().GetObstacleTypeByTileIndex(2), ObstacleType::None);
  EXPECT_EQ(DropAt(2), DropType::DiscoBall);
  // Minus one stands for an item that has no levels.
  EXPECT_EQ(LevelAt(2), -1);
  EXPECT_EQ(Level().boardView->GetDropViewByTileIndex(2)->dropType, DropType::DiscoBall);

  // The hole is tile 8, the top row's first.
  ASSERT_EQ(Model().tiles[8].tileType, TileType::Empty);
  // The disco ball is still chosen from above, so it is the hole that refuses the placement.
  panel.PlaceOnTile(8);
  EXPECT_EQ(Model().tiles[8].tileType, TileType::Empty);
  EXPECT_EQ(DropAt(8), DropType::None);
  EXPECT_EQ(Level().boardView->GetDropViewByTileIndex(8), nullptr);
}

TEST_F(LevelCheats, AHeldPointerPlacesOnceOnEachNewTileAndTileZeroWaitsForAnother) {
  PlayWithCheats(BoardPicture({"..R..", "RRbRR"}));
  Tap("CheatButton");
  session.Wait(0.6f);
  Tap("SelectDrop9");
  EXPECT_TRUE(Panel().HasDropSelection());
  // With an item chosen, a drag on the board must place it and not swap drops, so ordinary input
  // is off.
  EXPECT_FALSE(Level().input.IsBoardInteractable());
  // The last placement starts at tile 0, so the first drag's start there places nothing.
  driver.Swap(0, 1);
  EXPECT_NE(DropAt(0), DropType::SingleFirework);
  // The drag went from 0 to 1. Tile 0 equals the starting value of the last tile and is passed
  // over, and tile 1 is the first that differs.
  EXPECT_EQ(DropAt(1), DropType::SingleFirework);
  // The last tile is now 1, so both 3 and 0 count as new, and tile 0 gets the item it missed
  // before.
  driver.Swap(3, 0);
  EXPECT_EQ(DropAt(3), DropType::SingleFirework);
  EXPECT_EQ(DropAt(0), DropType::SingleFirework);

  Tap("ClearDropSelection");
  EXPECT_FALSE(Panel().HasDropSelection());
  EXPECT_TRUE(Level().input.IsBoardInteractable());
  // The same kind of drag after the choice is cleared must leave no firework behind.
  driver.Swap(5, 6);
  EXPECT_NE(DropAt(5), DropType::SingleFirework);
}

TEST_F(LevelCheats, AChosenLevelOpensThePanelOnItsLevelTabAndARestartOpensNothing) {
  PlayWithCheats(BoardPicture({"R."}));
  // As a level button does once the server has taken the level.
  Panel().RestartGame();
  // Set after the restart call, which marks a plain restart itself, as the last check of this test
  // shows. The new scene finds this value when it opens.
  GeneralHelper::Instance().cheatStatus = CheatStatus::LevelChange;
  // Both conditions are asked of the current scene: during the change there may be no panel, and
  // Loaded guards the use of Find's result.
  WaitUntil([] { return Loaded() && Find()->IsOpen(); }, 8);
  EXPECT_TRUE(Panel().IsOpen());
  EXPECT_EQ(Panel().CurrentTab(), Cheats::kLevelTab);
  // Buttons count from 0 and levels from 1, so button 6 of the first page is level 7.
  EXPECT_EQ(Panel().LevelOfButton(6), 7);
  EXPECT_TRUE(Level().isCheatActive);

  Panel().RestartGame();
  WaitUntil([] { return Loaded() && BasicMatch3::CurrentLevel()->input.IsBoardInteractable(); }, 8);
  // The board is ready already; the extra second gives a panel that wrongly opens late the time to
  // show itself.
  session.Wait(1);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_EQ(GeneralHelper::Instance().cheatStatus, CheatStatus::Restart);
}

TEST_F(LevelCheats, TheBackgroundsTurnBlackAndWhiteInTurn) {
  PlayWithCheats(BoardPicture({"R."}));
  // Taken once and used for both colours, since the switch recolours the images and keeps them in
  // place.
  const std::vector<Image*> images = Level().background->GetAllInChildren<Image>();
  ASSERT_FALSE(images.empty());
  Panel().AddRemoveBg();
  for (const Image* image : images) EXPECT_EQ(image->color, (Color{0, 0, 0, 1}));
  Panel().AddRemoveBg();
  for (const Image* image : images) EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
}

// The function is static and needs no level, so this runs without the fixture.
TEST(LevelCheatsJump, GoesToTheLevelAskedWithinTheCampaign) {
  struct Case {
    int level, offset, expected;
  };
  for (const Case& c :
       {Case{3, -5, 1}, Case{955, 10, 960}, Case{40, -1, 39}, Case{1, 1, 2}, Case{960, 1, 960}}) {
    EXPECT_EQ(Cheats::ClampedLevel(c.level, c.offset, 960), c.expected)
        << c.level << " " << c.offset;
  }
}

TEST_F(LevelCheats, ThirtyTwoPagesOfThirtyLevelsEachButtonLoadingItsOwn) {
  PlayWithCheats(BoardPicture({"R."}));
  Cheats& panel = Panel();
  panel.btnClicked(Cheats::kLevelTab);
  // Pressing the tab that is already open must not move the page.
  panel.btnClicked(Cheats::kLevelTab);
  EXPECT_EQ(panel.CurrentPage(), 0);
  EXPECT_EQ(panel.LevelOfButton(0), 1);
  EXPECT_EQ(panel.LevelOfButton(29), 30);
  panel.PreviousPageClicked();
  EXPECT_EQ(panel.CurrentPage(), 0);
  // More presses than there are pages, so the count has to stop at the last one, which is 31 when
  // counted from 0.
  for (int i = 0; i < 40; ++i) panel.NextPageClicked();
  EXPECT_EQ(panel.CurrentPage(), 31);
  // Page 31 starts at 31 * 30 + 1 = 931 and ends at 960.
  EXPECT_EQ(panel.LevelOfButton(0), 931);
  EXPECT_EQ(panel.LevelOfButton(29), 960);
  panel.PreviousPageClicked();
  EXPECT_EQ(panel.LevelOfButton(0), 901);

  // A campaign that does not fill its last page hides the rest of it.
  GeneralHelper::Instance().maxLevel = 950;
  // The tab is chosen again after the change, which brings the page back to where forty steps
  // reach the end.
  panel.btnClicked(Cheats::kLevelTab);
  for (int i = 0; i < 40; ++i) panel.NextPageClicked();
  EXPECT_EQ(panel.CurrentPage(), 31);
  EXPECT_EQ(panel.LevelOfButton(19), 950);
  // Level 950 is button 19 on a page that starts at 931. Button 20 would be 951, past the
  // campaign, and has no level.
  EXPECT_EQ(panel.LevelOfButton(20), std::nullopt);
  // The helper is a shared instance, so the limit is put back for whatever runs next.
  GeneralHelper::Instance().maxLevel = 960;
}

TEST_F(LevelCheats, TheFrameRateSwitchLeavesNoKeyWhenPressedTwice) {
  PlayWithCheats(BoardPicture({"R."}));
  Panel().DisplayFPS();
  EXPECT_TRUE(Prefs().HasKey(BasicMatch3::kFrameRateKey));
  // The readout is looked for after a short wait, and so is its absence below.
  session.Wait(0.1f);
  EXPECT_NO_THROW(playtest::VisibleNode("FrameRateText"));
  Panel().DisplayFPS();
  // Switching off removes the key and does not store a zero, so code that asks whether the key
  // exists gets the right answer.
  EXPECT_FALSE(Prefs().HasKey(BasicMatch3::kFrameRateKey));
  session.Wait(0.1f);
  EXPECT_ANY_THROW(playtest::VisibleNode("FrameRateText"));
}

TEST_F(LevelCheats, RestartsArmTheirBoostersAndMarkTheRestart) {
  namespace Keys = PreGameBoosterKeys;
  PlayWithCheats(BoardPicture({"R."}));
  Panel().RestartAll();
  // The three boosters are armed through stored preferences, where the next start of a level can
  // find them.
  for (const std::string_view key : {Keys::kDisco, Keys::kTriple, Keys::kDouble})
    EXPECT_EQ(Prefs().GetInt(key), 1) << key;
  EXPECT_EQ(GeneralHelper::Instance().cheatStatus, CheatStatus::Restart);
}

TEST_F(LevelCheats, TheDifficultyReadoutNamesTheModeAndEachColoursChance) {
  PlayWithCheats(BoardPicture({"R."}).Colors(4));
  EXPECT_EQ(Panel().DifficultyText(),
            "Normal\nRed: 0.25\nYellow: 0.25\nPurple: 0.25\nBlue: 0.25\n");
  // A level without special spawners leaves the heading alone.
  EXPECT_EQ(Panel().SpecialSpawnersText(), "Special Spawners\n");
}

TEST_F(LevelCheats, KeepsTheLastErrorOfAnyThreadAloneAndNothingElse) {
  PlayWithCheats(BoardPicture({"R."}));
  // An error stored by an earlier run would spoil the check that warnings and plain lines store
  // nothing.
  Prefs().DeleteKey(kLastLogKey);
  LogWarning("a warning");
  LogInfo("a line");
  session.Wait(0.1f);
  EXPECT_FALSE(Prefs().HasKey(kLastLogKey));

  Panel().ToggleCheatsPanel();
  // Opens the tab that holds the log text, so that the label is visible when it is looked up.
  Panel().btnClicked(3);
  session.Wait(0.6f);
  LogError("the first");
  // Joined at once, so the worker's error is sure to come after the first. The short wait then
  // gives the panel frames to pick it up.
  std::thread([] { LogError("from a worker"); }).join();
  session.Wait(0.1f);
  EXPECT_EQ(Prefs().GetString(kLastLogKey), "from a worker");
  // The stored value and the text on the panel must both hold the later message alone, not a list
  // of the two.
  EXPECT_EQ(playtest::VisibleNode("LastLog").Require<Text>().PlainText(), "from a worker");
  // The two errors were logged on purpose, so they are taken out of the fixture's collection at
  // the end.
  errors.Take();
}

}  // namespace
}  // namespace mv::devtools
