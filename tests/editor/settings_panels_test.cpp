/*
 * Checks how the level editor's settings panels trade values with the board's cells. A choice
 * panel keeps its own selection, and its Initialize call stamps that onto the cell it is given. A
 * number panel's Initialize call goes the other way: it loads the cell's numbers into the inputs
 * and makes that cell the target, so that the Set call that follows writes the inputs back there.
 * The random drop panel keeps ratios of its own instead. The later tests reach the same panels
 * through the cells' click handlers and the pointer, where a panel must not carry one cell's
 * numbers to another.
 */
#include "editor/le_bird_cage_settings.h"
#include "editor/le_cannon.h"
#include "editor/le_generator_settings.h"
#include "editor/le_grass_settings.h"
#include "editor/le_ice_settings.h"
#include "editor/le_orange_basket.h"
#include "editor/le_orangutan_data.h"
#include "editor/le_portal.h"
#include "editor/le_random_drop.h"
#include "editor/le_seal_pack.h"
#include "editor/le_tile_data.h"
#include "editor_board_fixture.h"
#include "editor_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

// The cells are added before the panels are built, because the first test expects the panels to
// have registered themselves into cells that already stand.
class SettingsPanelsTest : public EditorTest {
 protected:
  SettingsPanelsTest() {
    AddCells();
    BuildPanels();
  }

  // Takes the flat index, row * kSmallBoardSize + column, and does not check it against the number
  // of tiles.
  LE_TileData& Cell(int index) { return *controller.tiles[index]; }
  // The palette holds only the panel's node; the settings component is looked up on it by type.
  template <class Panel>
  Panel& PanelOf(const Ref<Node>& node) {
    return node->Require<Panel>();
  }
};

TEST_F(SettingsPanelsTest, EveryPanelRegistersIntoEveryCellAndHidesItself) {
  for (const Ref<LE_TileData>& tile : controller.tiles) {
    // A missing panel ends the test at the first cell that lacks one, and the message gives that
    // cell's index.
    ASSERT_TRUE(tile->grassSettings && tile->iceSettings && tile->ivySettings &&
                tile->sealPackSettings && tile->generatorSettings && tile->cannonSettings &&
                tile->orangeBasketSEttings && tile->orangutanSettings && tile->portalSettings &&
                tile->birdCageSettings)
        << tile->tileIndex;
  }
  // The list holds pointers to the palette's references, so looping over it copies none of them.
  for (const Ref<Node>* panel : {&palette->_icePanel, &palette->_grassPanel, &palette->_cannonPanel,
                                 &palette->_orangeBasketPanel, &palette->_orangutanSettingsPanel,
                                 &palette->portalPanel, &palette->birdCageColorPanel}) {
    EXPECT_FALSE((*panel)->IsActiveInHierarchy()) << (*panel)->name;
  }
}

TEST_F(SettingsPanelsTest, ThePanelsThatOpenOverTheRatPanelsHideThem) {
  // They open at the right of the board, over the level's own panels: nothing of those may show
  // through them.
  for (const Ref<Node>* panel :
       {&palette->_orangutanSettingsPanel, &palette->_normalSpawnerSettingsPanel,
        &palette->_specialSpawnerSettingsPanel, &palette->_patternSpawnerSettingsPanel}) {
    // An alpha of 1 is fully opaque; any lower value would let the level's own panels show through
    // the background.
    EXPECT_EQ((*panel)->Require<Image>().color->a, 1) << (*panel)->name;
  }
}

TEST_F(SettingsPanelsTest, ChoicePanelsStampTheirChoiceOntoTheCell) {
  LE_GrassSettings& grass = *controller.grassRef;
  // Nothing has been chosen in the grass panel yet, so stamping must leave the cell at level 0 and
  // its grass slot without a picture.
  grass.InitializeGrassData(Cell(0));
  EXPECT_EQ(Cell(0).grassLevel, 0) << "before a choice";
  EXPECT_EQ(Cell(0).SlotNode(Slot::grass).Get<Image>()->picture, nullptr);

  LE_IceSettings& ice = *controller.iceRef;
  ice.SetIceData(3);
  // The refused 7 must not clear or clamp the selection: the 3 chosen just before stays, and it is
  // what the cell gets below.
  ice.SetIceData(7);
  EXPECT_EQ(ice.selectedIceLevel, 3) << "an ice level past 6 changes nothing";
  // The cell takes the level from the panel here, and the slot's picture is set in the same call.
  ice.InitializeIceData(Cell(1));
  EXPECT_EQ(Cell(1).iceLevel, 3);
  EXPECT_NE(Cell(1).SlotNode(Slot::ice).Get<Image>()->picture, nullptr);

  LE_GeneratorSettings& generator = *controller.generatorRef;
  generator.DoubleHFW->Set(true);
  EXPECT_EQ(generator.selectedDroptype, DropType::DoubleFireworkHorizontal);
  // The horizontal toggle was never switched off by the test, yet the selection moves to the
  // vertical double: with both set, the vertical one wins.
  generator.DoubleVFW->Set(true);
  EXPECT_EQ(generator.selectedDroptype, DropType::DoubleFireworkVertical)
      << "the vertical double comes first";
  generator.InitializeGeneratorData(Cell(2));
  EXPECT_EQ(Cell(2).generatorDropType, DropType::DoubleFireworkVertical);
}

TEST_F(SettingsPanelsTest, ASealedPacksMarkerCoversThePack) {
  LE_SealPack& packs = *controller.sealPackRef;
  // The pack is chosen by number: 6 selects EnergyHorBig, the pack of four columns by two rows
  // measured below.
  packs.SetSealPackData(6);
  LE_TileData& head = Cell(40);
  packs.InitializeSealPackData(head);
  EXPECT_EQ(head.sealedPackType, SealedPackEditor::EnergyHorBig);
  const float cell = controller.CellPitch();
  const Node& marker = head.SlotNode(Slot::sealedPack);
  // Four columns by two rows from the head, the top-left cell.
  EXPECT_THAT(marker.Require<RectTransform>().Size(), IsAbout(Vec2{4, 2} * cell));
  // The marker is centred on the whole pack, not on the head. From the centre of the top-left cell
  // that is (4 - 1) / 2 = 1.5 cells to the right and (2 - 1) / 2 = 0.5 cells down, and down is
  // negative y.
  EXPECT_THAT(marker.LocalPosition(), IsAbout(Vec2{1.5f, -0.5f} * cell));
  // A number that stands for no pack is ignored, and the selection made with 6 stays.
  packs.SetSealPackData(9);
  EXPECT_EQ(packs.selectedSealedPack, SealedPackEditor::EnergyHorBig);
}

TEST_F(SettingsPanelsTest, NumberPanelsReopenWithTheirCellsNumbers) {
  LE_Cannon& cannon = PanelOf<LE_Cannon>(palette->_cannonPanel);
  // The input starts with the text "0", but once the panel has been opened on a cell a count of 0
  // shows as empty text, as the check on cell 4 shows.
  EXPECT_EQ(cannon.dropCountIF->GetText(), "0") << "before its first use";
  Cell(3).cannonDropCount = 12;
  cannon.InitializeCannonData(Cell(3));
  EXPECT_EQ(cannon.dropCountIF->GetText(), "12");
  cannon.InitializeCannonData(Cell(4));
  EXPECT_EQ(cannon.dropCountIF->GetText(), "") << "0 shows as empty text";
  cannon.dropCountIF->SetText("7");
  // Writes into the cell the panel was opened on last, which is cell 4. Cell 3 is opened again
  // afterwards to show that its 12 was not overwritten by the 7.
  cannon.SetCannonData();
  cannon.InitializeCannonData(Cell(3));
  EXPECT_EQ(cannon.dropCountIF->GetText(), "12");
  EXPECT_EQ(Cell(4).cannonDropCount, 7);

  LE_OrangutanData& orangutan = PanelOf<LE_OrangutanData>(palette->_orangutanSettingsPanel);
  Cell(50).orangTotalFW = 4;
  // The drop type is kept as an index into the panel's choices, so 2 in the cell must come back as
  // choice 2.
  Cell(50).orangDropTypeIndex = 2;
  orangutan.InitializeOrangutanData(Cell(50));
  EXPECT_EQ(orangutan.totalFWIF->GetText(), "4");
  EXPECT_EQ(orangutan.selectedDrop->Chosen(), 2);
  orangutan.singleRatioIF->SetText("30");
  // The inputs are read in order and each good one is stored at once. The single ratio of 30 is
  // therefore kept, the "x" ends the reading, and the 9 for the triple ratio never reaches the
  // cell.
  orangutan.doubleHRatioIF->SetText("x");
  orangutan.tripleRatioIF->SetText("9");
  orangutan.SetOrangutanData();
  EXPECT_EQ(Cell(50).orangSingleRatio, 30);
  EXPECT_EQ(Cell(50).orangTripleRatio, 0) << "the text that is no number stops the rest";
  // Opening the panel on an untouched cell must empty the input, or the 30 typed for cell 50 would
  // be written into cell 51 by the next Set call.
  orangutan.InitializeOrangutanData(Cell(51));
  EXPECT_EQ(orangutan.singleRatioIF->GetText(), "");
  orangutan.InitializeOrangutanData(Cell(50));
  EXPECT_EQ(orangutan.singleRatioIF->GetText(), "30");
}

TEST_F(SettingsPanelsTest, TheBasketRefusesACountOutOfRangeAsAWhole) {
  LE_OrangeBasket& basket = PanelOf<LE_OrangeBasket>(palette->_orangeBasketPanel);
  // These are the texts before the first use. A cover count of 0 is only a starting text here: the
  // cases below show that it is refused when set.
  EXPECT_EQ(basket.orangeCountIF->GetText(), "8");
  EXPECT_EQ(basket.coverCountIF->GetText(), "0");
  basket.InitializeOrangeBasketData(Cell(20));
  EXPECT_EQ(basket.orangeCountIF->GetText(), "");
  EXPECT_EQ(basket.coverCountIF->GetText(), "1") << "a fresh cell has one cover";
  // The cases run in order on one cell, so each expected pair builds on the one before. 5/2 is
  // stored; 6/0 fails on the covers and 9/3 on the oranges, and both leave 5/2 whole. Empty text
  // is no error: it leaves its own number and lets the other through, giving 5/3 and then 4/3.
  const struct {
    const char* oranges;
    const char* covers;
    int keptOranges, keptCovers;
  } cases[] = {
      {"5", "2", 5, 2}, {"6", "0", 5, 2}, {"9", "3", 5, 2}, {"", "3", 5, 3}, {"4", "", 4, 3},
  };
  for (const auto& c : cases) {
    basket.orangeCountIF->SetText(c.oranges);
    basket.coverCountIF->SetText(c.covers);
    basket.SetOrangeBasketData();
    EXPECT_EQ(Cell(20).orangeBasketOrangeCount, c.keptOranges) << c.oranges << "/" << c.covers;
    EXPECT_EQ(Cell(20).orangeBasketCoverCount, c.keptCovers) << c.oranges << "/" << c.covers;
  }
}

TEST_F(SettingsPanelsTest, PortalsAndCagesTakeThePanelsChoice) {
  LE_Portal& portal = PanelOf<LE_Portal>(palette->portalPanel);
  portal.InitializePortalData(Cell(5));
  // With no button tapped and no index set, the panel stamps an exit with index 0.
  EXPECT_FALSE(Cell(5).isPortalIn) << "an untouched panel makes exits";
  EXPECT_EQ(Cell(5).portalIndex, 0);
  // The panel starts hidden, so its tool is chosen and a tick passes before the tap, which has to
  // find the button on screen.
  palette->PortalToolClicked();
  Tick();
  Tap(*portal.portalInButton);
  // The index arrives as text and is stored as a number. Cell 5 was stamped earlier, so only a
  // cell initialized from now on gets 3.
  portal.SetPortalData("3");
  portal.InitializePortalData(Cell(6));
  EXPECT_TRUE(Cell(6).isPortalIn);
  EXPECT_EQ(Cell(6).portalIndex, 3);
  // The cell carries a marker for each direction, and just the one that matches isPortalIn may be
  // active.
  EXPECT_TRUE(Cell(6).PortalInGameObject->IsActiveSelf());
  EXPECT_FALSE(Cell(6).portalOutGameObject->IsActiveSelf());

  LE_BirdCageSettings& cage = PanelOf<LE_BirdCageSettings>(palette->birdCageColorPanel);
  EXPECT_EQ(cage.GetBirdCageDroptype(), DropType::None);
  palette->BirdToolClicked();
  Tick();
  // The button's place in the list decides the colour: index 4 gives Blue.
  Tap(*cage.dropButtons[4]);
  EXPECT_EQ(cage.GetBirdCageDroptype(), DropType::Blue);
  // One checkmark serves all the buttons; a choice moves it under the tapped button's node.
  EXPECT_EQ(cage.checkmark->Parent(), &cage.dropButtons[4]->GetNode());
}

TEST_F(SettingsPanelsTest, ChancePanelsReadPercents) {
  LE_RandomDrop& random = *controller.randomDrop;
  // Percents are typed and fractions are stored, so 12.5 becomes 0.125.
  random.redRatioIF->SetText("12.5");
  random.yellowRatioIF->SetText("");
  // Set behind the input's back, so that there is a nonzero ratio for the empty text to leave
  // alone.
  random.yellowRatio = 0.3f;
  // Exponent notation does not count as a number here. Purple is read before blue, so the 40 typed
  // for blue is never reached and blue stays 0.
  random.purpleRatioIF->SetText("1e2");
  random.blueRatioIF->SetText("40");
  random.SetRandomDrop();
  EXPECT_FLOAT_EQ(random.redRatio, 0.125f);
  EXPECT_FLOAT_EQ(random.yellowRatio, 0.3f) << "empty text leaves the ratio";
  EXPECT_FLOAT_EQ(random.blueRatio, 0) << "nothing after a text that is no number";
  // The way back multiplies by 100: 0.25 shows as 25, while a ratio of 0 shows as empty text.
  random.ShowRatios({0.25f, 0, 0, 0, 0, 0.75f});
  EXPECT_EQ(random.redRatioIF->GetText(), "25");
  EXPECT_EQ(random.yellowRatioIF->GetText(), "");
}

}  // namespace
}  // namespace mv::editor

namespace mv::editor {
namespace {

// Through the cells' own tools: each placement or click opens the panel on that cell.
TEST_F(SettingsPanelsTest, TheCannonBasketAndOrangutanPanelsReopenWithTheirCellsNumbers) {
  LE_Cannon& cannon = palette->_cannonPanel->Require<LE_Cannon>();
  palette->CannonToolClicked();
  // The first click on a bare cell places the cannon and opens the panel; the click on the same
  // cell further down opens it again without losing the count.
  Cell(3).ObsCannonLeftClick();
  cannon.dropCountIF->SetText("12");
  cannon.SetCannonData();
  Cell(4).ObsCannonLeftClick();
  EXPECT_EQ(cannon.dropCountIF->GetText(), "");
  Cell(3).ObsCannonLeftClick();
  EXPECT_EQ(cannon.dropCountIF->GetText(), "12");

  LE_OrangeBasket& basket = palette->_orangeBasketPanel->Require<LE_OrangeBasket>();
  palette->OrangeBasketToolClicked();
  // Flat index of row 5, column 1; on the board of 8 by 8 cells that is 5 * 8 + 1 = 41.
  LE_TileData& basketHead = Cell(5 * kSmallBoardSize + 1);
  basketHead.ObsOrangeBasketLeftClick();
  EXPECT_EQ(basket.coverCountIF->GetText(), "1");
  basket.orangeCountIF->SetText("6");
  basket.coverCountIF->SetText("3");
  basket.SetOrangeBasketData();
  // A second basket at row 2, column 4 must open with no orange count of its own, not with the 6
  // typed for the first.
  Cell(2 * kSmallBoardSize + 4).ObsOrangeBasketLeftClick();
  EXPECT_EQ(basket.orangeCountIF->GetText(), "");
  basketHead.ObsOrangeBasketLeftClick();
  EXPECT_EQ(basket.orangeCountIF->GetText(), "6");
  EXPECT_EQ(basket.coverCountIF->GetText(), "3");

  LE_OrangutanData& orangutan = palette->_orangutanSettingsPanel->Require<LE_OrangutanData>();
  palette->OrangutanToolClicked();
  LE_TileData& head = Cell(7 * kSmallBoardSize + 4);
  head.ObsOrangLeftClick();
  // The settings are stored on the head cell, so the clicked cell must have become the head before
  // its numbers are checked.
  ASSERT_TRUE(head.isOrangutanHead);
  orangutan.totalDropIF->SetText("40");
  orangutan.SetOrangutanData();
  Cell(4 * kSmallBoardSize + 6).ObsOrangLeftClick();
  EXPECT_EQ(orangutan.totalDropIF->GetText(), "");
  // A click on an existing head builds the orangutan again, and the drop total of 40 has to
  // survive that.
  head.ObsOrangLeftClick();
  EXPECT_EQ(orangutan.totalDropIF->GetText(), "40") << "rebuilt in place with its settings";
}

}  // namespace
}  // namespace mv::editor

namespace mv::editor {
namespace {

using NumberPanelTypingTest = EditorBoardTest;

// Typing a number and then clicking the next element of its kind: the number goes to the element
// it was typed for, and the panel then shows the clicked one's.
TEST_F(NumberPanelTypingTest, ATypedNumberStaysWithItsCellWhenAnotherIsClicked) {
  Build(kSmallBoardSize);
  // One row per tool. The input is reached through a captureless lambda, which converts to a plain
  // function pointer, and the stored number through a pointer to member, so one loop body serves
  // all three panels.
  struct Case {
    ToolType tool;
    int firstRow, firstColumn, secondRow, secondColumn;
    NumberInput& (*input)(LE_TileData&);
    int LE_TileData::*field;
    const char* typed;
    /// The tool's click, which the drag box does not give the blocks.
    void (LE_TileData::*click)();
  };
  const Case cases[] = {
      {ToolType::cannon, 3, 3, 3, 5,
       [](LE_TileData& c) -> NumberInput& { return *c.cannonSettings->dropCountIF; },
       &LE_TileData::cannonDropCount, "12", &LE_TileData::ObsCannonLeftClick},
      {ToolType::orangeBasket, 5, 1, 2, 4,
       [](LE_TileData& c) -> NumberInput& { return *c.orangeBasketSEttings->orangeCountIF; },
       &LE_TileData::orangeBasketOrangeCount, "6", &LE_TileData::ObsOrangeBasketLeftClick},
      {ToolType::orangutan, 7, 4, 4, 6,
       [](LE_TileData& c) -> NumberInput& { return *c.orangutanSettings->totalDropIF; },
       &LE_TileData::orangTotalDrop, "40", &LE_TileData::ObsOrangLeftClick},
  };
  for (const Case& c : cases) {
    palette->ToolClicked(c.tool);
    RunFor(0.15f);
    LE_TileData& first = Cell(c.firstRow, c.firstColumn);
    // The second cell is clicked first, so its element already stands and the panel ends up open
    // on the first cell, ready for the typing.
    LE_TileData& second = Cell(c.secondRow, c.secondColumn);
    (second.*c.click)();
    (first.*c.click)();
    // Both cells refer to the same panel, so this input goes on to show the second cell's number
    // after the click there.
    NumberInput& input = c.input(first);
    ASSERT_TRUE(input.GetNode().IsActiveInHierarchy()) << c.typed;
    // Through the board's own pointer, which no cell takes over the panel.
    const Vec2 field = ScreenRect(*input.field).Center();
    // Press and release go in separate steps, so that the field sees a full click and starts
    // editing.
    Step({{InputEvent::Kind::PointerDown, field}});
    Step({{InputEvent::Kind::PointerUp, field}});
    ASSERT_TRUE(input.IsEditing()) << c.typed;
    engine.input.Push({InputEvent::Kind::TextInput, {}, c.typed});
    Tick();
    // This press both ends the typing and picks the other element. The typed number has to be
    // stored before the panel changes its target, or it would land in the second cell.
    Step({{InputEvent::Kind::PointerDown, ScreenOf(second)}});
    Step({{InputEvent::Kind::PointerUp, ScreenOf(second)}});
    EXPECT_EQ(first.*c.field, std::stoi(c.typed)) << c.typed;
    EXPECT_EQ(second.*c.field, 0) << c.typed;
    // The second cell's number is 0, which shows as empty text.
    EXPECT_EQ(input.GetText(), "") << c.typed;
    (first.*c.click)();
    EXPECT_EQ(input.GetText(), c.typed);
  }
}

}  // namespace
}  // namespace mv::editor
