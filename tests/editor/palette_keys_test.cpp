#include "editor/le_cannon.h"
#include "editor/le_grass_settings.h"
#include "editor/le_ice_settings.h"
#include "editor/le_ivy_settings.h"
#include "editor/le_seal_pack.h"
#include "editor/widgets/number_input.h"
#include "editor_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

using LEC = LE_Controller;

constexpr PaletteSlot Tiles(int i) { return {SlotGroup::TileSpawner, i}; }
constexpr PaletteSlot Drops(int i) { return {SlotGroup::Drops, i}; }
constexpr PaletteSlot Support(int i) { return {SlotGroup::Support, i}; }

class PaletteKeysTest : public EditorTest {
 protected:
  PaletteKeysTest() { BuildPanels(); }

  Vec2 SlotPosition(PaletteSlot slot) const {
    return palette->SlotButton(slot)->GetNode().Position();
  }
  bool Shown(const Ref<Node>& panel) const { return panel && panel->IsActiveInHierarchy(); }
  int IceChoice() const { return controller.iceRef->selectedIceLevel; }
};

TEST_F(PaletteKeysTest, EveryButtonFillsItsSlot) {
  EXPECT_EQ(palette->toolsTileSpawner.size(), kTileSpawnerSlots);
  EXPECT_EQ(palette->toolsDrops.size(), kDropsSlots);
  EXPECT_EQ(palette->toolsSupport.size(), kSupportSlots);
  for (const auto* group :
       {&palette->toolsTileSpawner, &palette->toolsDrops, &palette->toolsSupport}) {
    for (const Ref<RectTransform>& slot : *group) {
      ASSERT_TRUE(slot);
      // The palette keeps to the left strip of the screen.
      EXPECT_LE(ScreenRect(*slot).max.x, kPaletteWidth + 0.5f) << slot->GetNode().Path();
    }
  }
}

TEST_F(PaletteKeysTest, EachKeyChoosesItsToolHighlightsItsSlotAndSetsItsOption) {
  struct Case {
    const char* key;
    ToolType tool;
    PaletteSlot slot;
    int* option = nullptr;
    int value = 0;
  };
  // Options start away from the values the keys set, so that a key that fails to set one shows.
  const Case cases[] = {
      {"G", ToolType::tilePlace, Tiles(1)},
      {"S", ToolType::spawnerPlace, Tiles(3)},
      {"D", ToolType::flower, Support(23), &LEC::flowerType, 0},
      {"R", ToolType::dropPlaceRandom, Drops(6)},
      {"Left Shift", ToolType::dropPlaceSingleFirework, Drops(8)},
      {"F", ToolType::fireflySingle, Drops(13), &LEC::fireflyType, 0},
      {"C", ToolType::cheese, Drops(19), &LEC::cheeseType, 0},
      {"O", ToolType::orangutan, Support(0)},
      {"Y", ToolType::resin, Drops(40)},
      {"T", ToolType::coconut, Support(13)},
      {"A", ToolType::orangeBasket, Support(21)},
      {"E", ToolType::dropPlaceOwlEgg, Support(20)},
      {"B", ToolType::emptyBird, Support(1), &LEC::birdType, 0},
      {"J", ToolType::ice, Drops(21)},
      {"Tab", ToolType::dropPlaceRed, Drops(0)},
      {"V", ToolType::cannon, Support(14), &LEC::cannonType, 1},
      {"Z", ToolType::sealPack, Drops(32)},
      {"X", ToolType::grass, Drops(29)},
      {"U", ToolType::ivy, Support(36)},
      {"K", ToolType::butterFly, Drops(27)},
      {"Space", ToolType::snow, Support(35)},
  };
  for (const Case& c : cases) {
    ResetEditorState();
    LEC::flowerType = LEC::fireflyType = LEC::cheeseType = LEC::birdType = 7;
    LEC::cannonType = 5;
    LEC::bfIsRandom = true;
    PressKey(c.key);
    EXPECT_EQ(LEC::selectedTool, c.tool) << c.key;
    EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(c.slot)) << c.key;
    if (c.option) {
      EXPECT_EQ(*c.option, c.value) << c.key;
    }
    if (std::string_view(c.key) == "K") {
      EXPECT_FALSE(LEC::bfIsRandom) << c.key;
    }
  }
  // The options of the panels the keys open.
  EXPECT_EQ(controller.iceRef->selectedIceLevel, 1);
  EXPECT_EQ(static_cast<int>(controller.sealPackRef->selectedSealedPack), 1);
  EXPECT_EQ(controller.grassRef->selectedGrassLevel, 1);
  EXPECT_EQ(controller.ivyRef->selectedIvyLevel, 1);
}

TEST_F(PaletteKeysTest, CyclingKeysGoOnWhereTheyStopped) {
  const struct {
    const char* key;
    std::vector<ToolType> tools;
  } cases[] = {
      {"G", {ToolType::tilePlace, ToolType::tileDelete, ToolType::tilePlace}},
      {"S",
       {ToolType::spawnerPlace, ToolType::specialSpawnerPlace, ToolType::patternSpawnerPlace,
        ToolType::spawnerPlace}},
      {"Left Shift",
       {ToolType::dropPlaceSingleFirework, ToolType::dropPlaceDoubleFireworkHorizontal,
        ToolType::dropPlaceDoubleFireworkVertical, ToolType::dropPlaceTripleFirework,
        ToolType::dropPlaceDiscoBall, ToolType::dropPlaceSingleFirework}},
      {"E", {ToolType::dropPlaceOwlEgg, ToolType::owlNest, ToolType::dropPlaceOwlEgg}},
      {"D", {ToolType::flower, ToolType::emptyFlower, ToolType::randomFlower, ToolType::flower}},
      {"B", {ToolType::emptyBird, ToolType::bird, ToolType::randomBird}},
      {"F", {ToolType::fireflySingle, ToolType::fireflyFour}},
      {"R", {ToolType::dropPlaceRandom, ToolType::dropPlaceRandomSame}},
  };
  for (const auto& c : cases) {
    for (std::size_t press = 0; press < c.tools.size(); ++press) {
      PressKey(c.key);
      EXPECT_EQ(LEC::selectedTool, c.tools[press]) << c.key << " press " << press + 1;
      // Another key in between does not reset the cycle.
      PressKey("T");
    }
  }
  PressKey("B");
  EXPECT_EQ(LEC::birdType, 0) << "the bird cycle goes on from its fourth press";
}

TEST_F(PaletteKeysTest, DigitsChooseInTheOpenPanelOrAfterTabAndLeftShift) {
  struct Step {
    std::string_view key;
    ToolType tool;
    PaletteSlot slot;
  };
  // Tab three times, then 5: turquoise.
  for (int i = 0; i < 3; ++i) PressKey("Tab");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlacePurple);
  PressKey("5");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceTurquoise);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Drops(4)));

  // After the horizontal double's button, 1 is the single firework and 6 nothing.
  palette->DoubleHorizontalFireworkDropToolClicked();
  PressKey("1");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceSingleFirework);
  PressKey("6");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceSingleFirework);

  // The cannon's panel shows a moment after its tool; then 6 is colour 6, at support 19.
  PressKey("V");
  EXPECT_FALSE(Shown(palette->_cannonPanel));
  RunFor(0.15f);
  EXPECT_TRUE(Shown(palette->_cannonPanel));
  PressKey("6");
  EXPECT_EQ(LEC::cannonType, 6);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Support(19)));

  // The sealed packs have eight kinds; the ice six levels and no 7 or 8.
  PressKey("Z");
  PressKey("8");
  EXPECT_EQ(static_cast<int>(controller.sealPackRef->selectedSealedPack), 8);
  PressKey("J");
  EXPECT_TRUE(Shown(palette->_icePanel)) << "the ice panel shows at once";
  RunFor(0.15f);
  EXPECT_FALSE(Shown(palette->_sealPackPanel)) << "the last tool's late showing is dropped";
  PressKey("7");
  PressKey("8");
  EXPECT_EQ(IceChoice(), 1);
  PressKey("4");
  EXPECT_EQ(IceChoice(), 4);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Drops(24)));

  // The ivy key and the digit choose the same level from different buttons.
  PressKey("U");
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Support(36)));
  PressKey("1");
  EXPECT_EQ(controller.ivyRef->selectedIvyLevel, 1);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Support(37)));

  // In the bird panel, 3 is the third cage of its kind.
  palette->BirdToolClicked();
  PressKey("3");
  EXPECT_EQ(LEC::selectedTool, ToolType::bird);
  EXPECT_EQ(LEC::birdType, 6);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Support(7)));

  // With no panel and neither flag, a digit does nothing.
  palette->TilePlaceToolClicked();
  PressKey("2");
  EXPECT_EQ(LEC::selectedTool, ToolType::tilePlace);
}

TEST_F(PaletteKeysTest, OnlyThePalettesInputsHoldTheDigitsBack) {
  palette->RedDropToolClicked();
  Tap(*palette->_boardLimitInputField->field);
  ASSERT_TRUE(palette->InputFieldsActive());
  for (const char* digit : {"1", "2"}) {
    PressKey(digit);
    engine.input.Push({InputEvent::Kind::TextInput, {}, digit});
    Tick();
  }
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceRed) << "typing 12 changes no tool";
  EXPECT_EQ(palette->_boardLimitInputField->GetText(), "12");
  PressKey("G");
  EXPECT_EQ(LEC::selectedTool, ToolType::tilePlace) << "letters act while an input is edited";

  // Nor do the cannon's count while it has the caret.
  PressKey("V");
  RunFor(0.15f);
  LE_Cannon& cannon = palette->_cannonPanel->Require<LE_Cannon>();
  Tap(*cannon.dropCountIF->field);
  PressKey("3");
  EXPECT_EQ(LEC::cannonType, 1);
  EXPECT_EQ(LEC::selectedTool, ToolType::cannon);

  // The moves input is not one of them.
  palette->RedDropToolClicked();
  Tap(*controller.movesIF);
  ASSERT_TRUE(controller.movesIF->IsFocused());
  PressKey("2");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceYellow);
}

TEST_F(PaletteKeysTest, NothingActsWhileControlIsHeld) {
  KeyDown("Left Ctrl");
  PressKey("G");
  PressKey("Tab");
  EXPECT_EQ(LEC::selectedTool, ToolType::none);
  KeyUp("Left Ctrl");
  PressKey("G");
  EXPECT_EQ(LEC::selectedTool, ToolType::tilePlace) << "and the cycle had not moved";
}

TEST_F(PaletteKeysTest, SnowTurnsMultiSelectOnUntilItsBoxIsPlaced) {
  PressKey("Space");
  EXPECT_TRUE(LEC::multipleSelectActive);
  EXPECT_TRUE(LEC::snowPlacementActive);
  palette->ShortcutMultiSingleForSnow();
  EXPECT_FALSE(LEC::multipleSelectActive);
  EXPECT_TRUE(LEC::snowPlacementActive);
  EXPECT_EQ(LEC::selectedTool, ToolType::snow);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Tiles(0)));
  PressKey("W");
  EXPECT_TRUE(LEC::multipleSelectActive);
  PressKey("Q");
  EXPECT_FALSE(LEC::multipleSelectActive);
}

TEST_F(PaletteKeysTest, APatternSpawnersPanelStaysOpenForTheDropTools) {
  palette->PatterSpawnerToolClicked();
  PressKey("Tab");
  EXPECT_TRUE(Shown(palette->_patternSpawnerSettingsPanel));
  PressKey("R");
  EXPECT_TRUE(Shown(palette->_patternSpawnerSettingsPanel));
  EXPECT_TRUE(Shown(palette->_randomDropSettingsPanel));
  PressKey("J");
  EXPECT_FALSE(Shown(palette->_patternSpawnerSettingsPanel));
}

TEST_F(PaletteKeysTest, TheLimitInputsShowTheDropToolsPairAndCloseForOtherTools) {
  controller.doubleVerticalFWBoardLimit = 3;
  controller.doubleVerticalFWLevelLimit = -1;
  palette->DoubleVerticalFireworkDropToolClicked();
  EXPECT_TRUE(Shown(palette->limitPanel));
  EXPECT_EQ(palette->_boardLimitInputField->GetText(), "3");
  EXPECT_EQ(palette->_levelLimitInputField->GetText(), "");
  EXPECT_TRUE(palette->_boardLimitInputField->IsEditable());
  palette->IceToolClicked();
  EXPECT_FALSE(Shown(palette->limitPanel));
  EXPECT_FALSE(palette->_boardLimitInputField->IsEditable());
  EXPECT_EQ(palette->_boardLimitInputField->GetText(), "");
}

TEST_F(PaletteKeysTest, TheHighlightGlidesToTheChosenButtonAndStays) {
  Node& highlight = palette->selectionIndicator->GetNode();
  PressKey("T");
  const Vec2 target = SlotPosition(Support(13));
  const float start = glm::distance(highlight.Position(), target);
  Tick();
  EXPECT_LT(glm::distance(highlight.Position(), target), start) << "it moves towards it";
  RunFor(0.5f);
  EXPECT_THAT(highlight.Position(), IsAbout(target));
}

}  // namespace
}  // namespace mv::editor
