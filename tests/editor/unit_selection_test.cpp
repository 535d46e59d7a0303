/*
 * Checks the drag box that applies the selected tool to a rectangle of cells. A press outside the
 * palette's band at the left starts the box, moves resize it and ring the cells under it, and the
 * release applies the tool's left or right action to those cells. The box works only while
 * multi-select is on, so the fixture turns it on. Snow is special: its box creates one area kept
 * by the snow controller and switches multi-select off. Some tools are left out of the box
 * altogether.
 */
#include "editor/unit_selection.h"

#include "editor/editor_board_fixture.h"
#include "editor/le_snow_controller.h"
#include "engine/input/input.h"
#include "engine/render/screen_overlay.h"
#include "engine/ui/rect_transform.h"

namespace mv::editor {
namespace {

using Kind = InputEvent::Kind;

// Build comes first, since the box, the snow controller and the palette are all taken from the
// board it makes.
class DragBoxTest : public EditorBoardTest {
 protected:
  DragBoxTest() {
    Build(kSmallBoardSize);
    box = scene.GetInChildren<UnitSelectionComponent>();
    snow = *controller->snowController;
    palette->ShortcutMultiMulti();
  }

  /// Presses on one point, drags to another over two ticks and lets go there.
  void Drag(Vec2 from, Vec2 to, bool left = true) {
    const std::string button(kRightMouseButton);
    Step({left ? InputEvent{Kind::PointerDown, from} : InputEvent{Kind::KeyDown, from, button},
          {Kind::PointerMove, from}});
    // A stop halfway makes the drag span several ticks instead of jumping to its end.
    Step({{Kind::PointerMove, (from + to) / 2.f}});
    Step({{Kind::PointerMove, to}});
    Step({left ? InputEvent{Kind::PointerUp, to} : InputEvent{Kind::KeyUp, to, button},
          {Kind::PointerMove, to}});
  }
  void Drag(const LE_TileData& from, const LE_TileData& to, bool left = true) {
    Drag(ScreenOf(from), ScreenOf(to), left);
  }

  // Counts the cells that show a ring. A cell may have no selectable component, which counts as no
  // ring.
  int Rings() const {
    int rings = 0;
    for (const Ref<LE_TileData>& cell : controller->tiles) {
      const auto* unit = cell->GetNode().Get<SelectableUnitComponent>();
      if (unit && unit->selectionCircle) ++rings;
    }
    return rings;
  }

  /// The cells with that drop, by index.
  std::vector<int> CellsWith(DropType drop) const {
    std::vector<int> found;
    for (const Ref<LE_TileData>& cell : controller->tiles) {
      if (cell->dropType == drop) found.push_back(cell->tileIndex);
    }
    return found;
  }

  Ref<UnitSelectionComponent> box;
  Ref<LE_SnowController> snow;
};

TEST_F(DragBoxTest, TheBoxAppliesTheToolsLeftOrRightActionToTheCellsUnderIt) {
  LE_Controller::selectedTool = ToolType::ice;
  Drag(Cell(2, 1), Cell(3, 3));
  std::vector<int> iced;
  for (const Ref<LE_TileData>& cell : controller->tiles) {
    if (cell->isIce) iced.push_back(cell->tileIndex);
  }
  // Rows 2 and 3 by columns 1 to 3, both corners included: 2 * 8 + 1 = 17 up to 3 * 8 + 3 = 27.
  EXPECT_EQ(iced, (std::vector<int>{17, 18, 19, 25, 26, 27}));

  Drag(Cell(3, 2), Cell(3, 3), /*left=*/false);
  EXPECT_FALSE(Cell(3, 2).isIce);
  EXPECT_FALSE(Cell(3, 3).isIce);
  // The right-button box began one column further on, so this cell keeps its ice.
  EXPECT_TRUE(Cell(3, 1).isIce);

  // W box-fills with any tool that the box applies.
  LE_Controller::selectedTool = ToolType::dropPlaceYellow;
  Drag(Cell(6, 0), Cell(7, 7));
  // Two full rows of 8 cells.
  EXPECT_EQ(CellsWith(DropType::Yellow).size(), 16u);
}

TEST_F(DragBoxTest, APressInThePalettesBandStartsNoBox) {
  LE_Controller::selectedTool = ToolType::dropPlaceRed;
  // Only the point of the press decides: at x = 150 it lies in the band, so nothing is painted
  // although the drag crosses the board.
  Drag({150, ScreenOf(Cell(4, 4)).y}, ScreenOf(Cell(0, 7)));
  EXPECT_TRUE(CellsWith(DropType::Red).empty());
  EXPECT_EQ(Rings(), 0);
}

TEST_F(DragBoxTest, TheCellsUnderTheBoxAreRingedUntilTheNextPressOutsideTheBand) {
  LE_Controller::selectedTool = ToolType::none;
  const Vec2 from = ScreenOf(Cell(1, 1));
  Step({{Kind::PointerDown, from}, {Kind::PointerMove, from}});
  Step({{Kind::PointerMove, ScreenOf(Cell(2, 3))}});
  // Rows 1 and 2 by columns 1 to 3, ringed while the button is still down.
  EXPECT_EQ(Rings(), 6);
  // The box is drawn over everything while it is dragged: its fill, then its four edges.
  const auto& drawn = scene.GetInChildren<ScreenOverlay>()->Rectangles();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].area, ScreenRectBetween(from, ScreenOf(Cell(2, 3))));
  EXPECT_EQ(drawn[0].color, UnitSelectionComponent::kFill);

  // Pulling the box back must take rings off again: just columns 1 and 2 of row 1 remain.
  Step({{Kind::PointerMove, ScreenOf(Cell(1, 2))}});
  EXPECT_EQ(Rings(), 2);
  Step({{Kind::PointerUp, ScreenOf(Cell(1, 2))}});
  Tick();
  EXPECT_EQ(Rings(), 2);
  EXPECT_TRUE(scene.GetInChildren<ScreenOverlay>()->Rectangles().empty());
  // A press in the band starts no new box, so the old rings stay.
  Step({{Kind::PointerDown, {120, 300}}});
  Step({{Kind::PointerUp, {120, 300}}});
  EXPECT_EQ(Rings(), 2);
  // The right button starts a box too. The move comes first in the step, so that the press falls
  // on the cell.
  Step({{Kind::PointerMove, ScreenOf(Cell(5, 5))},
        {Kind::KeyDown, ScreenOf(Cell(5, 5)), std::string(kRightMouseButton)}});
  // The last box's rings went with the press; the new box holds only the cell under it.
  EXPECT_EQ(Rings(), 1);
  EXPECT_TRUE(Cell(5, 5).GetNode().Get<SelectableUnitComponent>()->selectionCircle);
}

TEST_F(DragBoxTest, TheBoxLeavesTheToolsItDoesNotApply) {
  // Every cell is described as text, so one comparison at the end finds a change in any of them.
  const std::vector<std::string> before = [&] {
    std::vector<std::string> all;
    for (const Ref<LE_TileData>& cell : controller->tiles) all.push_back(Describe(*cell));
    return all;
  }();
  // A spawner stands in the corner while the boxes are dragged and is removed again before the
  // comparison, which could not match otherwise.
  Cell(0, 0).SpawnerLeftClick();
  for (const ToolType tool :
       {ToolType::orangutan, ToolType::coconut, ToolType::orangeBasket, ToolType::generator,
        ToolType::specialSpawnerPlace, ToolType::patternSpawnerPlace}) {
    LE_Controller::selectedTool = tool;
    Drag(Cell(3, 1), Cell(5, 6));
  }
  Cell(0, 0).SpawnerRightClick();
  Tick();
  std::vector<std::string> after;
  for (const Ref<LE_TileData>& cell : controller->tiles) after.push_back(Describe(*cell));
  EXPECT_EQ(after, before);
}

TEST_F(DragBoxTest, ASnowBoxOfFourCellsOrMoreMakesARedAreaOfTenAndEndsMultiSelect) {
  LE_Controller::selectedTool = ToolType::snow;
  LE_Controller::snowPlacementActive = true;
  // Three cells are too few for an area, but the attempt still uses up multi-select.
  Drag(Cell(4, 1), Cell(4, 3));
  EXPECT_TRUE(snow->snowList.empty());
  EXPECT_FALSE(LE_Controller::multipleSelectActive);

  // With multi-select off the next box does nothing.
  Drag(Cell(4, 1), Cell(5, 2));
  EXPECT_TRUE(snow->snowList.empty());

  palette->ShortcutMultiMulti();
  Drag(Cell(4, 1), Cell(5, 2));
  ASSERT_EQ(snow->snowList.size(), 1u);
  const LE_Snow& area = *snow->snowList[0];
  // Rows 4 and 5 by columns 1 and 2: 4 * 8 + 1 = 33 up to 5 * 8 + 2 = 42.
  EXPECT_EQ(area.indexes, (std::vector<int>{33, 34, 41, 42}));
  EXPECT_EQ(area.dropType, DropType::Red);
  EXPECT_EQ(area.dropCount, 10);
  EXPECT_FALSE(LE_Controller::multipleSelectActive);
  EXPECT_EQ(LE_Controller::selectedTool, ToolType::snow);
  // The area belongs to the snow controller, and the cell under it stays a plain tile.
  EXPECT_EQ(Describe(Cell(4, 1)), "tile");
}

// The snow button's own click turns the box on, or leaves it on: its release is no box, and the
// snow area is dragged next.
TEST_F(DragBoxTest, TheSnowButtonsOwnClickLeavesTheBoxForTheSnowArea) {
  const RectTransform& button = *palette->toolsSupport.at(35);
  const Vec2 at = MainCamera().WorldToScreen(button.GetNode().Position());
  // The test needs the button to lie inside the band, where a press cannot start a box.
  ASSERT_LT(at.x, UnitSelectionComponent::kStartBand);
  // The click has to end with multi-select on from either state; a plain toggle would switch it
  // off in the second round.
  for (const bool multiSelectBefore : {false, true}) {
    LE_Controller::selectedTool = ToolType::dropPlaceRed;
    if (multiSelectBefore) {
      palette->ShortcutMultiMulti();
    } else {
      palette->ShortcutMultiSingle();
    }
    Step({{Kind::PointerMove, at}, {Kind::PointerDown, at}});
    Step({{Kind::PointerUp, at}});
    ASSERT_EQ(LE_Controller::selectedTool, ToolType::snow);
    EXPECT_TRUE(LE_Controller::multipleSelectActive) << multiSelectBefore;

    // Areas from the first round remain, so the count is compared with its value before the drag.
    const std::size_t areas = snow->snowList.size();
    // Rows 4 and 5 in the first round, 1 and 2 in the second, so that the two areas do not
    // overlap.
    const int row = multiSelectBefore ? 1 : 4;
    Drag(Cell(row, 1), Cell(row + 1, 2));
    EXPECT_EQ(snow->snowList.size(), areas + 1) << multiSelectBefore;
    EXPECT_FALSE(LE_Controller::multipleSelectActive);
  }
}

}  // namespace
}  // namespace mv::editor
