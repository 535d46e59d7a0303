/*
 * Checks the panels for special and pattern spawners and the copying of spawner settings between
 * cells. A click with a spawner tool makes the cell a spawner and opens its panel on it; the panel
 * then edits that cell until it is opened on another. Copy and paste work on the buffer's current
 * tile and keep the ratios and the pattern entries in separate parts, so copying one leaves the
 * other as it was. The last test opens the real editor scene and paints the pattern panel's mini
 * cells with the mouse.
 */
#include "editor/editor_scene_fixture.h"
#include "editor/le_copy_paste.h"
#include "editor/le_pattern_spawner_settings.h"
#include "editor/le_special_spawner_settings.h"
#include "editor/le_tile_data.h"
#include "editor_fixture.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

using LEC = LE_Controller;

class SpawnerPanelsTest : public EditorTest {
 protected:
  SpawnerPanelsTest() {
    AddCells();
    // The size gives flat indexes their column and row, which the special panel's header shows.
    controller.xTilesCount = controller.yTilesCount = kSmallBoardSize;
    BuildPanels();
  }

  // Unlike plain indexing, at() throws on an index outside the board.
  LE_TileData& Cell(int index) { return *controller.tiles.at(index); }
  // The two overloads differ in more than their argument: with no index this just returns the
  // panel, while Special(index) clicks the cell, which opens the panel on it.
  LE_SpecialSpawnerSettings& Special() {
    return palette->_specialSpawnerSettingsPanel->Require<LE_SpecialSpawnerSettings>();
  }
  LE_PatternSpawnerSettings& Pattern() {
    return palette->_patternSpawnerSettingsPanel->Require<LE_PatternSpawnerSettings>();
  }
  LE_CopyPaste& Buffer() { return *controller.copyPaste; }

  /// The cell made a spawner of that kind with its tool, as a click on it would.
  LE_TileData& Special(int index) {
    Cell(index).SpawnerSpecialLeftClick();
    return Cell(index);
  }
  LE_TileData& Patterned(int index) {
    Cell(index).SpawnerPatternLeftClick();
    return Cell(index);
  }
  // Makes the cell the one that copy and paste work on. The tile and its index are set together to
  // keep them in step, and no tool action runs.
  void Click(LE_TileData& cell) {
    Buffer().currentTile = cell;
    Buffer().currentTileIndex = cell.tileIndex;
  }
  // A cell's own children come first and number kFixedChildCount; whatever lies beyond them is the
  // view of a drop or another element.
  int ElementViews(const LE_TileData& cell) {
    return cell.GetNode().ChildCount() - kFixedChildCount;
  }
};

TEST_F(SpawnerPanelsTest, EveryChanceHasItsInputsAndFieldsOnce) {
  std::set<const void*> seen;
  for (const SpawnerChanceRow& row : kSpawnerChanceRows) {
    // The table's columns are pointers to members, so one row leads to the special panel's input,
    // the controller's input for normal spawners and the cell's field.
    EXPECT_TRUE(Special().*row.panelInput) << row.name;
    EXPECT_TRUE(controller.*row.levelInput) << row.name << " of the normal spawners";
    Cell(0).*row.cell = 1;
  }
  int sum = 0;
  for (const SpawnerChanceRow& row : kSpawnerChanceRows) sum += Cell(0).*row.cell;
  EXPECT_EQ(sum, 28) << "no two rows share a field";
  // The position in the table matters, not just the presence of the row: the owl egg must stay at
  // index 26.
  EXPECT_EQ(kSpawnerChanceRows[26].type, BasicMatch3::DropType::OwlEgg)
      << "the owl egg before the disco ball";
  EXPECT_EQ(kSpawnerChanceRows[21].level, 2);
}

TEST_F(SpawnerPanelsTest, TheSpecialSpawnersPanelEditsTheCellItWasOpenedOn) {
  Special().SetSpawnerData();  // before it was opened: nothing to write into

  LE_TileData& spawner = Special(19);
  EXPECT_TRUE(Special().GetNode().IsActiveSelf());
  // Column and row count from 1: index 19 on a board 8 wide is 2 * 8 + 3, hence column 4, row 3.
  EXPECT_EQ(Special().header->GetText(), "Special Spawner (4x3)");
  EXPECT_EQ(Special().redRatioIF->GetText(), "") << "0 shows as empty text";
  Special().SetSpawnerData();
  EXPECT_EQ(spawner.redRatio, 0);

  Special().yellowRatioIF->SetText("25");
  Special().owlEggIF->SetText("5");
  // Digits followed by a letter are refused as a whole instead of being read as 1. Yellow and the
  // owl egg are read earlier and keep 25 and 5; the 7 for the empty flower comes later and is
  // never stored.
  Special().flower2IF->SetText("1o");
  Special().emptyFlower3IF->SetText("7");
  Special().SetSpawnerData();
  EXPECT_EQ(spawner.yellowRatio, 25);
  EXPECT_EQ(spawner.owlEggRatio, 5);
  EXPECT_EQ(spawner.flower1_2Ratio, 0);
  EXPECT_EQ(spawner.flowerEmpty1_3Ratio, 0) << "the text that is no number stops the rest";

  // Opening the panel on another spawner must replace the 25 with that cell's own value, and
  // coming back must restore it.
  Special(20);
  EXPECT_EQ(Special().yellowRatioIF->GetText(), "");
  Special(19);
  EXPECT_EQ(Special().yellowRatioIF->GetText(), "25");
}

TEST_F(SpawnerPanelsTest, ThePatternPanelShowsAndWritesTheSixteenEntries) {
  LE_TileData& spawner = Patterned(10);
  spawner.pattern16Drops[0] = DropType::Red;
  // A level of -1 goes with a drop that has no levels.
  spawner.pattern16DropsLevels[0] = -1;
  spawner.pattern16Drops[1] = DropType::Firefly;
  spawner.pattern16DropsLevels[1] = 4;
  spawner.pattern16Drops[2] = DropType::DiscoFlower;
  spawner.pattern16DropsLevels[2] = 1;
  spawner.patternType = 2;
  // The click has already opened the panel on the empty pattern, so it is opened again to take up
  // the entries written since.
  Pattern().InitializePatternSpawnerData(spawner);
  LE_PatternSpawnerSettings& panel = Pattern();
  EXPECT_EQ(panel.tiles[1]->dropType, DropType::Firefly);
  EXPECT_EQ(panel.selectedType->Chosen(), 2);
  EXPECT_EQ(ElementViews(*panel.tiles[0]), 1);
  EXPECT_EQ(ElementViews(*panel.tiles[1]), 0) << "a firefly has no level 4";
  EXPECT_EQ(ElementViews(*panel.tiles[3]), 0) << "an empty entry";
  // Asserted, because the view is fetched as the first child after the fixed ones just below.
  ASSERT_EQ(ElementViews(*panel.tiles[2]), 1);
  EXPECT_EQ(panel.tiles[2]->GetNode().Child(kFixedChildCount).name,
            panel.tiles[2]->child->flower[3].picture)
      << "a level-1 flower looks as on the board";

  panel.tiles[3]->dropType = DropType::Green;
  panel.tiles[3]->dropLevel = -1;
  // Changes to the mini cells reach the spawner only through this call. It writes back entry 1 as
  // well, whose level 4 could not be drawn, and must not alter it.
  panel.SetPatternSpawnerData();
  EXPECT_EQ(spawner.pattern16Drops[3], DropType::Green);
  EXPECT_EQ(spawner.pattern16Drops[1], DropType::Firefly);
  EXPECT_EQ(spawner.pattern16DropsLevels[1], 4) << "kept as it was";
  panel.selectedType->Choose(1);
  EXPECT_EQ(spawner.patternType, 1) << "the type is written as it is chosen";

  // Opening another cell shows its pattern; the views of the last one go.
  LE_TileData& other = Patterned(11);
  // Removed views may still be among the children for a moment, so some time passes before they
  // are counted.
  RunFor(0.05f);
  EXPECT_EQ(ElementViews(*panel.tiles[0]), 0);
  EXPECT_EQ(panel.tiles[0]->dropType, DropType::None);
  // Opening the panel must not write the pattern it was showing into the new cell: the green entry
  // stays with cell 10.
  EXPECT_EQ(other.pattern16Drops[3], DropType::None);
}

TEST_F(SpawnerPanelsTest, CopyAndPasteKeepTheirTwoPartsApart) {
  LE_TileData& special = Special(1);
  special.greenRatio = 30;
  special.cheese2Ratio = 4;
  LE_TileData& pattern = Patterned(2);
  pattern.pattern16Drops[5] = DropType::OwlEgg;
  pattern.patternType = 3;
  LE_TileData& plain = Cell(3);

  Click(pattern);
  KeyDown("Left Ctrl");
  PressKey("C");
  EXPECT_EQ(LEC::selectedTool, ToolType::none) << "C with Control copies and chooses no tool";
  EXPECT_EQ(Buffer().pattern16Drops[5], DropType::OwlEgg);
  Click(special);
  // Only a pattern has been copied so far. A special spawner takes the ratio part alone, and that
  // still holds zeros, so the 30 is overwritten.
  PressKey("V");
  EXPECT_EQ(special.greenRatio, 0) << "the ratio part, zeros before any copy";
  EXPECT_EQ(Special().header->GetText(), "Special Spawner (2x1)") << "its panel shows the paste";

  // The paste above cleared both ratios, so they are set again before the copy.
  special.greenRatio = 30;
  special.cheese2Ratio = 4;
  PressKey("C");
  LE_TileData& second = Special(9);
  Click(second);
  PressKey("V");
  EXPECT_EQ(second.greenRatio, 30);
  EXPECT_EQ(second.cheese2Ratio, 4);

  LE_TileData& target = Patterned(4);
  target.patternType = 1;
  Click(target);
  // The last copy came from a special spawner, yet the owl egg from the earlier pattern copy
  // arrives, because that copy filled only the ratio part.
  PressKey("V");
  EXPECT_EQ(target.pattern16Drops[5], DropType::OwlEgg) << "the pattern copied first is kept";
  EXPECT_EQ(target.patternType, 1) << "the type is not part of the copy";
  EXPECT_EQ(Pattern().tiles[5]->dropType, DropType::OwlEgg);

  std::vector<std::string> lines;
  {
    // The listener hears the log only while it lives, so the braces limit the check to this one
    // paste.
    const LogListener listener(
        [&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Click(plain);
    PressKey("V");
  }
  EXPECT_THAT(lines, testing::IsEmpty()) << "nothing pasted, nothing logged";
  EXPECT_EQ(plain.greenRatio, 0);
  EXPECT_FALSE(plain.isSpecialSpawner || plain.isPatternSpawner);
  // Control has to be up here, or the next C would copy again.
  KeyUp("Left Ctrl");
  PressKey("C");
  EXPECT_EQ(LEC::selectedTool, ToolType::cheese) << "C alone chooses the cheese tool";
}

TEST_F(SpawnerPanelsTest, ControlAndVInAnInputPasteItsTextAndNotTheSpawners) {
  LE_TileData& spawner = Special(12);
  spawner.redRatio = 15;
  Click(spawner);
  KeyDown("Left Ctrl");
  PressKey("C");
  // Moved away from the copied 15, so that a paste into the cell would show.
  spawner.redRatio = 40;
  // While an input has the focus, Control and V belong to its text.
  Special().redRatioIF->field->Focus();
  PressKey("V");
  EXPECT_EQ(spawner.redRatio, 40) << "the typing keeps the cell as it is";
  Special().redRatioIF->EndEditing();
  // Set once more, so that the next check starts from 40 whatever the end of editing wrote into
  // the cell.
  spawner.redRatio = 40;
  PressKey("V");
  EXPECT_EQ(spawner.redRatio, 15) << "with no input typed into, the buffer's";
  KeyUp("Left Ctrl");
}

TEST_F(SpawnerPanelsTest, LettingGoOfEitherControlKeyEndsTheMode) {
  KeyDown("Left Ctrl");
  KeyDown("Right Ctrl");
  EXPECT_TRUE(Buffer().cmdPressed);
  // The mode is a flag, not a count of held keys: two keys went down and one release ends it,
  // though the left key is still held.
  KeyUp("Right Ctrl");
  EXPECT_FALSE(Buffer().cmdPressed);
  KeyDown("Left GUI");
  EXPECT_TRUE(Buffer().cmdPressed);
  KeyUp("Left GUI");
  EXPECT_FALSE(Buffer().cmdPressed);
}

}  // namespace
}  // namespace mv::editor

namespace mv::editor {
namespace {

class PatternInTheScene : public EditorScene {};

TEST_F(PatternInTheScene, TheMiniCellsTakeTheDropToolsFromTheMouse) {
  LE_Controller& editor = Open(8);
  Tick(10);
  LE_TileData& spawner = Cell(60);
  LE_Controller::selectedTool = ToolType::patternSpawnerPlace;
  spawner.SpawnerPatternLeftClick();
  LE_PatternSpawnerSettings& panel = *spawner.patternSpawnerSettings;
  ASSERT_TRUE(panel.GetNode().IsActiveInHierarchy());
  // Clicks a mini cell as a mouse would. The pointer moves there and a tick passes before the
  // press, the button stays down for two ticks, and the right button travels as a named key event
  // instead of a pointer event.
  const auto click = [&](int entry, bool right) {
    const Vec2 at = MainCamera().WorldToScreen(panel.tiles[entry]->GetNode().Position());
    PointAt(at);
    Tick();
    if (right) {
      Key(true, std::string(kRightMouseButton));
    } else {
      Push(InputEvent::Kind::PointerDown, at);
    }
    Tick(2);
    if (right) {
      Key(false, std::string(kRightMouseButton));
    } else {
      Push(InputEvent::Kind::PointerUp, at);
    }
    Tick();
  };

  click(0, false);
  EXPECT_EQ(spawner.pattern16Drops[0], DropType::None) << "the pattern tool leaves the cells be";
  LE_Controller::selectedTool = ToolType::dropPlaceYellow;
  click(0, false);
  LE_Controller::selectedTool = ToolType::cheese;
  // The cheese type counts from 0 and the stored level from 1, so type 1 is written as level 2.
  LE_Controller::cheeseType = 1;
  click(5, false);
  EXPECT_EQ(spawner.pattern16Drops[0], DropType::Yellow);
  EXPECT_EQ(spawner.pattern16Drops[5], DropType::Cheese);
  EXPECT_EQ(spawner.pattern16DropsLevels[5], 2);
  // The cheese tool is still selected, and it removes the yellow drop all the same: the right
  // button clears what is there, whichever tool put it there.
  click(0, true);
  EXPECT_EQ(spawner.pattern16Drops[0], DropType::None) << "the right button takes it off";
  EXPECT_EQ(Cell(0).dropType, DropType::None) << "the board's cells are not painted through it";
  EXPECT_EQ(editor.tiles.size(), 64u);
  // The cheese type is static and would otherwise carry over into later tests.
  LE_Controller::cheeseType = 0;
}

}  // namespace
}  // namespace mv::editor
