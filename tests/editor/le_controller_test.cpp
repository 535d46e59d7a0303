/*
 * Opens the level editor on a board of 8 or 30 cells a side, drives it with a simulated pointer,
 * wheel and keys, and reads back the board's zoom and place and the state of its cells. Input
 * takes effect only in the frames that Tick and RunFor play, so each press or move is followed by
 * one of them. The board ignores zoom and pan while the load settles, and the tests of these have
 * to wait that time out first. The later tests call the controller and the view functions
 * directly.
 */
#include <fmt/format.h>

#include "editor/editor_scene_fixture.h"
#include "editor/le_board_views.h"
#include "editor/le_special_spawner_settings.h"
#include "engine/input/input.h"
#include "engine/ui/builders.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {
namespace {

using BoardStart = EditorScene;

Node& Board(const LE_Controller& controller) { return controller._board->GetNode(); }
// The horizontal scale stands for the zoom; 1 is full size.
float Zoom(const LE_Controller& controller) { return Board(controller).LocalScale().x; }

TEST_F(BoardStart, TheSmallBoardOpensWholeOnTheLandscapeScreenAndNeitherZoomsNorPans) {
  // A count far from 9999, so that the number read below can only have been set by opening the
  // editor.
  PlayerDataManager::Instance().SetGemCountForCheats(12);
  LE_Controller& editor = Open(8);
  EXPECT_TRUE(GeneralHelper::Instance().isLevelEditor);
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), 9999);
  EXPECT_EQ(TheScreen().Size(), kLandscapeReferenceScreen);
  ASSERT_EQ(editor.tiles.size(), 64u);
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(Cell(i).tileIndex, i);
    EXPECT_EQ(Cell(i).tileType, TileType::Normal);
    EXPECT_EQ(Cell(i).dropType, DropType::None);
  }

  // Longer than the load takes to settle, so that the wheel, the middle button and the O key are
  // refused because the board is small and not because it is too early.
  RunFor(2);
  const Vec2 home = Board(editor).LocalPosition();
  Scroll(1);
  Key(true, "Middle Mouse");
  PointAt({900, 400});
  Tick();
  PointAt({1000, 300});
  Key(true, "O");
  RunFor(0.5f);
  EXPECT_EQ(Zoom(editor), 1);
  EXPECT_EQ(Board(editor).LocalPosition(), home);
}

TEST_F(BoardStart, TheMultiboardOpensZoomedOutAndZoomsAFifthANotchOnlyOnceTheLoadHasSettled) {
  LE_Controller& editor = Open(30);
  ASSERT_EQ(editor.tiles.size(), 900u);
  EXPECT_EQ(CountCells(TileType::Normal), 256);
  EXPECT_EQ(CountCells(TileType::Empty), 644);
  EXPECT_FLOAT_EQ(Zoom(editor), 0.45f);
  EXPECT_EQ(editor._board->AnchoredPosition(), kBoardHome);
  {
    // Whole and in the middle of the area right of the palette, as the small board is.
    Tick();
    const Rect shown = Board(editor).Require<RectTransform>().WorldRect();
    const Vec2 a = MainCamera().WorldToScreen(shown.min), b = MainCamera().WorldToScreen(shown.max);
    // The two corners may change sides on the way from world to screen, so they are sorted again
    // before the margins are measured.
    const Vec2 low = glm::min(a, b), high = glm::max(a, b), screen = TheScreen().Size();
    // 540 pixels for 30 columns, or 18 for each cell.
    EXPECT_NEAR(high.x - low.x, 540, 0.5f);
    // The left margin is counted from the palette's edge and the right one from the screen's, so
    // equal margins mean the middle of the free area.
    EXPECT_NEAR(low.x - kPaletteWidth, screen.x - high.x, 0.5f);
    EXPECT_NEAR(low.y, screen.y - high.y, 0.5f);
    EXPECT_GT(low.y, 100);
    // The corner cells are still the ones under the pointer.
    for (const int i : {0, 29, 870, 899}) {
      const Vec2 at = MainCamera().WorldToScreen(Cell(i).GetNode().Position());
      EXPECT_EQ(editor.CellUnderPointer(at), &Cell(i)) << i;
    }
  }

  Scroll(1);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(Zoom(editor), 0.45f) << "the load's first 1.5 s";

  // With the half second before, this passes the 1.5 s after which the wheel works.
  RunFor(1.2f);
  const struct {
    float notches, zoom;
  } steps[] = {{1, 0.65f}, {1, 0.85f}, {1, 1}, {3, 1}, {-2, 0.6f}, {-5, 0.45f}};
  for (const auto& step : steps) {
    Scroll(step.notches);
    RunFor(0.1f);
    EXPECT_NEAR(Zoom(editor), step.zoom, 1e-4f) << step.notches << " notches";
  }
  Key(true, "O");
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(Zoom(editor), 1) << "O holds the board at full size";
}

TEST_F(BoardStart, TheMiddleButtonPansTheMultiboardWithThePointerAndKeepsItOnScreen) {
  LE_Controller& editor = Open(30);
  PointAt({900, 400});
  Key(true, "Middle Mouse");
  Tick();
  PointAt({930, 380});
  RunFor(0.1f);
  EXPECT_EQ(editor._board->AnchoredPosition(), kBoardHome) << "still settling";

  RunFor(1.5f);
  // A move of 30 and -20 from the last place, which is all the board may follow. The equal move
  // made while it was settling must not be added later, or the board would end 60 and -40 from
  // home.
  PointAt({960, 360});
  RunFor(0.3f);
  EXPECT_LT(glm::distance(editor._board->AnchoredPosition(), kBoardHome + Vec2(30, -20)), 0.5f)
      << "the board follows the pointer";

  // However far it is dragged, a strip of the board stays right of the palette.
  for (int i = 0; i < 30; ++i) {
    // Thirty steps of 60 pixels take the pointer 1800 to the left, far past the edge of the
    // screen.
    PointAt({960.f - 60 * (i + 1), 360});
    Tick();
  }
  RunFor(0.3f);
  const Rect shown = Board(editor).Require<RectTransform>().WorldRect();
  const Vec2 right = MainCamera().WorldToScreen(shown.max);
  // The right edge of the board has to stay at least 100 pixels clear of the palette.
  EXPECT_GE(right.x, kPaletteWidth + 100);
}

TEST_F(BoardStart, TheCellUnderThePointerTakesTheMouseAndRowZeroIsAtTheBottom) {
  LE_Controller& editor = Open(8);
  const auto centreOf = [&](int index) {
    return MainCamera().WorldToScreen(Cell(index).GetNode().Position());
  };
  // Cell 13 of the small board: row 1, column 5.
  const Vec2 at = centreOf(13);
  // The cell one row up has an index 8 higher and lies higher on the screen, where y grows
  // upwards.
  EXPECT_LT(at.y, centreOf(13 + 8).y);
  EXPECT_LT(centreOf(12).x, at.x);
  PointAt(at);
  Tick(2);
  // Exactly one cell may take the mouse, so all the others are checked as well.
  for (int i = 0; i < 64; ++i) EXPECT_EQ(Cell(i)._isCheckingMouseAction, i == 13) << i;
  // This label shows the row and the next one the column: 13 is 1 x 8 + 5.
  EXPECT_EQ(Cell(13).textIndex->GetText(), "1");
  EXPECT_EQ(Cell(13).textCoord->GetText(), "5");

  // The same height, but ten pixels inside the palette, where the cell that had the mouse must let
  // go of it.
  PointAt({kPaletteWidth - 10, at.y});
  Tick(2);
  EXPECT_EQ(editor.CellUnderPointer({kPaletteWidth - 10, at.y}), nullptr);
  for (int i = 0; i < 64; ++i) EXPECT_FALSE(Cell(i)._isCheckingMouseAction) << i;
}

TEST_F(BoardStart, ThePanelsOverTheBoardKeepThePointerFromTheCells) {
  LE_Controller& editor = Open(8);
  const Vec2 at = MainCamera().WorldToScreen(Cell(20).GetNode().Position());
  // Checked before the panel is added, so that the null below can only be the panel's doing.
  EXPECT_EQ(editor.CellUnderPointer(at), &Cell(20));
  Node& panels = *TheWorld().FindScene(scenes::kLevelEditor)->Find("Panels");
  // A square of 40 pixels placed 20 down and left of the point, which puts the point in its
  // middle.
  AddFill(panels, "Panel", kWhite, {Anchor::BottomLeft, at - Vec2(20), {40, 40}, {0, 0}});
  Tick(2);
  EXPECT_EQ(editor.CellUnderPointer(at), nullptr);
}

TEST_F(BoardStart, TheSpawnerChancesAddUpInPercentAndATextThatIsNoNumberStopsTheSum) {
  LE_Controller& editor = Open(8);
  Node& inputs = *TheWorld().FindScene(scenes::kLevelEditor)->Find("Panels");
  // The normal spawners' inputs, with the template's colour chances taken out.
  for (const SpawnerChanceRow& row : kSpawnerChanceRows) (editor.*row.levelInput)->SetText("");
  Ref<TextField> red = editor.redRatioIF, cheese = editor.cheese2If, empty = editor.emptyFlower4IF;
  editor.textNormalSpawnerTotal = AddLabel(inputs, "Total", "", {}, 20);
  editor.textNormalSpawnerRemaining = AddLabel(inputs, "Remaining", "", {}, 20);

  const struct {
    const char *red, *cheese, *empty;
    // Empty when a text is no number. The labels then keep what the row before wrote, so the last
    // row expects 12 and 88 again and has to stay behind the 12.5 row.
    std::optional<float> sum;
    const char *total, *remaining;
  } cases[] = {
      {"60", "39", "", 0.99f, "99", "1"},
      {"60", "37", "", 0.97f, "97", "3"},
      {"12.5", "", "", 0.125f, "12", "88"},  // halves go to the even neighbour
      {"50", "abc", "", std::nullopt, "12", "88"},
  };
  for (const auto& c : cases) {
    red->SetText(c.red);
    cheese->SetText(c.cheese);
    empty->SetText(c.empty);
    const std::optional<float> sum = editor.ControlNormalSpawnerChances();
    ASSERT_EQ(sum.has_value(), c.sum.has_value()) << c.red << " " << c.cheese;
    if (sum) {
      EXPECT_FLOAT_EQ(*sum, *c.sum);
    }
    EXPECT_EQ(editor.textNormalSpawnerTotal->GetText(), c.total);
    EXPECT_EQ(editor.textNormalSpawnerRemaining->GetText(), c.remaining);
  }
  errors.Take();
}

TEST_F(BoardStart, ASaveBeginsWithTheMultiplePlaceTool) {
  LE_Controller& editor = Open(8);
  // Any tool but the expected one, so that the change shows.
  LE_Controller::selectedTool = ToolType::dropPlaceRed;
  editor.ResetDropLimit();
  EXPECT_EQ(LE_Controller::selectedTool, ToolType::multiplePlace);
}

TEST_F(BoardStart, TheViewButtonsSwitchEveryCellAndTheLayerFadesToAFaintShowAndBack) {
  LE_Controller& editor = Open(8);
  ToggleBoardView(editor, BoardView::Ivy);
  for (const Ref<LE_TileData>& tile : editor.tiles) EXPECT_TRUE(tile->ivyMode);
  // The same call switches the view back off, so it works from the current state and takes no on
  // or off.
  ToggleBoardView(editor, BoardView::Ivy);
  for (const Ref<LE_TileData>& tile : editor.tiles) EXPECT_FALSE(tile->ivyMode);

  Cell(3).dropType = DropType::Red;
  Node& drop = Cell(3).AddVisual(Cell(3).child->red);
  Image& grass = Cell(3).SlotNode(Slot::grass).Require<Image>();
  Cell(3).ShowSlot(Slot::grass, true);
  FadeBoardLayer(Board(editor), Layer::Drops, true);
  EXPECT_FLOAT_EQ(drop.Require<Image>().tint->a, kFadedLayerAlpha);
  EXPECT_FLOAT_EQ(grass.tint->a, 1) << "the grass is a layer of its own";
  FadeBoardLayer(Board(editor), Layer::Grass, true);
  EXPECT_FLOAT_EQ(grass.tint->a, kFadedLayerAlpha);
  FadeBoardLayer(Board(editor), Layer::Drops, false);
  EXPECT_FLOAT_EQ(drop.Require<Image>().tint->a, 1);
  // Bringing the drops back leaves the grass faint, as each layer is faded on its own.
  EXPECT_FLOAT_EQ(grass.tint->a, kFadedLayerAlpha);
}

}  // namespace
}  // namespace mv::editor
