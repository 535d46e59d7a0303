/*
 * Exercises the editor's settings on a 64-cell board: hero toggles, limits, damage and element
 * counters, zones, view keys, layer buttons and the question before a new board. Tests act through
 * the palette, the controller, taps or keys, and read back fields and label texts. The selected
 * palette tool decides which limits are written and which elements are counted, so it is chosen
 * first. Cells are edited directly, and the counters show this only after a Calculate call or a
 * press.
 */
#include "editor/le_tile_data.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "editor_fixture.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"

namespace mv::editor {
namespace {

class LevelSettingsTest : public EditorTest {
 protected:
  LevelSettingsTest() {
    AddCells();
    BuildPanels();
  }

  LE_TileData& Cell(int index) { return *controller.tiles[index]; }
  std::string Shown(const Ref<Text>& label) const { return label->GetText(); }
};

TEST_F(LevelSettingsTest, CatTogglesChooseOneCatOfTheShownGroupEach) {
  controller.QuickFixControls();
  EXPECT_TRUE(controller.catPlay1->IsOn()) << "the start switches the first cat on last";
  EXPECT_FALSE(controller.catPlay2->IsOn());
  EXPECT_EQ(LE_Controller::catPlay, 1);
  // With group 2 shown, its second toggle stands for cat (2 - 1) * 3 + 2 = 5. The toggles know
  // only their place, so the same toggle means another cat once another group is loaded.
  controller.LoadCatGroup(2);
  Tap(*controller.catPlay2);
  EXPECT_EQ(LE_Controller::catPlay, 5);
  EXPECT_TRUE(controller.canPlay);
  EXPECT_FALSE(controller.catPlay1->IsOn()) << "one cat plays";
  Tap(*controller.catPlay2);
  EXPECT_TRUE(controller.catPlay2->IsOn()) << "the cat that plays stays chosen";
  controller.LoadCatGroup(3);
  // The recommended cat follows the same numbering: third of group 3 is 2 * 3 + 3 = 9.
  controller.catRecomm3->SetOn(true);
  EXPECT_EQ(LE_Controller::catRecommended, 9);

  // The kept test-play cat picks the toggle by its place in its group.
  GeneralHelper::Instance().levelEditorCatPlay = 7;
  // Cat 7 is the first of group 3, since (7 - 1) % 3 = 0, so the first toggle goes on.
  controller.SetCatPlay();
  EXPECT_TRUE(controller.catPlay1->IsOn());
  EXPECT_FALSE(controller.catPlay2->IsOn());
  EXPECT_EQ(LE_Controller::catPlay, 7);

  // A kept cat below 1, as a level's record may hold, chooses no toggle.
  for (const int kept : {-1, -2, -4}) {
    // A remainder alone would not catch these: (-2 - 1) % 3 is 0, the first cat's place, while -1
    // and -4 give -2, which is no place at all. The cat chosen before, 7, has to stay.
    GeneralHelper::Instance().levelEditorCatPlay = kept;
    controller.SetCatPlay();
    EXPECT_TRUE(controller.catPlay1->IsOn()) << kept;
    EXPECT_EQ(LE_Controller::catPlay, 7) << kept;
  }
  // The helper is one shared instance, so the kept cat is put back to 1 for whatever runs next.
  GeneralHelper::Instance().levelEditorCatPlay = 1;
}

TEST_F(LevelSettingsTest, TheGroupButtonStepsThroughTheThreeGroups) {
  controller.LoadCatGroup(1);
  // The label sits on a child node of the button, so the button is found on the label's parent.
  Button& group = controller.catGroupButtonText->GetNode().Parent()->Require<Button>();
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    Tap(group);
    names.push_back(Shown(controller.catGroupButtonText));
  }
  // From group 1 the taps lead to groups 2, 3 and back to 1, so the first name is that of the
  // second group.
  EXPECT_EQ(names, (std::vector<std::string>{"Elders", "Outlanders", "Protectors"}));
  EXPECT_EQ(LE_Controller::catGroup, 1);
}

TEST_F(LevelSettingsTest, TheLimitInputsSetTheSelectedDropToolsPairOnly) {
  palette->DoubleVerticalFireworkDropToolClicked();
  controller.boardLimitIF->SetText("3");
  // A typed 0 is stored as -1, the same value that the untouched horizontal pair holds below.
  controller.levelLimitIF->SetText("0");
  controller.movesIF->SetText("25");
  controller.SetLevelSettings();
  EXPECT_EQ(controller.doubleVerticalFWBoardLimit, 3);
  EXPECT_EQ(controller.doubleVerticalFWLevelLimit, -1);
  EXPECT_EQ(controller.doubleHorizontalFWBoardLimit, -1);
  EXPECT_EQ(controller.movesCapacity, 25);

  palette->DoubleHorizontalFireworkDropToolClicked();
  // Both limits are typed again after the tool changes, so the test does not rest on what the
  // click leaves in the inputs.
  controller.boardLimitIF->SetText("3");
  controller.levelLimitIF->SetText("0");
  controller.SetLevelSettings();
  EXPECT_EQ(controller.doubleHorizontalFWBoardLimit, 3);

  palette->IceToolClicked();
  controller.boardLimitIF->SetText("9");
  // The moves input belongs to the level and not to a tool, so its 30 is taken while the 9 above
  // is ignored.
  controller.movesIF->SetText("30");
  controller.SetLevelSettings();
  EXPECT_EQ(controller.doubleHorizontalFWBoardLimit, 3) << "a tool that is no drop sets no limit";
  EXPECT_EQ(controller.movesCapacity, 30);

  // The last character is the letter O. The text is refused as a whole, so the moves stay 30 and
  // do not become 3.
  controller.movesIF->SetText("3O");
  controller.SetLevelSettings();
  EXPECT_EQ(controller.movesCapacity, 30);
}

TEST_F(LevelSettingsTest, TheTotalDamageCountsWhatHitsTheRats) {
  // The owl egg alone counts 7, as the press test further down shows, so the two random birds and
  // the mole make up the other 15 of the 22.
  controller.randomBirdsIF->SetText("2");
  controller.SetRandomBirdsCount();
  Cell(0).dropType = DropType::OwlEgg;
  Cell(1).isMole = true;
  controller.CalculateTotalDamage();
  EXPECT_EQ(Shown(controller.textBoardTotalDamage), "22");

  // A big rocket pack counts once, at its head.
  Cell(10).isSealPackHead = true;
  Cell(10).sealedPackType = SealedPackEditor::RocketHorBig;
  // Same pack type but no head flag: if each cell of the pack counted, its 16 would be added
  // twice.
  Cell(11).sealedPackType = SealedPackEditor::RocketHorBig;
  Cell(20).isOrangeBasket = true;
  Cell(20).orangeBasketOrangeCount = 3;
  Cell(30).isIce = true;
  Cell(30).butterFlyContains = 1;
  controller.CalculateTotalDamage();
  // The pack adds 16, the basket with three oranges 6 and the butterfly in the ice 5, which makes
  // 49.
  EXPECT_EQ(Shown(controller.textBoardTotalDamage), std::to_string(22 + 16 + 6 + 5));
}

TEST_F(LevelSettingsTest, TheElementCounterCountsTheSelectedToolsKind) {
  palette->TilePlaceToolClicked();
  controller.CalculateElementCount();
  EXPECT_EQ(Shown(controller.textBoardTotalElement), "64");

  Cell(0).dropType = DropType::DiscoFlowerEmpty;
  Cell(1).dropType = DropType::DiscoFlowerEmpty;
  // Both cells hold the same drop type, and this flag alone moves the second from the empty
  // flowers to the random ones. Each tool therefore counts one, not two.
  Cell(1).isDiscoFlowerRandom = true;
  Cell(2).obstacleType = ObstacleType::BirdCage;
  // A cage with something in it counts for the bird tool and not for the empty one.
  Cell(2).birdContains = 1;
  const struct {
    ToolType tool;
    const char* count;
  } cases[] = {
      {ToolType::emptyFlower, "1"}, {ToolType::randomFlower, "1"}, {ToolType::bird, "1"},
      {ToolType::emptyBird, "0"},   {ToolType::leaf, "0"},
  };
  for (const auto& c : cases) {
    palette->ToolClicked(c.tool);
    controller.CalculateElementCount();
    EXPECT_EQ(Shown(controller.textBoardTotalElement), c.count) << static_cast<int>(c.tool);
  }
}

TEST_F(LevelSettingsTest, CountersRefreshOnEveryPress) {
  palette->OwlEggDropToolClicked();
  Cell(5).dropType = DropType::OwlEgg;
  // The cell was changed behind the controller's back, so the label is still the old one until the
  // press below.
  EXPECT_EQ(Shown(controller.textBoardTotalElement), "0");
  // A press off the board, over a panel, still refreshes them.
  Tap(ScreenRect(*controller.movesIF).Center());
  EXPECT_EQ(Shown(controller.textBoardTotalElement), "1");
  EXPECT_EQ(Shown(controller.textBoardTotalDamage), "7");
}

TEST_F(LevelSettingsTest, ZonePanelsTurnIntoIndexesAndBack) {
  LE_UIHandle& handle = *controller.uiHandleRef;
  ASSERT_FALSE(handle.zones.empty());
  EXPECT_FALSE(handle.zones[0]->GetNode().IsActiveInHierarchy());
  handle.ToggleZonesButton();
  for (const Ref<LE_ZoneData>& zone : handle.zones) {
    EXPECT_TRUE(zone->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(zone->x1IF->GetText(), "-1") << "a zone no load filled starts unused";
  }
  // An index is row * columns + column, so the column count must be the big board's 30 before the
  // indexes are read.
  LE_Controller::colums = kMultiboardSize;
  LE_ZoneData& zone = *handle.zones[0];
  // The arguments go x1, x2, y1, y2, moves. Index 310 is column 10 of row 10, and 527 is column 17
  // of row 17.
  zone.Load(310 % 30, 527 % 30, 310 / 30, 527 / 30, 20);
  EXPECT_EQ(zone.x1IF->GetText(), "10");
  EXPECT_EQ(zone.y2IF->GetText(), "17");
  ASSERT_TRUE(zone.Save());
  EXPECT_EQ(zone.startIndex(), 310);
  EXPECT_EQ(zone.endIndex(), 527);
  // The multi indexes take `maxX` as the row width instead: 10 * 20 + 10 = 210 and 17 * 20 + 17 =
  // 357.
  controller.maxX = 20;
  EXPECT_EQ(zone.startIndexMulti(), 210);
  EXPECT_EQ(zone.endIndexMulti(), 357);

  // Every input must hold a whole number; the save stops at the first that does not.
  zone.y1IF->SetText("");
  zone.x2IF->SetText("12");
  zone.moveCountIF->SetText("31");
  // A failed save is not undone: x2 already has its new 12, while the move count after the bad
  // input keeps 20.
  EXPECT_FALSE(zone.Save());
  EXPECT_EQ(zone.x2, 12) << "x2 comes before y1";
  EXPECT_EQ(zone.moveCount, 20);
  handle.ToggleZonesButton();
  EXPECT_FALSE(handle.zones[8]->GetNode().IsActiveInHierarchy());
}

TEST_F(LevelSettingsTest, ViewKeysActEvenWhileAFieldHasTheCaret) {
  Tap(*controller.movesIF);
  ASSERT_TRUE(controller.movesIF->IsFocused());
  PressKey("Down");
  EXPECT_TRUE(Cell(0).ivyMode && Cell(63).ivyMode);
  // `ivyButton` is a reference, so the check after the second press sees the current colour, while
  // `off` below is a copy taken from a view that is off.
  const Image& ivyButton = controller.uiHandleRef->viewButtons[static_cast<int>(BoardView::Ivy)]
                               ->GetNode()
                               .Require<Image>();
  const Color off = controller.uiHandleRef->viewButtons[0]->GetNode().Require<Image>().color;
  EXPECT_NE(ivyButton.color, off) << "its button shows the view is on";
  PressKey("Down");
  EXPECT_EQ(ivyButton.color, off);
  EXPECT_FALSE(Cell(0).ivyMode || Cell(63).ivyMode);
  // The first entry names its pair type so that the compiler can deduce the list's type for the
  // bare braces after it.
  for (const auto& [key, mode] : {std::pair{"Up", &LE_TileData::cheeseMode},
                                  {"Right", &LE_TileData::leafMode},
                                  {"Left", &LE_TileData::resinMode},
                                  {".", &LE_TileData::indexMode},
                                  {",", &LE_TileData::stoneMode}}) {
    PressKey(key);
    EXPECT_TRUE(Cell(9).*mode) << key;
    PressKey(key);
    EXPECT_FALSE(Cell(9).*mode) << key;
  }
}

TEST_F(LevelSettingsTest, TheLayerButtonsFadeOnOddPresses) {
  LE_UIHandle& handle = *controller.uiHandleRef;
  // The third press matters: it shows that the fade alternates and does not just end after the
  // second.
  for (int press = 1; press <= 3; ++press) {
    handle.ToogleDropLayer();
    EXPECT_FLOAT_EQ(handle.toogleDrop->color->a, press % 2 == 1 ? 0.5f : 1) << press;
  }
  handle.ToogleGrassLayer();
  EXPECT_FLOAT_EQ(handle.toggleGrass->color->a, 0.5f);
}

TEST_F(LevelSettingsTest, ANewBoardWaitsForItsConfirmation) {
  LE_UIHandle& handle = *controller.uiHandleRef;
  // The click only notes the kind of board and asks. The board itself is untouched, which the
  // unchanged column count at the end confirms.
  handle.New_MultiBoardClicked();
  EXPECT_TRUE(handle.areYouSurePanel->IsActiveInHierarchy());
  Tick();
  Tap(*handle.areYouSurePanel->Find("No"));
  EXPECT_FALSE(handle.areYouSurePanel->IsActiveInHierarchy());
  EXPECT_TRUE(handle.isMulti) << "a later Yes starts the last kind of board";
  EXPECT_EQ(LE_Controller::colums, kSmallBoardSize);
}

}  // namespace
}  // namespace mv::editor
