/*
 * Drives the editor's tools with made-up pointer and key events and checks what they do to the
 * cells. The chosen tool and its variant live in static fields of LE_Controller, so a test sets
 * them before it clicks. Click goes the whole way through input and frames, while Left and Right
 * hand the tool to a cell without any pointer event. Results are mostly compared as the text
 * Describe makes of a cell, so a leftover flag, level or picture shows up as a difference.
 */
#include <functional>

#include "editor/editor_board_fixture.h"
#include "editor/tile_child_prefabs.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

namespace mv::editor {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

class ToolsTest : public EditorBoardTest {
 protected:
  // Each test starts on a new small board; the cells are plain tiles until a tool touches them.
  ToolsTest() { Build(kSmallBoardSize); }

  /// One press of a button on the cell, held for a frame, with the pointer over it.
  void Click(LE_TileData& cell, ToolType tool, bool left = true) {
    // The tool is a static value and stays chosen after the click, so later steps in a test can't
    // count on another one.
    LE_Controller::selectedTool = tool;
    // The cell takes mouse actions only between this call and the matching one at the end, which
    // stands in for the pointer entering and leaving.
    cell.ToggleMouseActionControl(true);
    const Vec2 at = ScreenOf(cell);
    if (left) {
      engine.input.Push({Kind::PointerDown, at});
      // Press and release go in different frames. Pushed together, the button would not be held
      // during any frame, and a tool that works while it is held might miss the click.
      Tick();
      engine.input.Push({Kind::PointerUp, at});
    } else {
      // The right button arrives as a key with a name, unlike the left one, which is a pointer
      // event.
      engine.input.Push({Kind::KeyDown, at, std::string(kRightMouseButton)});
      Tick();
      engine.input.Push({Kind::KeyUp, at, std::string(kRightMouseButton)});
    }
    Tick();
    // Switched off again so that the next click elsewhere does not act on this cell too.
    cell.ToggleMouseActionControl(false);
  }

  // A picture of the whole board in text, for tests which claim that nothing has changed anywhere.
  std::vector<std::string> Board() const {
    std::vector<std::string> all;
    for (const Ref<LE_TileData>& tile : controller->tiles) all.push_back(Describe(*tile));
    return all;
  }
};

TEST_F(ToolsTest, EachToolsClickPlacesWhatItStandsForAndItsRightClickTakesItOff) {
  struct Case {
    ToolType tool;
    // Sets the variant the tool reads at the click; tools without variants use the empty one.
    std::function<void()> options;
    std::string afterLeft;
    std::string afterRight;
  };
  const auto none = [] {};
  // Variant numbers are not levels. Bird type 6 shows bird 3, random flower type 9 gives level 3,
  // single firefly type 2 gives level 3 and type 3 of the four gives level 1. A left click of
  // either tile tool leaves a tile, and the right click makes the hole. Generator and butterFly
  // change nothing on a bare tile. Taking off a random flower leaves its randomFlower mark behind.
  const Case cases[] = {
      {ToolType::tilePlace, none, "tile", "hole"},
      {ToolType::tileDelete, none, "tile", "hole"},
      {ToolType::spawnerPlace, none, "tile spawner editor/cell/spawner_normal", "tile"},
      // Its panel opens with it, and the first right click closes the panel.
      {ToolType::specialSpawnerPlace, none, "tile special editor/cell/spawner_special",
       "tile special editor/cell/spawner_special"},
      {ToolType::patternSpawnerPlace, none, "tile pattern editor/cell/spawner_pattern", "tile"},
      {ToolType::emptyBird, none, "tile obstacle9 cage bird_cage/cage/plain_1", "tile"},
      {ToolType::bird, [] { LE_Controller::birdType = 6; },
       "tile obstacle9 cage editor/cell/cage_bird_3", "tile"},
      {ToolType::randomBird, [] { LE_Controller::birdType = 11; },
       "tile obstacle9 cage editor/cell/cage_random_4", "tile"},
      {ToolType::flower, [] { LE_Controller::flowerType = 2; },
       "tile drop18 level2 disco_flower/full_2", "tile"},
      {ToolType::emptyFlower, [] { LE_Controller::flowerType = 4; },
       "tile drop19 level4 disco_flower/empty_4", "tile"},
      {ToolType::randomFlower, [] { LE_Controller::flowerType = 9; },
       "tile drop19 level3 randomFlower editor/cell/flower_random_3", "tile randomFlower"},
      {ToolType::fireflySingle, [] { LE_Controller::fireflyType = 2; },
       "tile drop14 level3 fireflies/single_3", "tile"},
      {ToolType::fireflyFour, [] { LE_Controller::fireflyType = 3; },
       "tile drop15 level1 fireflies/swarm_1", "tile"},
      {ToolType::cheese, [] { LE_Controller::cheeseType = 1; },
       "tile drop16 level2 cheese/cheese_2", "tile"},
      {ToolType::generator, none, "tile", "tile"},
      {ToolType::ice, none, "tile obstacle13 ice #19", "tile"},
      {ToolType::butterFly, none, "tile", "tile"},
      {ToolType::grass, none, "tile grass #7", "tile"},
      {ToolType::sealPack, none, "tile pack #6", "tile"},
      {ToolType::cannon, [] { LE_Controller::cannonType = 4; },
       "tile obstacle15 cannon editor/cell/cannon_blue", "tile"},
      {ToolType::leaf, none, "tile obstacle1 leaf leaves/heap", "tile"},
      {ToolType::notSpreadable, none, "tile notSpreadable #9", "tile"},
      {ToolType::owlNest, none, "tile nest #10", "tile"},
      {ToolType::resin, none, "tile resin #11", "tile"},
      {ToolType::ivy, none, "tile obstacle2 ivy #13", "tile"},
      {ToolType::portal, none, "tile portal #16", "tile"},
      {ToolType::chineseFirework, [] { LE_Controller::isChineseFireworkHorizontal = true; },
       "tile obstacle18 chinese editor/cell/chinese_firework_horizontal", "tile"},
      {ToolType::mole, none, "tile obstacle19 mole editor/cell/mole_2", "tile"},
      {ToolType::stone, [] { LE_Controller::stoneLevel = 1; }, "tile obstacle4 stone stone/cracked",
       "tile"},
  };
  int index = 0;
  for (const Case& c : cases) {
    // The right click works on whatever the left click left on the same cell, and the next case
    // moves to a new one.
    LE_TileData& cell = Cell(index++);
    c.options();
    Click(cell, c.tool);
    EXPECT_EQ(Describe(cell), c.afterLeft) << static_cast<int>(c.tool);
    Click(cell, c.tool, /*left=*/false);
    EXPECT_EQ(Describe(cell), c.afterRight) << static_cast<int>(c.tool);
  }
}

TEST_F(ToolsTest, EveryDropToolPlacesItsDropAndAnyOfThemRemovesWhateverDropIsThere) {
  struct Case {
    ToolType tool;
    // The number Describe prints after "drop", which is the drop type's value.
    int drop;
    std::string_view picture;
  };
  const Case cases[] = {
      {ToolType::dropPlaceRed, 1, "drops/red"},
      {ToolType::dropPlaceYellow, 2, "drops/yellow"},
      {ToolType::dropPlacePurple, 3, "drops/purple"},
      {ToolType::dropPlaceBlue, 4, "drops/blue"},
      {ToolType::dropPlaceTurquoise, 5, "drops/turquoise"},
      {ToolType::dropPlaceGreen, 6, "drops/green"},
      {ToolType::dropPlaceRandom, 7, "editor/cell/random"},
      {ToolType::dropPlaceRandomSame, 8, "editor/cell/random_same"},
      {ToolType::dropPlaceSingleFirework, 9, "power_ups/single"},
      {ToolType::dropPlaceDoubleFireworkHorizontal, 10, "power_ups/double_horizontal"},
      {ToolType::dropPlaceDoubleFireworkVertical, 11, "power_ups/double_vertical"},
      {ToolType::dropPlaceTripleFirework, 12, "power_ups/triple"},
      {ToolType::dropPlaceDiscoBall, 13, "power_ups/disco_ball"},
      {ToolType::dropPlaceOwlEgg, 17, "owl_egg/egg"},
  };
  LE_TileData& cell = Cell(3, 3);
  // Ice goes on once and has to last through the whole loop.
  Click(cell, ToolType::ice);
  for (const Case& c : cases) {
    // A cage is put back before each drop, so each drop tool must clear it anew while it also
    // replaces the drop from the round before.
    Click(cell, ToolType::emptyBird);
    Click(cell, c.tool);
    // The cage goes, the ice holds the drop.
    EXPECT_EQ(Describe(cell), fmt::format("tile drop{} obstacle13 ice #19 {}", c.drop, c.picture));
  }
  // The last drop placed was the owl egg, so the red tool's right click shows that removal does
  // not look at the kind of drop.
  Click(cell, ToolType::dropPlaceRed, /*left=*/false);
  EXPECT_EQ(Describe(cell), "tile obstacle13 ice #19");
}

TEST_F(ToolsTest, AVariantOutsideItsToolSetsTheKindAloneAndHolesTakeNoDropOrSpawner) {
  // Flower type 5 is not one the full flower tool knows. The drop type is still set, but with no
  // level and no picture, so the description ends after drop18. Firefly type 0 does the same for
  // the tool of four.
  LE_Controller::flowerType = 5;
  Click(Cell(0), ToolType::flower);
  EXPECT_EQ(Describe(Cell(0)), "tile drop18");
  LE_Controller::fireflyType = 0;
  Click(Cell(1), ToolType::fireflyFour);
  EXPECT_EQ(Describe(Cell(1)), "tile drop15");

  LE_TileData& hole = Cell(2);
  Click(hole, ToolType::tilePlace, /*left=*/false);
  // Nine is a type the random flower tool does handle, so it is the hole that turns it away and
  // not the variant.
  LE_Controller::flowerType = 9;
  for (const ToolType tool :
       {ToolType::dropPlaceRed, ToolType::cheese, ToolType::randomFlower, ToolType::spawnerPlace,
        ToolType::mole, ToolType::grass, ToolType::ice}) {
    Click(hole, tool);
    EXPECT_EQ(Describe(hole), "hole") << static_cast<int>(tool);
  }
  // A leaf, a cage and a cannon make a hole a tile.
  Click(hole, ToolType::leaf);
  EXPECT_EQ(Describe(hole), "tile obstacle1 leaf leaves/heap");
}

TEST_F(ToolsTest, NoneMultiplePlaceAndSnowChangeNoCellAndMultiSelectHoldsOffSingleClicks) {
  LE_TileData& cell = Cell(2, 2);
  Click(cell, ToolType::ice);
  Click(cell, ToolType::dropPlaceRed);
  // Taken after ice and a drop are on the cell, so the comparison covers a cell that has something
  // to lose.
  const std::vector<std::string> before = Board();
  for (const ToolType tool : {ToolType::none, ToolType::multiplePlace, ToolType::snow}) {
    Click(cell, tool);
    Click(cell, tool, /*left=*/false);
    // These tools must do nothing by the direct path either, and not just by a click.
    Left(cell, tool);
    Right(cell, tool);
  }
  // This right click would otherwise turn the cell into a hole, which makes it a strong check that
  // single clicks are held off.
  LE_Controller::multipleSelectActive = true;
  Click(cell, ToolType::tilePlace, /*left=*/false);
  EXPECT_EQ(Board(), before);
}

TEST_F(ToolsTest, TheSpecialSpawnersRightClickActsOnlyOnThePress) {
  LE_TileData& cell = Cell(7, 4);
  Node& panel = scene.AddChild("SpecialSpawnerPanel");
  // Starts hidden, so that finding it shown below proves the click opened it.
  panel.SetActive(false);
  // The settings panel is handed to the cell by the test, as the click opens the one the cell
  // points to.
  cell.specialSpawnerSettings = panel.Add<LE_SpecialSpawnerSettings>();
  Click(cell, ToolType::specialSpawnerPlace);
  ASSERT_TRUE(Shown(cell.specialSpawnerSettings));

  // Held for many frames, the first right click closes the panel and no more.
  cell.ToggleMouseActionControl(true);
  // The key goes down here and comes up only several steps later, so the frames and the call to
  // Right in between belong to one long press.
  engine.input.Push({Kind::KeyDown, ScreenOf(cell), std::string(kRightMouseButton)});
  Tick(10);
  // Ten held frames count as one press. If the held state were enough, the second frame would find
  // the panel closed and remove the spawner.
  EXPECT_FALSE(Shown(cell.specialSpawnerSettings));
  EXPECT_TRUE(cell.isSpecialSpawner);
  // The drag box lets go in a later frame, so it never reaches it.
  Right(cell, ToolType::specialSpawnerPlace);
  EXPECT_TRUE(cell.isSpecialSpawner);
  engine.input.Push({Kind::KeyUp, ScreenOf(cell), std::string(kRightMouseButton)});
  Tick();

  // With the panel closed, a new press is what removes the spawner.
  Click(cell, ToolType::specialSpawnerPlace, /*left=*/false);
  EXPECT_EQ(Describe(cell), "tile");
}

TEST_F(ToolsTest, TheGeneratorNeedsASpawnerWhichTheTileToolsRemoveWithIt) {
  LE_TileData& cell = Cell(7, 1);
  Click(cell, ToolType::generator);
  // Without a spawner below it, the generator click is refused.
  EXPECT_FALSE(cell.isGenerator);
  Click(cell, ToolType::spawnerPlace);
  Click(cell, ToolType::generator);
  // The spawner tool takes off the spawner alone, and the generator stays behind.
  Click(cell, ToolType::spawnerPlace, /*left=*/false);
  EXPECT_EQ(Describe(cell), "tile generator #5");
  Click(cell, ToolType::spawnerPlace);
  // A left click with the delete tool clears spawner and generator together but leaves the tile
  // standing.
  Click(cell, ToolType::tileDelete);
  EXPECT_EQ(Describe(cell), "tile");
}

TEST_F(ToolsTest, ViewsHoldTheToolsBackAndThrowTargetsAreMarkedOnTilesOnly) {
  LE_TileData& tile = Cell(4, 4);
  LE_TileData& hole = Cell(4, 5);
  Click(hole, ToolType::tilePlace, /*left=*/false);
  // The view is switched on for the whole board, the hole included, so the hole is refused for
  // being a hole and not for lacking the view.
  for (const Ref<LE_TileData>& cell : controller->tiles) cell->ToggleShowLeaf();
  Click(tile, ToolType::dropPlaceRed);
  Click(hole, ToolType::dropPlaceRed);
  EXPECT_TRUE(tile.isLeafLoc);
  EXPECT_FALSE(hole.isLeafLoc);
  // In the leaf view the click marks a throw target in place of running the chosen tool, so no red
  // drop appears.
  EXPECT_EQ(tile.dropType, DropType::None);
  Click(tile, ToolType::dropPlaceRed, /*left=*/false);
  EXPECT_FALSE(tile.isLeafLoc);

  // Goes straight from the leaf view to the debug view, where neither a click nor the direct path
  // may place or mark anything.
  for (const Ref<LE_TileData>& cell : controller->tiles) cell->ToggleDebug();
  Click(tile, ToolType::dropPlaceRed);
  Left(tile, ToolType::dropPlaceRed);
  EXPECT_EQ(tile.dropType, DropType::None);
  EXPECT_FALSE(tile.isLeafLoc);
}

TEST_F(ToolsTest, TheObstacleLabelNamesTheObstacleAndKeepsItsLastName) {
  LE_TileData& cell = Cell(1, 1);
  Click(cell, ToolType::emptyBird);
  EXPECT_EQ(cell.textObs->GetText(), "BirdCage");
  Click(cell, ToolType::stone);
  EXPECT_EQ(cell.textObs->GetText(), "Stone");
  Click(cell, ToolType::stone, /*left=*/false);
  EXPECT_EQ(cell.obstacleType, ObstacleType::None);
  // The label is not cleared along with the obstacle, so it can't be used to tell whether one is
  // there. The type can.
  EXPECT_EQ(cell.textObs->GetText(), "Stone");
}

TEST_F(ToolsTest, ACellPannedUnderThePaletteTakesNoClickButTheBoxStillReachesIt) {
  LE_TileData& cell = Cell(4, 0);
  Node& board = controller->_board->GetNode();
  // Moves the board left by the distance between the cell and the middle of the palette. The check
  // after it makes sure the cell really ended up under the palette.
  board.SetLocalPosition(board.LocalPosition() - Vec2(ScreenOf(cell).x - kPaletteWidth / 2, 0));
  ASSERT_LT(ScreenOf(cell).x, kPaletteWidth);
  Click(cell, ToolType::dropPlaceRed);
  EXPECT_EQ(cell.dropType, DropType::None);
  // The direct path does not ask where the cell lies on the screen, so the same drop is placed.
  Left(cell, ToolType::dropPlaceRed);
  EXPECT_EQ(cell.dropType, DropType::Red);
}

TEST_F(ToolsTest, ADragWithAButtonHeldAppliesTheToolToEachCellThePointerCrosses) {
  LE_Controller::selectedTool = ToolType::dropPlaceBlue;
  // Pressing on column 1 must already count, since the moves begin at column 2.
  Step({{Kind::PointerDown, ScreenOf(Cell(2, 1))}});
  for (int column = 2; column <= 4; ++column)
    Step({{Kind::PointerMove, ScreenOf(Cell(2, column))}});
  Step({{Kind::PointerUp, ScreenOf(Cell(2, 4))}});
  // The button is up by now, so column 6 has to stay empty, as does column 5 on the way.
  Step({{Kind::PointerMove, ScreenOf(Cell(2, 6))}});
  for (int column = 0; column < kSmallBoardSize; ++column) {
    const bool crossed = column >= 1 && column <= 4;
    EXPECT_EQ(Cell(2, column).dropType, crossed ? DropType::Blue : DropType::None) << column;
    // Each frame's visual replaces the last.
    EXPECT_EQ(Visuals(Cell(2, column)).size(), crossed ? 1u : 0u) << column;
  }

  LE_Controller::selectedTool = ToolType::dropPlaceRed;
  // Press and move go into the same frame, so that the tool reaches the cell the drag starts on.
  Step({{Kind::KeyDown, ScreenOf(Cell(2, 2)), std::string(kRightMouseButton)},
        {Kind::PointerMove, ScreenOf(Cell(2, 2))}});
  Step({{Kind::PointerMove, ScreenOf(Cell(2, 3))}});
  Step({{Kind::KeyUp, ScreenOf(Cell(2, 3)), std::string(kRightMouseButton)}});
  // Columns 1 and 4 were outside the right drag and keep their blue, which shows that removal is
  // bound to the cells crossed.
  EXPECT_EQ(Cell(2, 1).dropType, DropType::Blue);
  EXPECT_EQ(Cell(2, 2).dropType, DropType::None);
  EXPECT_EQ(Cell(2, 3).dropType, DropType::None);
  EXPECT_EQ(Cell(2, 4).dropType, DropType::Blue);
}

}  // namespace
}  // namespace mv::editor
