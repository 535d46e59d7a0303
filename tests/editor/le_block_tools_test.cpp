// The blocks (orangutan 2 x 3, coconut tree and basket 2 x 2) and what the other tools do to them,
// and the right clicks that take off one element of a cell.
#include "editor/editor_board_fixture.h"
#include "editor/editor_pictures.h"
#include "editor/le_tile_tool_steps.h"
#include "editor/tile_child_prefabs.h"
#include "editor/widgets/number_input.h"
#include "engine/ui/image.h"

namespace mv::editor {
namespace {

using testing::Contains;
using testing::Each;
using testing::Not;

// One row per kind of block, so that a single loop can place, check and remove all three. The head
// flag is a pointer to member because each kind marks its head in a different field of the cell.
struct BlockTool {
  ToolType tool;
  ObstacleType type;
  // How many rows the block reaches below its head, not its height: 2 gives the orangutan its
  // three rows. As row 0 is the bottom one, it is also the lowest row a head can stand on.
  int rowsBelow;
  bool LE_TileData::*head;
};

constexpr BlockTool kBlocks[] = {
    {ToolType::orangutan, ObstacleType::Orangutan, 2, &LE_TileData::isOrangutanHead},
    {ToolType::coconut, ObstacleType::CoconutTree, 1, &LE_TileData::isCoconutHead},
    {ToolType::orangeBasket, ObstacleType::OrangeBasket, 1, &LE_TileData::isOrangeBasket},
};

class BlockTest : public EditorBoardTest {
 protected:
  /// A left click of a block tool, which the drag box does not apply.
  void Place(LE_TileData& cell, ToolType tool) {
    // The handlers below are called directly, so the tool is chosen here first, as a real click
    // would find it. The field is static and keeps its value after the call.
    LE_Controller::selectedTool = tool;
    switch (tool) {
      case ToolType::orangutan:
        return cell.ObsOrangLeftClick();
      case ToolType::coconut:
        return cell.ObsCoconutLeftClick();
      // Every tool but the two above ends here, so a tool that is not a block would place a
      // basket.
      default:
        return cell.ObsOrangeBasketLeftClick();
    }
  }

  // One text per cell in the order of the controller's tiles. Two of these lists compare equal
  // only if every cell is described the same, which is how the tests prove that a refused click
  // changed nothing anywhere.
  std::vector<std::string> Board() const {
    std::vector<std::string> all;
    for (const Ref<LE_TileData>& tile : controller->tiles) all.push_back(Describe(*tile));
    return all;
  }

  // The obstacle type of each cell in the given order, so that a whole block can be matched at
  // once.
  std::vector<ObstacleType> Types(const std::vector<LE_TileData*>& cells) const {
    std::vector<ObstacleType> types;
    for (const LE_TileData* cell : cells) types.push_back(cell->obstacleType);
    return types;
  }
};

TEST_F(BlockTest, AHeadChangesNoCellInTheLastColumnOrWithoutItsRowsBelowOnBothBoards) {
  for (const int size : {kSmallBoardSize, kMultiboardSize}) {
    Build(size);
    for (const BlockTool& block : kBlocks) {
      // Taken anew for each block. It describes the empty board every time, because the round
      // before took its block off again.
      const std::vector<std::string> before = Board();
      // A block is two columns wide and its head is on the left, so a head in the last column has
      // no cell for its right half.
      for (int row = 0; row < size; ++row) Place(Cell(row, size - 1), block.tool);
      for (int column = 0; column < size; ++column) {
        // On rows 0 and 1 for the orangutan and on row 0 for the others, part of the block would
        // hang below the board.
        for (int row = 0; row < block.rowsBelow; ++row) Place(Cell(row, column), block.tool);
      }
      EXPECT_EQ(Board(), before) << size << " " << static_cast<int>(block.tool);

      // The last place that fits: one column in from the right, on the lowest row it may.
      LE_TileData& head = Cell(block.rowsBelow, size - 2);
      // On a board of 8 the orangutan's head goes to row 2, column 6 and fills rows 2 to 0 of
      // columns 6 and 7, right into the corner. This shows that the refusals above do not reach
      // one row or column too far.
      Place(head, block.tool);
      EXPECT_TRUE(head.*block.head) << size << " " << static_cast<int>(block.tool);
      EXPECT_THAT(Types(head.BlockCells(block.rowsBelow)), Each(block.type));
      // Taking the block off has to restore every cell, and the next kind needs the empty board.
      RemoveBlockOf(head);
      EXPECT_EQ(Board(), before) << size << " " << static_cast<int>(block.tool);
    }
  }
}

TEST_F(BlockTest, ABlockNeedsFreeCellsAndTheBasketFourTiles) {
  Build(kSmallBoardSize);
  // Row 3, column 5 is the lower right cell of a block with its head at row 4, column 4. Ice on
  // that one cell is enough to refuse both the tree and the basket.
  Cell(3, 5).IceLeftClick();
  Place(Cell(4, 4), ToolType::coconut);
  Place(Cell(4, 4), ToolType::orangeBasket);
  EXPECT_EQ(Cell(4, 4).obstacleType, ObstacleType::None);

  // The right click turns the lower right cell of the next block into a hole. The basket is
  // refused and leaves its head cell free, so the tree can be tried on the very same place.
  Cell(3, 1).TileRightClick();
  Place(Cell(4, 0), ToolType::orangeBasket);
  EXPECT_FALSE(Cell(4, 0).isOrangeBasket);
  // The tree takes a hole in and makes it a tile.
  Place(Cell(4, 0), ToolType::coconut);
  EXPECT_EQ(Cell(3, 1).tileType, TileType::Normal);
  EXPECT_EQ(Cell(3, 1).obstacleType, ObstacleType::CoconutTree);
}

// Changing any cell of a block takes the whole block off first, so that no cell keeps the
// block's type without its head (and the save no obstacle without a record).
TEST_F(BlockTest, AToolOnAnyCellOfABlockTakesTheWholeBlockOffFirst) {
  Build(kSmallBoardSize);
  const std::vector<std::string> empty = Board();
  struct Case {
    const char* name;
    ToolType block;
    // Offsets from the head at row 5, column 3, not board positions. Rows count downwards as
    // negative: -2 and 1 mean the cell at row 3, column 4, the orangutan's lower right one.
    int row, column;
    ToolType tool;
    bool left;
  };
  const Case cases[] = {
      {"a drop on the head", ToolType::coconut, 0, 0, ToolType::dropPlaceRed, true},
      {"a drop on the body", ToolType::coconut, -1, 1, ToolType::dropPlaceRed, true},
      {"a drop's right click on the body", ToolType::orangeBasket, -1, 0, ToolType::dropPlaceRed,
       false},
      {"a stone on the body", ToolType::orangutan, -2, 1, ToolType::stone, true},
      {"a cage on the head", ToolType::orangeBasket, 0, 0, ToolType::emptyBird, true},
      {"a levelled drop on the body", ToolType::orangutan, -1, 0, ToolType::cheese, true},
      {"ice on the body", ToolType::coconut, -1, 0, ToolType::ice, true},
      {"a tile-delete right click on the head", ToolType::coconut, 0, 0, ToolType::tileDelete,
       false},
      {"a tile-delete left click on the body", ToolType::orangutan, -2, 0, ToolType::tileDelete,
       true},
      {"a hole on the body", ToolType::orangeBasket, -1, 1, ToolType::tilePlace, false},
  };
  LE_TileData& head = Cell(5, 3);
  for (const Case& c : cases) {
    Place(head, c.block);
    // Collected before the click, while the block stands, so that the checks afterwards look at
    // exactly the cells it covered. The number is the rows below the head, as in the table of
    // blocks.
    const std::vector<LE_TileData*> block = head.BlockCells(c.block == ToolType::orangutan ? 2 : 1);
    LE_TileData& clicked = Cell(5 + c.row, 3 + c.column);
    LE_Controller::selectedTool = c.tool;
    if (c.left) {
      // Unlike Place, this goes through the cell's general click, which acts by the selected tool.
      // That is why the tool is set just before it.
      clicked.MultiClickLeft();
    } else {
      clicked.MultiClickRight();
    }
    for (const LE_TileData* cell : block) {
      EXPECT_FALSE(cell->isOrangutanHead || cell->isCoconutHead || cell->isOrangeBasket) << c.name;
      // The clicked cell may hold what the tool put there, or be a hole, so only its head flags
      // are checked. Every other cell of the block has to be a bare tile again.
      if (cell == &clicked) continue;
      EXPECT_EQ(Describe(*cell), "tile") << c.name;
    }
    // The picture of a whole block hangs on its head cell alone, so the head is searched even when
    // another cell was clicked.
    for (const std::string_view blockPicture : {kOrangutan, kCoconutTree, kOrangeBasket}) {
      EXPECT_THAT(Visuals(head), Not(Contains(std::string(blockPicture)))) << c.name;
    }
    // Both cells are made bare tiles again, whether the case left a drop, a cage or a hole.
    // Without this the next case would start on an occupied cell and its block could be refused.
    head.TileLeftClick();
    clicked.TileLeftClick();
    Tick();
    EXPECT_EQ(Board(), empty) << c.name;
  }
}

TEST_F(BlockTest, ABlocksOwnToolOnItsOwnHeadKeepsItAndItsSettings) {
  Build(kSmallBoardSize);
  LE_TileData& orangutan = Cell(2, 0);
  Place(orangutan, ToolType::orangutan);
  // Written straight to the cell, with values a fresh orangutan should not have, so that a second
  // click which placed it anew would show.
  orangutan.orangTotalFW = 7;
  orangutan.orangDropTypeIndex = 3;
  Place(orangutan, ToolType::orangutan);
  Tick();
  EXPECT_TRUE(orangutan.isOrangutanHead);
  EXPECT_EQ(orangutan.orangTotalFW, 7);
  EXPECT_EQ(orangutan.orangDropTypeIndex, 3);
  EXPECT_TRUE(Shown(orangutan.orangutanSettings));
  // A second click that only added a picture would leave two here, one over the other.
  EXPECT_EQ(Visuals(orangutan).size(), 1u);
  EXPECT_THAT(Types(orangutan.BlockCells(2)), Each(ObstacleType::Orangutan));

  LE_TileData& basket = Cell(2, 4);
  Place(basket, ToolType::orangeBasket);
  basket.orangeBasketOrangeCount = 12;
  basket.orangeBasketCoverCount = 3;
  // Hidden by hand, so that the panel can only be showing afterwards because the second click
  // opened it.
  basket.orangeBasketSEttings->GetNode().SetActive(false);
  const std::vector<std::string> before = Board();
  Place(basket, ToolType::orangeBasket);
  EXPECT_EQ(Board(), before);
  EXPECT_TRUE(Shown(basket.orangeBasketSEttings));
  EXPECT_EQ(basket.orangeBasketOrangeCount, 12);
}

// The plate of the orangutan's picture shows the colour of the drops it takes, as placed, as
// chosen in its panel and as loaded.
TEST_F(BlockTest, TheOrangutansPlateShowsItsDropColour) {
  Build(kSmallBoardSize);
  // Reads the colour from the picture itself, not from the cell's data. It gives the colour
  // picture's name, "bare" when the plate is missing or switched off, and "no orangutan" when the
  // head has no such picture, so a failure tells which of these happened.
  const auto plate = [](const LE_TileData& head) -> std::string {
    for (const std::unique_ptr<Node>& view : head.GetNode().Children()) {
      if (view->name != kOrangutan) continue;
      const Node* colour = view->Find("Colour");
      if (!colour || !colour->IsActiveSelf()) return "bare";
      return colour->Require<Image>().picture->name;
    }
    return "no orangutan";
  };
  LE_TileData& head = Cell(7, 4);
  Place(head, ToolType::orangutan);
  EXPECT_EQ(plate(head), kRed);
  LE_OrangutanData& panel = *head.orangutanSettings;
  // Entry 3 of the panel's drops is blue, while a newly placed orangutan starts red, so the change
  // of colour must come from the panel.
  panel.selectedDrop->ShowChosen(3);
  panel.SetOrangutanData();
  EXPECT_EQ(plate(head), kBlue);
  Place(head, ToolType::orangutan);
  EXPECT_EQ(plate(head), kBlue) << "rebuilt in place with its colour";

  LE_TileData& loaded = Cell(3, 1);
  // Only the data is set, as a load does, and the sync has to build the picture from it. No click
  // and no panel take part.
  loaded.isOrangutanHead = true;
  loaded.orangDropTypeIndex = 5;
  loaded.SyncVisualsToData();
  EXPECT_EQ(plate(loaded), kGreen);
  // The plate reader stops at the first orangutan picture it finds, so the old green one must be
  // gone before the cell is built again.
  loaded.ClearAllVisuals();
  // An index that stands for no colour. The plate has to stay off.
  loaded.orangDropTypeIndex = 9;
  loaded.SyncVisualsToData();
  EXPECT_EQ(plate(loaded), "bare") << "no colour rather than another";
}

TEST_F(BlockTest, TheCannonBasketAndOrangutanPanelsReopenWithTheirCellsNumbers) {
  Build(kSmallBoardSize);
  LE_TileData& cannon = Cell(6, 1);
  Left(cannon, ToolType::cannon);
  cannon.cannonDropCount = 15;
  // A second cannon is clicked in between, so that the panel has to come back to the first one and
  // show its 15 again.
  Left(Cell(6, 4), ToolType::cannon);
  Left(cannon, ToolType::cannon);
  EXPECT_EQ(cannon.cannonSettings->selectedCannon, &cannon);
  EXPECT_EQ(cannon.cannonSettings->dropCountIF->GetText(), "15");
  EXPECT_EQ(Visuals(cannon).size(), 1u);

  LE_TileData& basket = Cell(4, 1);
  Place(basket, ToolType::orangeBasket);
  basket.orangeBasketOrangeCount = 12;
  basket.orangeBasketCoverCount = 2;
  Place(Cell(4, 4), ToolType::orangeBasket);
  Place(basket, ToolType::orangeBasket);
  EXPECT_EQ(basket.orangeBasketSEttings->selectedBasket, &basket);
  EXPECT_EQ(basket.orangeBasketSEttings->orangeCountIF->GetText(), "12");
  EXPECT_EQ(basket.orangeBasketSEttings->coverCountIF->GetText(), "2");

  // The three kinds share one board without touching: the orangutans fill rows 2 to 0, the baskets
  // rows 4 and 3, and the cannons stand on row 6.
  LE_TileData& orangutan = Cell(2, 1);
  Place(orangutan, ToolType::orangutan);
  orangutan.orangTotalFW = 9;
  Place(Cell(2, 4), ToolType::orangutan);
  Place(orangutan, ToolType::orangutan);
  EXPECT_EQ(orangutan.orangutanSettings->selectedOrangutan, &orangutan);
  EXPECT_EQ(orangutan.orangutanSettings->totalFWIF->GetText(), "9");
}

TEST_F(BlockTest, AnOrangutanOnAnotherOnesBodyTakesThatOneOffOnlyIfItCanStand) {
  Build(kSmallBoardSize);
  LE_TileData& first = Cell(4, 2);
  Place(first, ToolType::orangutan);
  // The first one covers rows 4 to 2 of columns 2 and 3, so this click lands on its body. The new
  // one covers rows 3 to 1 of columns 3 and 4.
  Place(Cell(3, 3), ToolType::orangutan);
  EXPECT_FALSE(first.isOrangutanHead);
  EXPECT_TRUE(Cell(3, 3).isOrangutanHead);
  // This cell and the next one checked belonged to the old orangutan only. They must be free,
  // since the new one does not cover them.
  EXPECT_EQ(Cell(4, 2).obstacleType, ObstacleType::None);
  EXPECT_EQ(Cell(2, 2).obstacleType, ObstacleType::None);
  EXPECT_THAT(Types(Cell(3, 3).BlockCells(2)), Each(ObstacleType::Orangutan));

  // Clicked on its lowest row, the new one would not fit: the old one stays whole.
  const std::vector<std::string> before = Board();
  // The place has to be tested before the old block is taken off. In the other order a refused
  // click would still destroy the orangutan that stood there.
  Place(Cell(1, 3), ToolType::orangutan);
  EXPECT_EQ(Board(), before);
}

TEST_F(BlockTest, ABlockIsRemovedFromItsHeadByItsOwnRightClick) {
  Build(kSmallBoardSize);
  const std::vector<std::string> empty = Board();
  for (const BlockTool& block : kBlocks) {
    LE_TileData& head = Cell(5, 5);
    Place(head, block.tool);
    LE_Controller::selectedTool = block.tool;
    // The lower right cell of a two-row block, and a body cell of the orangutan too. The block's
    // own right click does nothing there, which the head flag shows.
    Cell(4, 6).MultiClickRight();
    EXPECT_TRUE(head.*block.head);
    head.MultiClickRight();
    Tick();
    EXPECT_EQ(Board(), empty) << static_cast<int>(block.tool);
  }
}

// A right click takes its own element off, with its flag and its picture, and leaves the rest.
TEST_F(BlockTest, AnObstaclesRightClickLeavesTheDropUnderItAndTheIcesLeavesTheCage) {
  Build(kSmallBoardSize);
  struct Case {
    ToolType tool;
    bool LE_TileData::*flag;
    ObstacleType type;
    // Each obstacle keeps its pictures in a different list of the prefabs, so every case brings a
    // small function that picks the first one.
    const TileChild& (*look)(const TileChildPrefabs&);
  };
  const Case cases[] = {
      {ToolType::bird, &LE_TileData::isBirdCage, ObstacleType::BirdCage,
       [](const TileChildPrefabs& p) -> const TileChild& { return p.bird[0]; }},
      {ToolType::cannon, &LE_TileData::isCannon, ObstacleType::Cannon,
       [](const TileChildPrefabs& p) -> const TileChild& { return p.cannons[0]; }},
      {ToolType::chineseFirework, &LE_TileData::isChineseFirework, ObstacleType::ChineseFirework,
       [](const TileChildPrefabs& p) -> const TileChild& { return p.chineseFireworks[0]; }},
      {ToolType::mole, &LE_TileData::isMole, ObstacleType::Mole,
       [](const TileChildPrefabs& p) -> const TileChild& { return p.moles[0]; }},
      {ToolType::stone, &LE_TileData::isStone, ObstacleType::Stone,
       [](const TileChildPrefabs& p) -> const TileChild& { return p.stones[0]; }},
  };
  int index = 0;
  for (const Case& c : cases) {
    // A cell of its own for each case, so nothing left by one obstacle can reach the next.
    LE_TileData& cell = Cell(index++);
    Left(cell, ToolType::dropPlaceRed);
    const std::string redDrop = Describe(cell);
    // As a loaded level may hold them: the obstacle over a drop.
    cell.*c.flag = true;
    cell.obstacleType = c.type;
    // The picture is added by hand along with the flag and the type, because the right click has
    // to remove all three to give back the description of the plain drop.
    cell.AddVisual(c.look(*cell.child));
    Right(cell, c.tool);
    EXPECT_EQ(Describe(cell), redDrop) << static_cast<int>(c.tool);
  }

  LE_TileData& caged = Cell(2, 2);
  Left(caged, ToolType::emptyBird);
  const std::string cage = Describe(caged);
  Left(caged, ToolType::ice);
  Right(caged, ToolType::ice);
  EXPECT_EQ(Describe(caged), cage);

  // Ivy over a stone leaves the stone as the cell's obstacle.
  LE_TileData& stone = Cell(2, 3);
  Left(stone, ToolType::stone);
  const std::string bare = Describe(stone);
  Left(stone, ToolType::ivy);
  // The cell holds one obstacle type at a time, so the ivy covers the stone's. Taking the ivy off
  // must put the stone's type back, not leave the cell without one.
  EXPECT_EQ(stone.obstacleType, ObstacleType::Ivy);
  Right(stone, ToolType::ivy);
  EXPECT_EQ(Describe(stone), bare);
}

TEST_F(BlockTest, TheResinMarkerFollowsItsFlag) {
  Build(kSmallBoardSize);
  for (const ToolType tool :
       {ToolType::dropPlaceRed, ToolType::tileDelete, ToolType::stone, ToolType::cheese}) {
    // The tool's own number serves as the cell's index, which gives each tool a fresh cell. It
    // works as long as these numbers stay below the number of cells.
    LE_TileData& cell = Cell(static_cast<int>(tool));
    Left(cell, ToolType::resin);
    // Without a marker showing first, the check after the second tool would prove nothing.
    ASSERT_TRUE(cell.SlotNode(Slot::resin).IsActiveSelf());
    Left(cell, tool);
    EXPECT_FALSE(cell.isResin) << static_cast<int>(tool);
    EXPECT_FALSE(cell.SlotNode(Slot::resin).IsActiveSelf()) << static_cast<int>(tool);
  }
  LE_TileData& cell = Cell(6, 6);
  Left(cell, ToolType::resin);
  // Switched on and off again, after which the marker must show as the flag says.
  cell.ToggleDebug();
  cell.ToggleDebug();
  EXPECT_TRUE(cell.SlotNode(Slot::resin).IsActiveSelf());
}

TEST_F(BlockTest, ResinGoesOnlyOnAColourDropOrABareTile) {
  Build(kSmallBoardSize);
  struct Case {
    const char* name;
    // Clicked in this order before the resin, so the iced drop gets its ice first and the drop
    // second. An empty list leaves the tile bare.
    std::vector<ToolType> before;
    bool takesResin;
  };
  const Case cases[] = {
      {"an iced red drop", {ToolType::ice, ToolType::dropPlaceRed}, false},
      {"a disco ball", {ToolType::dropPlaceDiscoBall}, false},
      {"a cage", {ToolType::emptyBird}, false},
      {"a leaf", {ToolType::leaf}, false},
      {"a bare tile", {}, true},
      {"a random drop", {ToolType::dropPlaceRandom}, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    LE_TileData& cell = Cell(index++);
    for (const ToolType tool : c.before) Left(cell, tool);
    Left(cell, ToolType::resin);
    EXPECT_EQ(cell.isResin, c.takesResin) << c.name;
  }
}

}  // namespace
}  // namespace mv::editor
