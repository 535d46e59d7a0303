/*
 * Plays levels the way the editor's test play does and checks the cheats panel that comes with
 * them. PlayTest restarts the session, puts the level on the hand-over and loads the level scene;
 * the tests then work the panel through its buttons or by direct calls and read the result from
 * the model, the views and the touch helper. The thread through them is who holds the board's
 * input: a selection takes it from the board, and clearing the selection returns it unless the
 * board is busy. The time scale and the hand-over are global, so each run has to set or restore
 * what it depends on.
 */
#include "editor/devtools/cheats_controller.h"

#include "board/rules/touch_helper.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "editor/devtools/level_cheats.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "foundation/general_helper.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "play/board_input.h"
#include "play/developer_hooks.h"
#include "play/level_scene.h"
#include "playtest/inspect.h"
#include "support/level_fixture.h"

namespace mv::devtools {
namespace {

using BasicMatch3::BoardPicture;
using BasicMatch3::CurrentLevel;
using BasicMatch3::DropType;
using BasicMatch3::LevelData;
using BasicMatch3::Rest;
using BasicMatch3::TileType;

class TestGameCheats : public BasicMatch3::LevelTest {
 protected:
  // The time scale is global and outlives the fixture. The time scale test ends at 1.1, which
  // would speed up whatever runs next in the same process.
  ~TestGameCheats() override { Time().scale = 1; }

  /// The editor's test play: the level scene on the hand-over's record.
  void PlayTest(const LevelData& level, bool developerMode = false) {
    // Quitting first gives each call a fresh session, so one test can play several levels in a
    // row. Developer mode and the hand-over are both set after the restart and before LoadScene,
    // so they are in place when the scene starts.
    session.Quit();
    session.Running();
    if (developerMode) GeneralHelper::Instance().ActivateCheats();
    SceneHandOver& handOver = TheSceneHandOver();
    handOver.testLevelData = std::make_shared<const LevelData>(level);
    handOver.isLevelTesting = true;
    TheWorld().LoadScene(scenes::kLevel);
    // CurrentLevel() is null until the scene has made its level, hence the null test before
    // IsLevelLoaded().
    WaitUntil([] { return CurrentLevel() && CurrentLevel()->IsLevelLoaded(); });
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
  }
  static CheatsController* TestPanel() {
    const Node* scene = TheWorld().FindScene(scenes::kLevel);
    return scene ? scene->GetInChildren<CheatsController>() : nullptr;
  }
  bool BoardTakesInput() const { return Level().input.GetTouchHelper().IsEnabled(); }
  /// Holds the pointer down on the first tile and drags it over the others, then lets go.
  void DragOver(const std::vector<int>& tiles) {
    // Needs at least one tile, as tiles[0] and tiles.back() are read unchecked. Each event gets
    // two ticks of its own, so moves are not merged into one frame. With a single tile there is no
    // move at all, just a press and a release on the same spot.
    session.Push({.kind = InputEvent::Kind::PointerDown, .position = driver.PositionOf(tiles[0])});
    session.Tick(2);
    for (std::size_t i = 1; i < tiles.size(); ++i) {
      session.Push(
          {.kind = InputEvent::Kind::PointerMove, .position = driver.PositionOf(tiles[i])});
      session.Tick(2);
    }
    session.Push(
        {.kind = InputEvent::Kind::PointerUp, .position = driver.PositionOf(tiles.back())});
    session.Tick(2);
  }
  // An empty string stands for a hidden readout, so one comparison checks both text and
  // visibility. The panel must exist, since TestPanel() is dereferenced.
  std::string TimeScaleShown() const {
    const Text& readout = *TestPanel()->_TimeSacleText;
    return readout.GetNode().IsActiveInHierarchy() ? readout.GetText() : "";
  }
};

TEST_F(TestGameCheats, OnlyTheEditorsTestGameCarriesThePanelWhichStartsClosed) {
  // Play starts a level without the test hand-over, so neither the panel nor its toggle button may
  // turn up.
  Play(BoardPicture({"R."}));
  EXPECT_FALSE(TestPanel());
  EXPECT_FALSE(playtest::FindVisibleNode("ToggleCheatsPanel"));

  PlayTest(BoardPicture({"R."}));
  ASSERT_TRUE(TestPanel());
  EXPECT_FALSE(TestPanel()->IsVisible()) << "the scene gives it open, and the start toggles it";
  Tap("ToggleCheatsPanel");
  EXPECT_TRUE(TestPanel()->IsVisible());
  EXPECT_TRUE(playtest::FindVisibleNode("TestCheatsPanel/Body/SelectDrop13"));
}

TEST_F(TestGameCheats, ASelectionHoldsTheBoardAndThePanelThenOnlyCloses) {
  PlayTest(BoardPicture({"R."}));
  CheatsController& cheats = *TestPanel();
  cheats.ToggleCheatsPanel();
  Tap("TestCheatsPanel/Body/SelectDrop9");
  EXPECT_TRUE(cheats.HasDropSelection());
  EXPECT_EQ(cheats.SelectedDrop(), DropType::SingleFirework);
  EXPECT_FALSE(BoardTakesInput());
  EXPECT_EQ(cheats._dropSelectionPanelImage->color, CheatsController::kSelectionOnColor);
  EXPECT_EQ(cheats._selectedDropImage->picture, FindPicture("power_ups/single"));

  cheats.SelectDrop(7);  // a number without a picture of its own keeps the one shown
  EXPECT_EQ(cheats.SelectedDrop(), DropType::Random);
  EXPECT_EQ(cheats._selectedDropImage->picture, FindPicture("power_ups/single"));

  // Closing with a selection does three things at once: it hides the panel, drops the selection
  // with its colour and picture, and lets the board take input again.
  cheats.ToggleCheatsPanel();
  EXPECT_FALSE(cheats.IsVisible());
  EXPECT_FALSE(cheats.HasDropSelection());
  EXPECT_TRUE(BoardTakesInput());
  EXPECT_EQ(cheats._dropSelectionPanelImage->color, CheatsController::kSelectionOffColor);
  EXPECT_EQ(cheats._selectedDropImage->picture, FindPicture("ui/cross"));

  // A selection made while it is closed keeps it closed.
  cheats.SelectDrop(1);
  // With the panel closed and a drop chosen, the toggle neither opens the panel nor clears the
  // choice.
  cheats.ToggleCheatsPanel();
  EXPECT_FALSE(cheats.IsVisible());
  EXPECT_TRUE(cheats.HasDropSelection());
}

TEST_F(TestGameCheats, ClosingWhileTheBoardIsBusyLeavesTheBoardsInputToTheBoard) {
  PlayTest(BoardPicture({"..R..", "RRbRR"}));
  CheatsController& cheats = *TestPanel();
  cheats.ToggleCheatsPanel();
  // Tile 10 is the R in column 2 of row 1 and tile 2 is the b below it, so the swap completes
  // RRRRR in row 0 and the board switches its own input off while that plays out.
  Swap(10, 2);
  ASSERT_FALSE(BoardTakesInput()) << "the move is still playing out";
  // The panel may hand input back only if its own selection took it. If closing or clearing
  // enabled the helper regardless, the player could swipe in the middle of a move.
  cheats.ToggleCheatsPanel();
  EXPECT_FALSE(cheats.IsVisible());
  EXPECT_FALSE(BoardTakesInput()) << "no selection of the panel's held it";
  cheats.ClearDropSelection();
  EXPECT_FALSE(BoardTakesInput());
  Settle();
  EXPECT_TRUE(BoardTakesInput());
}

TEST_F(TestGameCheats, FillingTheBoardReplacesEveryDropOfATileAndLeavesTheHoles) {
  PlayTest(BoardPicture({"#RB#", "1YP."}));
  // The last string of a picture is row 0 and a row has 8 tiles, so "#RB#" is row 1 and starts at
  // tile 8. Its holes in columns 0 and 3 are tiles 8 + 0 and 8 + 3.
  const int holes[] = {8, 11};
  CheatsController& cheats = *TestPanel();
  // A copy of the tiles, compared after two fills that must change nothing: one with no selection
  // and one with Random selected.
  const std::vector<BasicMatch3::TileData> before = Model().tiles;
  cheats.PlaceSelectedDropToAll();
  cheats.SelectDrop(static_cast<int>(DropType::Random));
  cheats.PlaceSelectedDropToAll();
  EXPECT_EQ(Model().tiles, before) << "nothing chosen, or nothing that the board can show";
  cheats.SelectDrop(static_cast<int>(DropType::DiscoBall));
  cheats.PlaceSelectedDropToAll();
  const BasicMatch3::BoardView& board = *Level().boardView;
  for (int tile = 0; tile < 64; ++tile) {
    // Model and view are checked separately, because a fill has to replace both. A hole must keep
    // its Empty type and stay without a view.
    const BasicMatch3::DropView* view = board.GetDropViewByTileIndex(tile);
    if (std::ranges::count(holes, tile)) {
      EXPECT_EQ(Model().tiles[tile].tileType, TileType::Empty);
      EXPECT_FALSE(view) << tile;
      continue;
    }
    EXPECT_EQ(Model().tiles[tile].dropData.dropType, DropType::DiscoBall) << tile;
    ASSERT_TRUE(view) << tile;
    EXPECT_EQ(view->dropType, DropType::DiscoBall) << tile;
    EXPECT_TRUE(view->isBlastable) << tile;
    EXPECT_EQ(view->tileIndex, tile);
  }
  cheats.ClearDropSelection();
  EXPECT_TRUE(driver.CheckRest()) << "model and views agree, and the old views went back";
}

TEST_F(TestGameCheats, DraggingPlacesOnceOnEachTileEnteredAndTileZeroOnlyAfterAnother) {
  // The top row keeps a move, so that the level has no reason to shuffle the board.
  PlayTest(BoardPicture({"GGYG", "RBRB", "BRBR"}));
  CheatsController& cheats = *TestPanel();
  cheats.SelectDrop(static_cast<int>(DropType::Green));
  const auto dropAt = [this](int tile) { return Model().tiles[tile].dropData.dropType; };

  // The panel remembers the last tile it placed on and starts out at 0, so a first press on tile 0
  // looks like a repeat and places nothing. Row 0 is "BRBR", hence the Blue that stays.
  DragOver({0});
  EXPECT_EQ(dropAt(0), DropType::Blue) << "the previous placement counts as tile 0";
  // The remembered tile goes from 0 to 1 to 2, and the second move on 2 is a repeat. That leaves 2
  // as the last placement, so the next press on tile 0 does place.
  DragOver({1, 2, 2});
  EXPECT_EQ(dropAt(1), DropType::Green);
  EXPECT_EQ(dropAt(2), DropType::Green);
  EXPECT_EQ(dropAt(3), DropType::Red);
  DragOver({0});
  EXPECT_EQ(dropAt(0), DropType::Green);
  EXPECT_EQ(Level().boardView->GetDropViewByTileIndex(0)->dropType, DropType::Green);
  cheats.ClearDropSelection();
  const DropType before = dropAt(4);
  DragOver({4});
  EXPECT_EQ(dropAt(4), before) << "no selection, nothing placed";
}

TEST_F(TestGameCheats, ChoosingInOnePanelClearsTheOthersAndOnlyTheChoosingOnePlaces) {
  PlayTest(BoardPicture({"RBRB", "BRBR"}), /*developerMode=*/true);
  CheatsController& test = *TestPanel();
  devtools::Cheats& level =
      *TheWorld().FindScene(scenes::kLevel)->GetInChildren<devtools::Cheats>();
  const auto dropAt = [this](int tile) { return Model().tiles[tile].dropData.dropType; };

  // Both panels work on the same touch helper. The level panel's selection is cleared as the test
  // panel chooses, and that clearing must not leave the board enabled under the new selection.
  level.SelectDrop(static_cast<int>(DropType::Yellow));
  test.SelectDrop(static_cast<int>(DropType::Green));
  EXPECT_FALSE(level.HasDropSelection());
  EXPECT_TRUE(test.HasDropSelection());
  EXPECT_FALSE(BoardTakesInput()) << "the panel that chose holds the board";
  // The drag starts at tile 1, since a first placement on tile 0 would be skipped. If the level
  // panel still placed as well, Yellow could show up here.
  DragOver({1, 2});
  EXPECT_EQ(dropAt(1), DropType::Green);
  EXPECT_EQ(dropAt(2), DropType::Green);

  // The level's panel chooses while it is open.
  level.ToggleCheatsPanel();
  session.Wait(0.6f);
  level.SelectDrop(static_cast<int>(DropType::Yellow));
  EXPECT_FALSE(test.HasDropSelection());
  EXPECT_EQ(test._selectedDropImage->picture, FindPicture("ui/cross"));
  EXPECT_FALSE(BoardTakesInput());
  // Tiles 3 and 9 held Red and Blue, so Yellow there can come only from the level panel. The
  // pointer jumps straight from one to the other, with no event on a tile between.
  DragOver({3, 9});
  EXPECT_EQ(dropAt(3), DropType::Yellow);
  EXPECT_EQ(dropAt(9), DropType::Yellow);
  level.ClearDropSelection();
  EXPECT_TRUE(BoardTakesInput());
}

TEST_F(TestGameCheats, ASelectionKeepsTheBoardThroughTheTurnsEndItsPlacingSetsOff) {
  PlayTest(BoardPicture({"BGBG", "RRBR"}), /*developerMode=*/true);
  CheatsController& cheats = *TestPanel();
  cheats.SelectDrop(static_cast<int>(DropType::Red));
  // Row 0 is "RRBR", so Red on tile 2 makes four in a row. The wait below gives the turn this sets
  // off time to end while the selection is still held.
  DragOver({2});
  ASSERT_EQ(Model().tiles[2].dropData.dropType, DropType::Red);
  session.Wait(3);
  EXPECT_TRUE(cheats.HasDropSelection());
  EXPECT_FALSE(BoardTakesInput()) << "the turn's end gave the swipes back under the selection";
  cheats.ClearDropSelection();
  EXPECT_TRUE(BoardTakesInput());
}

TEST_F(TestGameCheats, ThePanelGoesUnderAPopupOfTheLevelWhileItIsOpen) {
  PlayTest(BoardPicture({"RBRB", "BRBR"}), /*developerMode=*/true);
  CheatsController& cheats = *TestPanel();
  cheats.ToggleCheatsPanel();
  const auto covered = [](const char* name) {
    const Node& button = playtest::VisibleNode(name);
    // Takes what the pointer would hit at the button's centre and climbs its parents. Meeting the
    // button means that it or something inside it gets the press; a hit elsewhere, or none, counts
    // as covered.
    const Node* hit = ThePointer().HitAt(playtest::ScreenRectOf(button).Center());
    for (const Node* node = hit; node; node = node->Parent()) {
      if (node == &button) return false;
    }
    return true;
  };
  EXPECT_FALSE(covered("TestCheatsPanel/Body/EditorButtonClicked"));
  BasicMatch3::LoseGameForCheat(Level());
  session.Wait(1);
  EXPECT_TRUE(covered("TestCheatsPanel/Body/EditorButtonClicked")) << "the popup lies over it";
  EXPECT_TRUE(covered("ToggleCheatsPanel"));
}

TEST_F(TestGameCheats, TheTimeScaleShowsForOneRealSecondAfterItsLastChange) {
  PlayTest(BoardPicture({"R."}));
  Tap("ToggleCheatsPanel");
  // One press is a step of 0.1, so seven of them lead from 1.0 to 0.3.
  for (int i = 0; i < 7; ++i) Tap("TestCheatsPanel/Body/DecreaseGameTimeScale");
  EXPECT_EQ(TimeScaleShown(), "0.3");
  session.Wait(0.6f);
  Tap("TestCheatsPanel/Body/DecreaseGameTimeScale");
  EXPECT_EQ(TimeScaleShown(), "0.2");
  // Now 1.4 seconds after the first presses but 0.8 after the latest, so the readout stays; 0.3
  // more makes 1.1 and hides it. At a scale of 0.2 those 1.1 seconds are only 0.22 of game time,
  // so a timer on game time would still be showing it.
  session.Wait(0.8f);
  EXPECT_EQ(TimeScaleShown(), "0.2") << "the second press started the second anew";
  session.Wait(0.3f);
  EXPECT_EQ(TimeScaleShown(), "");
  Tap("TestCheatsPanel/Body/ResetGameTimeScale");
  EXPECT_EQ(TimeScaleShown(), "1.0");
  Tap("TestCheatsPanel/Body/IncreaseGameTimeScale");
  EXPECT_EQ(TimeScaleShown(), "1.1");
}

TEST_F(TestGameCheats, FinishWinsTheTestAndTheEditorButtonLeadsBackToTheEditor) {
  PlayTest(BoardPicture({"..R..", "RRbRR"}));
  Tap("ToggleCheatsPanel");
  Tap("TestCheatsPanel/Body/FinishGame");
  EXPECT_FALSE(TestPanel()->IsVisible());
  EXPECT_EQ(Settle(), Rest::Won);

  PlayTest(BoardPicture({"R."}));
  Tap("ToggleCheatsPanel");
  // The reference turns null once the old panel is destroyed. Waiting for a loaded level alone
  // would succeed at once, on the run that is about to be replaced.
  const Ref<CheatsController> before = *TestPanel();
  Tap("TestCheatsPanel/Body/RestartGame");
  WaitUntil([&before] {
    return !before && TestPanel() && CurrentLevel() && CurrentLevel()->IsLevelLoaded();
  });
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_FALSE(TestPanel()->IsVisible()) << "a new run of the scene, with a new panel";

  Tap("ToggleCheatsPanel");
  Tap("TestCheatsPanel/Body/EditorButtonClicked");
  WaitUntil([] { return TheWorld().FindScene(scenes::kLevelEditor) != nullptr; });
  EXPECT_FALSE(CurrentLevel());
}

}  // namespace
}  // namespace mv::devtools
