/*
 * Checks that rows, columns and grids place their children again on a tick after a change, with
 * positions worked out by hand.
 */
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Layouts = UiTest;

Node& AddBox(NodeArg parent, Vec2 size) { return AddRect(parent, "Box", {.size = size}).GetNode(); }

TEST_F(Layouts, ARowAnswersEveryChangeOfItsChildrenAndNothingElse) {
  RowLayout& row = AddRow(canvas, "Row", {.size = {1000, 200}}, 20);
  Node &a = AddBox(row, {100, 50}), &b = AddBox(row, {200, 50});
  const auto xOfA = [&] {
    Tick();
    return a.LocalPosition().x;
  };
  // Both boxes and the gap take 320, centred on 0, so the first box spans -160 to -60.
  EXPECT_EQ(xOfA(), -110);
  a.SetAsLastSibling();
  EXPECT_EQ(xOfA(), 110);
  RectOf(b).SetWidth(400);
  EXPECT_EQ(xOfA(), 210);
  b.SetActive(false);
  EXPECT_EQ(xOfA(), 0);
  a.SetLocalPosition({7, 0});
  // Moving a child by hand is no reason for a new layout, so the 7 stays.
  EXPECT_EQ(xOfA(), 7);
  AddBox(row, {20, 20});
  AddBox(row, {500, 500}).Add<IgnoreLayout>();
  EXPECT_EQ(xOfA(), -20);
}

TEST_F(Layouts, AColumnFitsAroundAGridThatFitsItsCells) {
  ColumnLayout& column = AddColumn(canvas, "Column", {Anchor::Top, {}, {400, 0}, {0.5f, 1}}, 30);
  column.fit = Fit::Height;
  column.padding = Padding::All(10);
  GridLayout& grid = AddGrid(column, "Grid", {.size = {340, 0}}, {100, 80}, {20, 20});
  grid.fit = Fit::Height;
  for (int i = 0; i < 4; ++i) AddBox(grid, {1, 1});
  Node& footer = AddBox(column, {100, 50});
  Tick();

  // Three cells and two gaps fill the 340 width, so four cells need two rows, 180 high. The column
  // adds 10 + 30 + 50 + 10, which makes 280.
  EXPECT_THAT(RectOf(column).Size(), IsAbout(Vec2(400, 280)));
  EXPECT_THAT(ScreenRect(grid.GetNode().Child(3)).min, IsAbout(Vec2(370, 1730)));
  EXPECT_THAT(ScreenRect(footer).min, IsAbout(Vec2(490, 1650)));

  grid.GetNode().Child(3).Destroy();
  Tick(3);
  EXPECT_THAT(ScreenRect(footer).min, IsAbout(Vec2(490, 1750)));
}

}  // namespace
}  // namespace mv
