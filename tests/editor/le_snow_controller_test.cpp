/*
 * Builds a small editor board and checks the rectangular snow areas laid on it: their geometry,
 * their order in the list, loading from a record, and the controls for colour and count. The
 * fixture takes the snow controller out of the built board, and Add puts cells in through AddSnow
 * and then looks the finished area up in snowList. Since tests change areas through references
 * into that list, a reference is good only as long as its area is. Deleting and loading take
 * effect later, so those tests advance frames before they read the list again.
 */
#include "editor/le_snow_controller.h"

#include "editor/editor_board_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

class SnowTest : public EditorBoardTest {
 protected:
  // Build has to come first, since the snow controller is reached through the controller it sets
  // up.
  SnowTest() {
    Build(kSmallBoardSize);
    snow = *controller->snowController;
  }

  LE_Snow& Add(std::vector<int> cells) {
    snow->AddSnow(cells);
    // The controller gets the cells in the caller's order, but the lookup compares with a sorted
    // copy, as indexes is expected in ascending order. If two areas hold the same cells, the first
    // in the list is returned.
    std::ranges::sort(cells);
    for (const Ref<LE_Snow>& area : snow->snowList) {
      if (area->indexes == cells) return *area;
    }
    throw std::logic_error("no area");
  }

  std::vector<int> FirstIndexes() const {
    std::vector<int> first;
    for (const Ref<LE_Snow>& area : snow->snowList) first.push_back(area->firstIndex);
    return first;
  }

  Ref<LE_SnowController> snow;
};

TEST_F(SnowTest, AnAreaSpansTheRectangleOfItsCells) {
  struct Case {
    std::vector<int> cells;
    int first, last, columns, rows;
  };
  // Unsorted input is covered by the first case: cells 10 to 12 and 18 to 20 lie in two rows of a
  // board 8 wide, giving first 10, last 20, 3 columns and 2 rows.
  const Case cases[] = {
      {{20, 19, 18, 12, 11, 10}, 10, 20, 3, 2},
      {{3, 4, 5, 6}, 3, 6, 4, 1},
      {{2, 10, 18, 26}, 2, 26, 1, 4},
      {{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}, 16, 31, 8, 2},
  };
  for (const Case& c : cases) {
    const LE_Snow& area = Add(c.cells);
    EXPECT_EQ(area.firstIndex, c.first);
    EXPECT_EQ(area.lastIndex, c.last);
    EXPECT_EQ(area.columnCount, c.columns);
    EXPECT_EQ(area.rowCount, c.rows);
    EXPECT_EQ(area.dropType, DropType::Red);
    EXPECT_EQ(area.dropCount, 10);
    EXPECT_EQ(area.ifDropCount->GetText(), "10");
  }
  const LE_Snow& area = Add({10, 11, 12, 18, 19, 20});
  // Three columns by two rows at 50 units a cell.
  EXPECT_EQ(RectOf(area).Size(), Vec2(150, 100));
  // Its lower left corner lies on its first cell's, whatever the board's pitch.
  Tick();
  for (const float zoom : {1.0f, 0.45f}) {
    // Zoomed and panned, the areas go with the board.
    controller->_board->GetNode().SetLocalScale(zoom);
    // Moving by (1 - zoom) times a point keeps that point still while the board shrinks around it:
    // at 0.45 the board shifts by (77, 68.75).
    controller->_board->GetNode().SetLocalPosition(Vec2(140, 125) * (1 - zoom));
    Tick();
    const Rect cell = RectOf(Cell(10)).WorldRect();
    const Rect covered = RectOf(area).WorldRect();
    EXPECT_NEAR(covered.min.x, cell.min.x, 0.01f) << zoom;
    EXPECT_NEAR(covered.min.y, cell.min.y, 0.01f) << zoom;
    EXPECT_NEAR(covered.Size().x, cell.Size().x * 3, 0.01f) << zoom;
    EXPECT_NEAR(covered.Size().y, cell.Size().y * 2, 0.01f) << zoom;
  }
}

TEST_F(SnowTest, AreasAreKeptInOrderOfTheirFirstCellAndADeletedOneLeavesTheList) {
  Add({40, 41, 48, 49});
  LE_Snow& second = Add({10, 11, 12, 13});
  Add({40, 41, 42, 43});
  // Areas may share cells and even a first cell, so 40 stands twice.
  EXPECT_EQ(FirstIndexes(), (std::vector<int>{10, 40, 40}));
  second.DestroySnow();
  // The list is read after a frame has passed since the deletion.
  Tick();
  EXPECT_EQ(FirstIndexes(), (std::vector<int>{40, 40}));
}

TEST_F(SnowTest, ASavedRecordComesBackHalfASecondLaterWithItsColourAndCount) {
  // The two numbers are opposite corners: 17 is column 1 of row 2 and 35 is column 3 of row 4,
  // hence nine cells. From 13 to 18 the column would run back from 5 to 2, which yields no cells.
  EXPECT_EQ(LE_SnowController::RecordCells(17, 35, 8),
            (std::vector<int>{17, 18, 19, 25, 26, 27, 33, 34, 35}));
  EXPECT_TRUE(LE_SnowController::RecordCells(13, 18, 8).empty());

  // Game time runs at a quarter here, yet the area is still due between 0.45 and 0.55 seconds of
  // running.
  engine.time.scale = 0.25f;
  snow->LoadSnows(17, 35, 5, DropType::Purple, 8);
  RunFor(0.45f);
  EXPECT_TRUE(snow->snowList.empty());
  RunFor(0.1f);
  ASSERT_EQ(snow->snowList.size(), 1u);
  const LE_Snow& area = *snow->snowList[0];
  EXPECT_EQ(area.columnCount, 3);
  EXPECT_EQ(area.rowCount, 3);
  EXPECT_EQ(area.dropType, DropType::Purple);
  EXPECT_EQ(area.dropCount, 5);
  EXPECT_EQ(area.ifDropCount->GetText(), "5");
}

TEST_F(SnowTest, TheCountTakesOnlyWholeNumbersAndTheColourOnlyDrops) {
  LE_Snow& area = Add({0, 1, 2, 3});
  area.ifDropCount->SetText("25");
  area.DropCountChanged();
  EXPECT_EQ(area.dropCount, 25);
  // Text that is no whole number, the empty one included, leaves the last good count of 25.
  for (const char* text : {"twelve", "12a", ""}) {
    area.ifDropCount->SetText(text);
    area.DropCountChanged();
    EXPECT_EQ(area.dropCount, 25) << text;
  }
  area.DropSelectClicked();
  EXPECT_TRUE(area.dropSelectionPanel->IsActiveSelf());
  // A choice both sets the colour and closes the panel. Numbers 0 and 7 lie outside the colours on
  // offer and leave green in place.
  area.DropSelected(6);
  EXPECT_EQ(area.dropType, DropType::Green);
  EXPECT_FALSE(area.dropSelectionPanel->IsActiveSelf());
  area.DropSelected(0);
  area.DropSelected(7);
  EXPECT_EQ(area.dropType, DropType::Green);
}

TEST_F(SnowTest, TheFirstToggleHidesEveryAreaAndTheSecondShowsThem) {
  LE_Snow& first = Add({0, 1, 2, 3});
  LE_Snow& second = Add({8, 9, 10, 11});
  // The first toggle goes through the button in the scene, which also proves that it is wired up;
  // the second calls the same action directly.
  Tap(*scene.Find("SnowVisibility"));
  EXPECT_FALSE(first.GetNode().IsActiveSelf());
  EXPECT_FALSE(second.GetNode().IsActiveSelf());
  snow->ToggleVisible();
  EXPECT_TRUE(first.GetNode().IsActiveSelf());
  EXPECT_TRUE(second.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace mv::editor
