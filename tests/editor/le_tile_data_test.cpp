/*
 * Checks the data of a single editor cell and the pictures drawn from it. Most tests open a board
 * 8 wide, write a cell's fields directly, call SyncVisualsToData and then read the child nodes. A
 * cell's children come in two groups: a fixed set of slots that are switched on and off, and after
 * them the element pictures, which are made anew from the fields. The tests for resets and views
 * work on flags and slots together, because the two must agree after each change.
 */
#include "editor/editor_pictures.h"
#include "editor/editor_scene_fixture.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace mv::editor {
namespace {

using EditorCell = EditorScene;

/// The element visuals of a cell, by picture, that stay after this tick.
std::vector<std::string> Visuals(const LE_TileData& cell) {
  std::vector<std::string> names;
  const Node& node = cell.GetNode();
  // Element pictures follow the fixed children, so counting starts behind those.
  for (int i = kFixedChildCount; i < node.ChildCount(); ++i) {
    // A replaced picture can still be in the child list, marked for removal, until the frame ends.
    // Counting it would show both the old picture and the new.
    if (!node.Child(i).IsDoomed()) names.push_back(node.Child(i).name);
  }
  return names;
}

// Reads the slot's own switch, so a hidden parent does not change the answer.
bool Shown(const LE_TileData& cell, Slot slot) { return cell.SlotNode(slot).IsActiveSelf(); }

TEST_F(EditorCell, AFreshCellIsATileWithNothingOnItAndItsFirstFrameMakesThePattern) {
  Open(8);
  const LE_TileData& cell = Cell(13);
  EXPECT_EQ(cell.tileType, TileType::Normal);
  EXPECT_EQ(cell.dropType, DropType::None);
  EXPECT_EQ(cell.obstacleType, ObstacleType::None);
  EXPECT_EQ(cell.dropLevel, -1);
  EXPECT_EQ(cell.portalIndex, -1);
  EXPECT_EQ(cell.cannonType, 1);
  EXPECT_EQ(cell.orangeBasketCoverCount, 1);
  // The pattern has 16 entries by the time the test looks, with no drop and level 0 in each place.
  EXPECT_EQ(cell.pattern16Drops, std::vector<DropType>(16, DropType::None));
  EXPECT_EQ(cell.pattern16DropsLevels, std::vector<int>(16, 0));
  EXPECT_EQ(cell.GetNode().ChildCount(), kFixedChildCount);
  EXPECT_EQ(cell.image->tint, kWhite);
}

TEST_F(EditorCell, APatternOfOneDropIsMadeSixteenAndOneOfTwoOrMoreIsKept) {
  Open(8);
  Node& board = controller_->_board->GetNode();
  // Cells made straight from Create skip the board's building step, which is why they still show
  // their raw defaults below, such as an empty tile type.
  LE_TileData& one = LE_TileData::Create(board, *controller_->tileChildPrefabs);
  one.pattern16Drops = {DropType::Red};
  LE_TileData& two = LE_TileData::Create(board, *controller_->tileChildPrefabs);
  two.pattern16Drops = {DropType::Red, DropType::Blue};
  EXPECT_EQ(one.generatorDropType, DropType::SingleFirework) << "until a level says otherwise";
  EXPECT_EQ(one.tileType, TileType::Empty) << "until the board is built";
  // The pattern is filled out in the cell's first frames and not by Create, so the check has to
  // wait for them.
  Tick(2);
  EXPECT_EQ(one.pattern16Drops.size(), 16u);
  // Size alone decides: one entry is replaced by sixteen, while a pattern of two stays as short as
  // it is.
  EXPECT_EQ(two.pattern16Drops, (std::vector<DropType>{DropType::Red, DropType::Blue}));
}

TEST_F(EditorCell, TheResetBeforePlacingKeepsTheIceUnlessToldAndClearsEveryOtherObstacle) {
  Open(8);
  LE_TileData& cell = Cell(20);
  // Puts the cell back into the same mixed state before both calls: ice below, a cage above, and
  // the cage as the named obstacle.
  const auto icedCage = [&] {
    cell.isIce = true;
    cell.isBirdCage = true;
    cell.butterFlyContains = cell.butterFlyRandom = 1;
    cell.obstacleType = ObstacleType::BirdCage;
    cell.ShowSlot(Slot::ice, true);
  };
  icedCage();
  cell.SetObstacleFlagsFalse(false);
  EXPECT_TRUE(cell.isIce);
  EXPECT_FALSE(cell.isBirdCage);
  // With the cage gone but the ice kept, the obstacle type falls back to Ice and not to None.
  // Flag, type and slot have to tell the same story.
  EXPECT_EQ(cell.obstacleType, ObstacleType::Ice);
  EXPECT_EQ(cell.butterFlyContains + cell.butterFlyRandom, 0);
  EXPECT_TRUE(Shown(cell, Slot::ice));

  icedCage();
  cell.SetObstacleFlagsFalse(true);
  EXPECT_FALSE(cell.isIce);
  EXPECT_EQ(cell.obstacleType, ObstacleType::None);
  EXPECT_FALSE(Shown(cell, Slot::ice));

  // No ice is on the cell by now, so this round looks at other obstacles, and at the level going
  // back to -1 with them.
  cell.isStone = true;
  cell.dropLevel = 3;
  cell.isIvy = true;
  cell.ShowSlot(Slot::ivy, true);
  cell.SetObstacleFlagsFalse(false);
  EXPECT_FALSE(cell.isStone || cell.isIvy);
  EXPECT_EQ(cell.dropLevel, -1);
  EXPECT_FALSE(Shown(cell, Slot::ivy));
}

TEST_F(EditorCell, OnlyObstaclesAndBlocksCountAsElementsAndAPortalIsDeletedOnlyWhereThereIsOne) {
  Open(8);
  LE_TileData& cell = Cell(5);
  cell.dropType = DropType::Red;
  // A drop, grass, resin and a spawner together still do not make the cell count as holding an
  // element.
  cell.isGrass = cell.isResin = cell.isSpawner = true;
  EXPECT_FALSE(cell.DoesTileContainsElement());
  // The type is set without any obstacle flag, so the type alone must be enough for the cell to
  // count as taken.
  cell.obstacleType = ObstacleType::CoconutTree;  // a body cell of a tree
  EXPECT_TRUE(cell.DoesTileContainsElement());

  // An index without a portal flag is no portal, so the deletion must leave the 4 alone. Once the
  // flags are set, the same call clears index, flags and picture.
  cell.portalIndex = 4;
  cell.DeletePortal();
  EXPECT_EQ(cell.portalIndex, 4);
  cell.isPortal = cell.isPortalIn = true;
  cell.PortalInGameObject->SetActive(true);
  cell.DeletePortal();
  EXPECT_EQ(cell.portalIndex, -1);
  EXPECT_FALSE(cell.isPortal || cell.isPortalIn || cell.PortalInGameObject->IsActiveSelf());
}

TEST_F(EditorCell, TheVisualsAreRebuiltFromTheFields) {
  Open(8);
  const TileChildPrefabs& art = *controller_->tileChildPrefabs;
  const struct {
    const char* name;
    std::function<void(LE_TileData&)> set;
    // The pictures expected, in child order. For a red drop with a spawner the drop comes first
    // and the spawner after it.
    std::vector<std::string> visuals;
  } cases[] = {
      {"a disco flower of level 1",
       [](LE_TileData& c) {
         c.dropType = DropType::DiscoFlower;
         c.dropLevel = 1;
       },
       {art.flower[3].picture}},
      {"a random empty flower of level 4",
       [](LE_TileData& c) {
         c.dropType = DropType::DiscoFlowerEmpty;
         c.isDiscoFlowerRandom = true;
         c.dropLevel = 4;
       },
       {art.randomFlower[0].picture}},
      {"a firefly out of its levels",
       [](LE_TileData& c) {
         c.dropType = DropType::Firefly;
         c.dropLevel = 4;
       },
       {}},
      {"an empty cage of the random kind",
       [](LE_TileData& c) {
         c.isBirdCage = true;
         c.birdLevel = 2;
         c.birdRandom = 1;
       },
       {}},
      {"a mole of level 0", [](LE_TileData& c) { c.isMole = true; }, {art.moles[1].picture}},
      {"a spawner over a red drop",
       [](LE_TileData& c) {
         c.dropType = DropType::Red;
         c.isSpawner = true;
       },
       {art.red.picture, art.normalSpawner.picture}},
      {"a cannon of colour 4",
       [](LE_TileData& c) {
         c.isCannon = true;
         c.cannonType = 4;
       },
       {art.cannons[3].picture}},
  };
  int index = 0;
  for (const auto& c : cases) {
    // A new cell for each case, so no flag or picture is carried over from the case before.
    LE_TileData& cell = Cell(index++);
    c.set(cell);
    cell.SyncVisualsToData();
    EXPECT_EQ(Visuals(cell), c.visuals) << c.name;
  }
}

TEST_F(EditorCell, AHoleThatHoldsWhatOnlyATileCanHoldBecomesATile) {
  Open(8);
  const struct {
    ObstacleType obstacle;
    bool resin;
    // The tile type expected after the sync. Resin turns a hole into a tile even with no obstacle
    // there, whereas a mole does not.
    TileType after;
  } cases[] = {
      {ObstacleType::Leaf, false, TileType::Normal},
      {ObstacleType::Cannon, false, TileType::Normal},
      {ObstacleType::CoconutTree, false, TileType::Normal},
      {ObstacleType::None, true, TileType::Normal},
      {ObstacleType::Mole, false, TileType::Empty},
      {ObstacleType::None, false, TileType::Empty},
  };
  int index = 0;
  for (const auto& c : cases) {
    LE_TileData& cell = Cell(index++);
    cell.tileType = TileType::Empty;
    cell.obstacleType = c.obstacle;
    cell.isResin = c.resin;
    cell.SyncVisualsToData();
    EXPECT_EQ(cell.tileType, c.after) << static_cast<int>(c.obstacle);
    // A hole is drawn fully transparent and a tile opaque, so the picture must follow the change
    // of type.
    EXPECT_EQ(cell.image->tint->a, c.after == TileType::Normal ? 1 : 0);
  }
}

TEST_F(EditorCell, ABasketShowsItsCoversByCountAndItsOranges) {
  Open(8);
  const struct {
    int covers;
    bool first, second;
  } cases[] = {{3, true, true}, {2, false, true}, {1, false, false}};
  int index = 8;
  for (const auto& c : cases) {
    // Steps through cells 10, 12 and 14.
    LE_TileData& cell = Cell(index += 2);
    cell.isOrangeBasket = true;
    cell.orangeBasketCoverCount = c.covers;
    cell.orangeBasketOrangeCount = 7;
    cell.SyncVisualsToData();
    // The basket is the cell's one element here, so it is the first child behind the fixed ones.
    Node& basket = cell.GetNode().Child(kFixedChildCount);
    // Child 0 shows at three covers alone, and child 1 at two or three. A count of one shows
    // neither.
    EXPECT_EQ(basket.Child(0).IsActiveSelf(), c.first) << c.covers;
    EXPECT_EQ(basket.Child(1).IsActiveSelf(), c.second) << c.covers;
    EXPECT_EQ(basket.Find("Count")->Require<Text>().GetText(), "7");
  }
}

TEST_F(EditorCell, AViewShowsOnlyItsMarkersAndTheNormalViewBringsTheLayersBack) {
  Open(8);
  LE_TileData& cell = Cell(30);
  cell.isGrass = cell.isIce = cell.isResin = cell.isIvy = true;
  cell.dropType = DropType::Red;
  cell.SyncVisualsToData();
  // Lets a frame pass after the sync, so that doomed pictures are gone before children are read by
  // position.
  Tick();

  cell.ToggleShowLeaf();
  EXPECT_TRUE(cell.leafMode);
  EXPECT_TRUE(Shown(cell, Slot::leafTarget));
  EXPECT_FALSE(Shown(cell, Slot::grass) || Shown(cell, Slot::ice));
  // A view hides the element pictures too, and not just the slots.
  EXPECT_FALSE(cell.GetNode().Child(kFixedChildCount).IsActiveSelf());

  // Calling another view's toggle switches over in one step: the leaf flag and its markers go off
  // without a second call to ToggleShowLeaf.
  cell.ToggleShowResin();  // one view replaces another
  EXPECT_TRUE(cell.resinMode && !cell.leafMode);
  EXPECT_FALSE(Shown(cell, Slot::leafTarget));
  // The same toggle again leaves the view, and the layers return according to the cell's flags.
  cell.ToggleShowResin();
  EXPECT_TRUE(Shown(cell, Slot::ivyTarget)) << "the resin view leaves the ivy's targets shown";
  EXPECT_TRUE(Shown(cell, Slot::grass) && Shown(cell, Slot::ice) && Shown(cell, Slot::resin));
  EXPECT_TRUE(cell.GetNode().Child(kFixedChildCount).IsActiveSelf());

  // In and out of the debug view, to see that the resin slot comes back by this way as well.
  cell.ToggleDebug();
  cell.ToggleDebug();
  EXPECT_FALSE(cell.debugMode);
  EXPECT_TRUE(Shown(cell, Slot::resin)) << "the resin's marker follows its flag out of every view";
}

TEST_F(EditorCell, ThrowTargetsAreWhiteAndTheRestBlackAfterALoad) {
  Open(8);
  LE_TileData& cell = Cell(40);
  // One target flag is set and the other left alone, so a sync that painted the markers alike
  // would fail.
  cell.isLeafLoc = true;
  cell.SyncVisualsToData();
  EXPECT_EQ(cell.SlotNode(Slot::leafTarget).Require<Image>().tint, (Color{1, 1, 1, 1}));
  EXPECT_EQ(cell.SlotNode(Slot::stoneTarget).Require<Image>().tint, (Color{0, 0, 0, 1}));
}

TEST_F(EditorCell, AFreshBoardShowsNoCellAsAThrowTargetInAnyView) {
  Open(8);
  LE_TileData& cell = Cell(21);
  // No sync is called here: the markers must already be black from building the board, or a view
  // opened on a new board would show targets that nobody set.
  for (const Slot marker : {Slot::cheeseTarget, Slot::leafTarget, Slot::resinTarget,
                            Slot::ivyTarget, Slot::stoneTarget}) {
    EXPECT_EQ(cell.SlotNode(marker).Require<Image>().tint, (Color{0, 0, 0, 1}))
        << "slot " << static_cast<int>(marker);
  }
}

TEST_F(EditorCell, ACagesLabelTakesItsColoursLetterInTheColour) {
  Open(8);
  // The label is a plain text node made for this test; the function under test is static and needs
  // no cage.
  Text& label = Cell(0).GetNode().AddChild("Label").Add<Text>();
  const struct {
    DropType type;
    const char* letter;
    Color color;
  } cases[] = {
      {DropType::Purple, "P", {1, 0, 1, 1}},
      {DropType::None, "N", {1, 1, 1, 1}},
      {DropType::Yellow, "Y", {1, 0.9215686f, 0.0156863f, 1}},
      {DropType::Random, "Y", {1, 0.9215686f, 0.0156863f, 1}},  // no colour: unchanged
  };
  for (const auto& c : cases) {
    LE_TileData::SetBirdCageColor(c.type, label);
    EXPECT_EQ(label.GetText(), c.letter);
    // The colour is read from the text style's face and not from a tint on the node.
    EXPECT_EQ(label.style->faceColor, c.color);
  }
}

}  // namespace
}  // namespace mv::editor
