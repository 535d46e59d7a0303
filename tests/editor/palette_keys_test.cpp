/*
 * Drives the editor palette by key presses and by direct calls of its click handlers, then checks
 * the chosen tool, the highlighted slot and the option or panel that belongs to it. The tool, many
 * options and the highlight's target are static fields, so one press leaves its mark on the next;
 * several loops therefore overwrite or reset them before acting. Most expectations live in tables:
 * a row names a key or handler and the state it must leave behind. The digit table serves two
 * tests, one for what a digit chooses in a panel and one for which panel wins when two are shown.
 * Some panels show only after a short delay, so a digit meant for them must come after time has
 * been run.
 */
#include <algorithm>
#include <stdexcept>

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

// The index counts within its own group, so Drops(0) and Support(0) are two different buttons.
constexpr PaletteSlot Tiles(int i) { return {SlotGroup::TileSpawner, i}; }
constexpr PaletteSlot Drops(int i) { return {SlotGroup::Drops, i}; }
constexpr PaletteSlot Support(int i) { return {SlotGroup::Support, i}; }

// The panels are built in the constructor, so each test body starts with a finished palette. The
// controller's static fields are not members of the fixture, so a new fixture object alone does
// not renew them.
class PaletteKeysTest : public EditorTest {
 protected:
  PaletteKeysTest() { BuildPanels(); }

  // Read from the button's node at the time of the call and compared for exact equality, so the
  // palette must store the very position of the button it highlights.
  Vec2 SlotPosition(PaletteSlot slot) const {
    return palette->SlotButton(slot)->GetNode().Position();
  }
  // An empty reference counts as hidden: the && stops before the node is dereferenced.
  bool Shown(const Ref<Node>& panel) const { return panel && panel->IsActiveInHierarchy(); }
  int IceChoice() const { return controller.iceRef->selectedIceLevel; }
};

TEST_F(PaletteKeysTest, EveryButtonFillsItsSlot) {
  // The sizes come first because a list that is too short would otherwise pass the loop below with
  // slots missing.
  EXPECT_EQ(palette->toolsTileSpawner.size(), kTileSpawnerSlots);
  EXPECT_EQ(palette->toolsDrops.size(), kDropsSlots);
  EXPECT_EQ(palette->toolsSupport.size(), kSupportSlots);
  // The list holds pointers, so the three groups are walked without copying their references.
  for (const auto* group :
       {&palette->toolsTileSpawner, &palette->toolsDrops, &palette->toolsSupport}) {
    for (const Ref<RectTransform>& slot : *group) {
      // An ASSERT, because the next check dereferences the slot; it ends the test at the first
      // empty one. The right edge may then pass the palette's width by at most half a unit.
      ASSERT_TRUE(slot);
      // The palette keeps to the left strip of the screen.
      EXPECT_LE(ScreenRect(*slot).max.x, kPaletteWidth + 0.5f) << slot->GetNode().Path();
    }
  }
}

// One press per key, so for the keys that cycle this covers the first tool of the cycle only; the
// test after it covers the rest.
TEST_F(PaletteKeysTest, EachKeyChoosesItsToolHighlightsItsSlotAndSetsItsOption) {
  struct Case {
    const char* key;
    ToolType tool;
    PaletteSlot slot;
    // The static field that the key must set, or null when the row has no such number to check.
    // Options kept in a settings object, such as the ice level, are read after the loop instead.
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
    // None of the rows expects 7 for these four, so D, for example, has to bring the flower type
    // from 7 to 0 to pass.
    LEC::flowerType = LEC::fireflyType = LEC::cheeseType = LEC::birdType = 7;
    // V must change this from 5 to 1; the cannon's values start at 1, not 0.
    LEC::cannonType = 5;
    LEC::bfIsRandom = true;
    PressKey(c.key);
    EXPECT_EQ(LEC::selectedTool, c.tool) << c.key;
    // Checked apart from the tool, because a key could choose the right tool and still highlight
    // another button.
    EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(c.slot)) << c.key;
    if (c.option) {
      EXPECT_EQ(*c.option, c.value) << c.key;
    }
    // The butterfly's option is a bool and does not fit the table's int pointer. The string_view
    // makes this a comparison of text; two char pointers would compare addresses.
    if (std::string_view(c.key) == "K") {
      EXPECT_FALSE(LEC::bfIsRandom) << c.key;
    }
  }
  // The options of the panels the keys open.
  EXPECT_EQ(controller.iceRef->selectedIceLevel, 1);
  // The sealed pack's kind is an enum, so it is cast to compare it. Kinds count from 1 like the
  // ice, grass and ivy levels, whereas the bird, flower, firefly and cheese types count from 0.
  EXPECT_EQ(static_cast<int>(controller.sealPackRef->selectedSealedPack), 1);
  EXPECT_EQ(controller.grassRef->selectedGrassLevel, 1);
  EXPECT_EQ(controller.ivyRef->selectedIvyLevel, 1);
}

// Each cycling key keeps its own place. The last entry of every list repeats the first, which
// shows that the cycle wraps round after its last tool.
TEST_F(PaletteKeysTest, CyclingKeysGoOnWhereTheyStopped) {
  // What one press must give. Where option is null, value is not looked at.
  struct Press {
    ToolType tool;
    PaletteSlot slot;
    int* option = nullptr;
    int value = 0;
  };
  // Short names for the static fields, to keep the table narrow. The values are the first of each
  // family: birds and flowers step by four (0, 4, 8), fireflies by three (0, 3).
  int* flower = &LEC::flowerType;
  int* bird = &LEC::birdType;
  int* firefly = &LEC::fireflyType;
  // Each key's family once round and into the next round.
  const struct {
    const char* key;
    std::vector<Press> presses;
  } cases[] = {
      {"G",
       {{ToolType::tilePlace, Tiles(1)},
        {ToolType::tileDelete, Tiles(2)},
        {ToolType::tilePlace, Tiles(1)}}},
      {"S",
       {{ToolType::spawnerPlace, Tiles(3)},
        {ToolType::specialSpawnerPlace, Tiles(4)},
        {ToolType::patternSpawnerPlace, Tiles(5)},
        {ToolType::spawnerPlace, Tiles(3)}}},
      {"D",
       {{ToolType::flower, Support(23), flower, 0},
        {ToolType::emptyFlower, Support(27), flower, 4},
        {ToolType::randomFlower, Support(31), flower, 8},
        {ToolType::flower, Support(23), flower, 0}}},
      {"R",
       {{ToolType::dropPlaceRandom, Drops(6)},
        {ToolType::dropPlaceRandomSame, Drops(7)},
        {ToolType::dropPlaceRandom, Drops(6)}}},
      {"Left Shift",
       {{ToolType::dropPlaceSingleFirework, Drops(8)},
        {ToolType::dropPlaceDoubleFireworkHorizontal, Drops(9)},
        {ToolType::dropPlaceDoubleFireworkVertical, Drops(10)},
        {ToolType::dropPlaceTripleFirework, Drops(11)},
        {ToolType::dropPlaceDiscoBall, Drops(12)},
        {ToolType::dropPlaceSingleFirework, Drops(8)}}},
      {"F",
       {{ToolType::fireflySingle, Drops(13), firefly, 0},
        {ToolType::fireflyFour, Drops(16), firefly, 3},
        {ToolType::fireflySingle, Drops(13), firefly, 0}}},
      {"E",
       {{ToolType::dropPlaceOwlEgg, Support(20)},
        {ToolType::owlNest, Support(22)},
        {ToolType::dropPlaceOwlEgg, Support(20)}}},
      {"B",
       {{ToolType::emptyBird, Support(1), bird, 0},
        {ToolType::bird, Support(5), bird, 4},
        {ToolType::randomBird, Support(9), bird, 8},
        {ToolType::emptyBird, Support(1), bird, 0}}},
      {"Tab",
       {{ToolType::dropPlaceRed, Drops(0)},
        {ToolType::dropPlaceYellow, Drops(1)},
        {ToolType::dropPlacePurple, Drops(2)},
        {ToolType::dropPlaceBlue, Drops(3)},
        {ToolType::dropPlaceTurquoise, Drops(4)},
        {ToolType::dropPlaceGreen, Drops(5)},
        {ToolType::dropPlaceRed, Drops(0)}}},
  };
  // Nothing is reset between the keys: a cycle must hold its place while the other keys of the
  // table are pressed, and the check after the loop builds on where G stopped.
  for (const auto& c : cases) {
    for (std::size_t press = 0; press < c.presses.size(); ++press) {
      const Press& expected = c.presses[press];
      // Set anew before each press, so that a value left by the press before cannot pass for one
      // just set; 7 is not expected anywhere in the table.
      LEC::flowerType = LEC::birdType = LEC::fireflyType = 7;
      PressKey(c.key);
      EXPECT_EQ(LEC::selectedTool, expected.tool) << c.key << " press " << press + 1;
      EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(expected.slot))
          << c.key << " press " << press + 1;
      if (expected.option) {
        EXPECT_EQ(*expected.option, expected.value) << c.key << " press " << press + 1;
      }
      // Another key in between does not reset the cycle.
      PressKey("T");
    }
  }
  // Nor does a click.
  palette->TilePlaceToolClicked();
  // G's third and last press in the table gave tilePlace, so its next is tileDelete. Had the click
  // or the other keys reset the cycle, this press would give tilePlace again.
  PressKey("G");
  EXPECT_EQ(LEC::selectedTool, ToolType::tileDelete);
}

// One long run on shared state: each block starts from what the block before left open, so the
// blocks cannot be reordered freely.
TEST_F(PaletteKeysTest, DigitsChooseInTheOpenPanelOrAfterTabAndLeftShift) {
  struct Step {
    std::string_view key;
    ToolType tool;
    PaletteSlot slot;
  };
  // Tab three times, then 5: turquoise.
  for (int i = 0; i < 3; ++i) PressKey("Tab");
  // The three presses go red, yellow, purple.
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlacePurple);
  // The digit counts from red and not from where Tab stopped: 5 is index 4, hence turquoise at
  // Drops(4).
  PressKey("5");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceTurquoise);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Drops(4)));

  // After the horizontal double's button, 1 is the single firework and 6 nothing.
  palette->DoubleHorizontalFireworkDropToolClicked();
  // Digits count from the first firework, whichever button of the group was clicked. The group has
  // five tools, so 6 must leave the tool as it is.
  PressKey("1");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceSingleFirework);
  PressKey("6");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceSingleFirework);

  // The cannon's panel shows a moment after its tool; then 6 is colour 6, at support 19.
  PressKey("V");
  EXPECT_FALSE(Shown(palette->_cannonPanel));
  // Long enough for the late showing; before it a digit would not find the cannon's panel.
  RunFor(0.15f);
  EXPECT_TRUE(Shown(palette->_cannonPanel));
  // The first cannon slot is 14, so digit 6 lands at 14 + 5 = 19 and sets the value 6.
  PressKey("6");
  EXPECT_EQ(LEC::cannonType, 6);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Support(19)));

  // The sealed packs have eight kinds; the ice six levels and no 7 or 8.
  PressKey("Z");
  // No time has to be run first: unlike the cannon's, this panel is already shown when its tool is
  // chosen.
  PressKey("8");
  EXPECT_EQ(static_cast<int>(controller.sealPackRef->selectedSealedPack), 8);
  // Z's delayed showing is still pending, since no RunFor has followed it. Choosing the ice must
  // cancel it, or the sealed pack panel would come back over the ice panel.
  PressKey("J");
  EXPECT_TRUE(Shown(palette->_icePanel)) << "the ice panel shows at once";
  RunFor(0.15f);
  EXPECT_FALSE(Shown(palette->_sealPackPanel)) << "the last tool's late showing is dropped";
  // J set level 1. Both digits lie above the ice's six levels, so they must leave it at 1.
  PressKey("7");
  PressKey("8");
  EXPECT_EQ(IceChoice(), 1);
  // Level 4 sits three after the first ice slot: 21 + 3 = 24.
  PressKey("4");
  EXPECT_EQ(IceChoice(), 4);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Drops(24)));

  // The ivy key and the digit choose the same level from different buttons.
  PressKey("U");
  // The key highlights slot 36, while the digits' own slots begin at 37; the level is 1 in both
  // cases, so only the highlight tells them apart.
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Support(36)));
  PressKey("1");
  EXPECT_EQ(controller.ivyRef->selectedIvyLevel, 1);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Support(37)));

  // In the bird panel, 3 is the third cage of its kind.
  palette->BirdToolClicked();
  // This family's types start at 4 and its slots at 5, so digit 3 gives type 4 + 2 = 6 at slot 5 +
  // 2 = 7.
  PressKey("3");
  EXPECT_EQ(LEC::selectedTool, ToolType::bird);
  EXPECT_EQ(LEC::birdType, 6);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Support(7)));

  // With no panel and neither flag, a digit does nothing.
  palette->TilePlaceToolClicked();
  // The click has hidden the bird panel, in which 2 would have chosen a bird type.
  PressKey("2");
  EXPECT_EQ(LEC::selectedTool, ToolType::tilePlace);
}

/// A row of the digits' table: the panel that is shown, or the flag that is set, and what the
/// digits 1 to `count` choose in it.
struct DigitRow {
  // Used in failure messages and also as the key by which the lists of panel orders find their
  // row, so it must be unique and spelled the same there.
  const char* name;
  // Each row sets either panel or flag and leaves the other null; the tests take the flag whenever
  // panel is null.
  Ref<Node> LE_UIController::*panel = nullptr;
  bool LE_UIController::*flag = nullptr;
  // The click handler that shows the panel or sets the flag.
  void (LE_UIController::*open)();
  // The tool after any valid digit, or, with toolPerDigit, the tool of digit 1.
  ToolType tool;
  /// The colours and the power-ups are tools of their own, one after the other.
  bool toolPerDigit;
  // The slot of digit 1; digit d highlights the slot d - 1 places further on in the same group.
  PaletteSlot first;
  // Digits above this must change nothing.
  int count;
  // The option's value after digit 1; it is not compared in rows with toolPerDigit.
  int firstValue;
  /// The option the digit sets.
  int (*value)(const LE_Controller&);
};

// Related families share one option field and carry on its numbering: the single firefly has 0 to
// 2 and the group of four has 3 to 5. Birds and flowers run 0 to 3, 4 to 7 and 8 to 11, but the
// empty birds come first while the empty flowers come second. Adding an option to a panel means
// raising its count here, and possibly moving the first slot of the rows after it.
const DigitRow kDigitRows[] = {
    {"firefly single", &LE_UIController::_fireflySinglePanel, nullptr,
     &LE_UIController::FireflySingleToolClicked, ToolType::fireflySingle, false, Drops(13), 3, 0,
     [](const LE_Controller&) { return LEC::fireflyType; }},
    {"firefly four", &LE_UIController::_fireflyFourPanel, nullptr,
     &LE_UIController::FireflyFourToolClicked, ToolType::fireflyFour, false, Drops(16), 3, 3,
     [](const LE_Controller&) { return LEC::fireflyType; }},
    {"cheese", &LE_UIController::_cheesePanel, nullptr, &LE_UIController::CheeseToolClicked,
     ToolType::cheese, false, Drops(19), 2, 0,
     [](const LE_Controller&) { return LEC::cheeseType; }},
    {"ice", &LE_UIController::_icePanel, nullptr, &LE_UIController::IceToolClicked, ToolType::ice,
     false, Drops(21), 6, 1, [](const LE_Controller& c) { return c.iceRef->selectedIceLevel; }},
    {"sealed pack", &LE_UIController::_sealPackPanel, nullptr,
     &LE_UIController::SealPackToolClicked, ToolType::sealPack, false, Drops(32), 8, 1,
     [](const LE_Controller& c) { return static_cast<int>(c.sealPackRef->selectedSealedPack); }},
    {"butterfly", &LE_UIController::_butterFlyPanel, nullptr,
     &LE_UIController::ButterFlyToolClicked, ToolType::butterFly, false, Drops(27), 2, 0,
     [](const LE_Controller&) { return LEC::bfIsRandom ? 1 : 0; }},
    {"empty bird", &LE_UIController::_birdEmptyPanel, nullptr,
     &LE_UIController::BirdEmptyToolClicked, ToolType::emptyBird, false, Support(1), 4, 0,
     [](const LE_Controller&) { return LEC::birdType; }},
    {"bird", &LE_UIController::_birdPanel, nullptr, &LE_UIController::BirdToolClicked,
     ToolType::bird, false, Support(5), 4, 4, [](const LE_Controller&) { return LEC::birdType; }},
    {"random bird", &LE_UIController::_birdRandomPanel, nullptr,
     &LE_UIController::BirdRandomToolClicked, ToolType::randomBird, false, Support(9), 4, 8,
     [](const LE_Controller&) { return LEC::birdType; }},
    {"empty flower", &LE_UIController::_flowerEmptyPanel, nullptr,
     &LE_UIController::FlowerEmptyToolClicked, ToolType::emptyFlower, false, Support(27), 4, 4,
     [](const LE_Controller&) { return LEC::flowerType; }},
    {"flower", &LE_UIController::_flowerPanel, nullptr, &LE_UIController::FlowerToolClicked,
     ToolType::flower, false, Support(23), 4, 0,
     [](const LE_Controller&) { return LEC::flowerType; }},
    {"random flower", &LE_UIController::_flowerRandomPanel, nullptr,
     &LE_UIController::FlowerRandomToolClicked, ToolType::randomFlower, false, Support(31), 4, 8,
     [](const LE_Controller&) { return LEC::flowerType; }},
    {"grass", &LE_UIController::_grassPanel, nullptr, &LE_UIController::GrassToolClicked,
     ToolType::grass, false, Drops(29), 3, 1,
     [](const LE_Controller& c) { return c.grassRef->selectedGrassLevel; }},
    {"ivy", &LE_UIController::_ivyPanel, nullptr, &LE_UIController::IvyToolClicked, ToolType::ivy,
     false, Support(37), 2, 1, [](const LE_Controller& c) { return c.ivyRef->selectedIvyLevel; }},
    {"cannon", &LE_UIController::_cannonPanel, nullptr, &LE_UIController::CannonToolClicked,
     ToolType::cannon, false, Support(14), 6, 1,
     [](const LE_Controller&) { return LEC::cannonType; }},
    {"colour", nullptr, &LE_UIController::dropSelectTabPressed,
     &LE_UIController::GreenDropToolClicked, ToolType::dropPlaceRed, true, Drops(0), 6, 0,
     [](const LE_Controller&) { return static_cast<int>(LEC::selectedTool); }},
    {"power-up", nullptr, &LE_UIController::powerUpSelectPPressed,
     &LE_UIController::DiscoBallDropToolClicked, ToolType::dropPlaceSingleFirework, true, Drops(8),
     5, 0, [](const LE_Controller&) { return static_cast<int>(LEC::selectedTool); }},
};

TEST_F(PaletteKeysTest, EachDigitChoosesItsOptionInEveryPanelOfTheTable) {
  for (const DigitRow& row : kDigitRows) {
    // Runs to 8 for each row because the longest, the sealed pack, has eight; shorter rows thereby
    // also show that their surplus digits do nothing.
    for (int digit = 1; digit <= 8; ++digit) {
      const std::string what = std::string(row.name) + " digit " + std::to_string(digit);
      // Each digit gets its own freshly opened panel, so the result does not depend on the digit
      // before it.
      ResetEditorState();
      LEC::fireflyType = LEC::cheeseType = LEC::birdType = LEC::flowerType = 9;
      LEC::cannonType = 9;
      (palette.Get()->*row.open)();
      // Needed for panels that show late, such as the cannon's; the others are up already.
      RunFor(0.15f);
      // Without this check, a panel that failed to open would let the surplus digits pass, since a
      // digit with nowhere to go changes nothing either.
      ASSERT_TRUE(row.panel ? Shown(palette.Get()->*row.panel) : palette.Get()->*row.flag) << what;
      // Taken after the panel was opened, so that a difference can come only from the digit and
      // not from the handler.
      const ToolType toolBefore = LEC::selectedTool;
      const Vec2 highlightBefore = LE_SelectionIndicator::selectedToolPos;
      const int valueBefore = row.value(controller);
      PressKey(std::to_string(digit));
      // For cheese, with a count of 2, this covers digits 3 to 8: the tool, the highlight and the
      // option must all stay as the handler left them.
      if (digit > row.count) {
        EXPECT_EQ(LEC::selectedTool, toolBefore) << what << " does nothing";
        EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, highlightBefore) << what;
        EXPECT_EQ(row.value(controller), valueBefore) << what;
        continue;
      }
      // Digit 3 in the power-up row gives step 2: the tool two after the single firework, which is
      // the vertical double, at slot 8 + 2 = 10. The addition holds only while the enum lists
      // these tools in the order of their slots.
      const int step = digit - 1;
      const ToolType tool =
          row.toolPerDigit ? static_cast<ToolType>(static_cast<int>(row.tool) + step) : row.tool;
      EXPECT_EQ(LEC::selectedTool, tool) << what;
      EXPECT_EQ(LE_SelectionIndicator::selectedToolPos,
                SlotPosition({row.first.group, row.first.index + step}))
          << what;
      // In the other rows the value is the tool's own enum number, which does not start at
      // firstValue and was compared above.
      if (!row.toolPerDigit) {
        EXPECT_EQ(row.value(controller), row.firstValue + step) << what;
      }
    }
  }
}

// Handlers leave one option panel shown, but a scene can leave several. This fixes which of two
// panels a digit goes to when both are shown.
TEST_F(PaletteKeysTest, EachDigitTriesThePanelsInItsOwnOrder) {
  // Returns a reference into the table at namespace scope, so it stays valid after the call. The
  // comparison is by text, because one side is a string_view.
  const auto row = [](std::string_view name) -> const DigitRow& {
    for (const DigitRow& r : kDigitRows) {
      if (r.name == name) return r;
    }
    // A misspelt name in the lists fails the test here instead of quietly dropping a panel from
    // it.
    throw std::logic_error("no such row");
  };
  // One list per digit, the winner first. A list holds just the rows whose count reaches its
  // digit, so cheese, butterfly and ivy, with two options each, are gone from 3 on. One common
  // order would not do: the sealed pack comes right after the ice for 1 but after the ivy for 2,
  // and the ice moves behind the birds and flowers for 3 and 4.
  const std::vector<std::vector<std::string_view>> orders = {
      {"firefly single", "firefly four", "cheese", "ice", "sealed pack", "butterfly", "empty bird",
       "bird", "random bird", "empty flower", "flower", "random flower", "grass", "ivy", "cannon",
       "colour", "power-up"},
      {"firefly single", "firefly four", "cheese", "ice", "butterfly", "empty bird", "bird",
       "random bird", "empty flower", "flower", "random flower", "grass", "ivy", "sealed pack",
       "cannon", "colour", "power-up"},
      {"firefly single", "firefly four", "empty bird", "bird", "random bird", "empty flower",
       "flower", "random flower", "ice", "grass", "sealed pack", "cannon", "colour", "power-up"},
      {"empty bird", "bird", "random bird", "empty flower", "flower", "random flower", "ice",
       "sealed pack", "cannon", "colour", "power-up"},
      {"ice", "sealed pack", "cannon", "colour", "power-up"},
      {"ice", "sealed pack", "cannon", "colour"},
      {"sealed pack"},
      {"sealed pack"},
  };
  // Shows the panel or sets the flag directly. Going through the handlers would not do, because
  // each hides the other option panels and two could not be shown together.
  const auto open = [&](const DigitRow& r) {
    if (r.panel) {
      (palette.Get()->*r.panel)->SetActive(true);
    } else {
      palette.Get()->*r.flag = true;
    }
  };
  for (int digit = 1; digit <= 8; ++digit) {
    // The digits start at 1 and the lists at 0.
    const std::vector<std::string_view>& order = orders[digit - 1];
    // Each panel of the order wins over every later one, shown with it.
    for (std::size_t i = 0; i < order.size(); ++i) {
      // Goes through each pair once, which for digit 1 with its 17 rows makes 136 pairs. The lists
      // of 7 and 8 have one entry and no pairs, so only the second loop below tests those digits.
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        // Clears away what the pair before left open; otherwise an earlier panel could win over
        // both.
        palette->TilePlaceToolClicked();
        open(row(order[j]));
        open(row(order[i]));
        PressKey(std::to_string(digit));
        const DigitRow& first = row(order[i]);
        // With colour and power-up both set, digit 2 must give red + 1, which is yellow. The rows'
        // tools do not overlap, so the tool alone tells which panel took the digit.
        const ToolType tool = first.toolPerDigit
                                  ? static_cast<ToolType>(static_cast<int>(first.tool) + digit - 1)
                                  : first.tool;
        EXPECT_EQ(LEC::selectedTool, tool)
            << "digit " << digit << ": " << order[i] << " before " << order[j];
      }
    }
    // A panel that the digit does not try leaves it to the last one of the order.
    const DigitRow& last = row(order.back());
    // For digit 6 the last entry is the colours, so this is red + 5, which is green.
    const ToolType lastTool = last.toolPerDigit
                                  ? static_cast<ToolType>(static_cast<int>(last.tool) + digit - 1)
                                  : last.tool;
    // Digits 1 and 2 are tried in all the rows, so nothing is left for this loop. For 7 it opens
    // each of the other rows beside the sealed pack, which must still get the digit.
    for (const DigitRow& r : kDigitRows) {
      // The name is wrapped so that the search compares text and finds the matching string_view.
      if (std::ranges::find(order, std::string_view(r.name)) != order.end()) continue;
      palette->TilePlaceToolClicked();
      open(r);
      open(last);
      PressKey(std::to_string(digit));
      EXPECT_EQ(LEC::selectedTool, lastTool) << "digit " << digit << " passes over " << r.name;
    }
  }
}

TEST_F(PaletteKeysTest, OnlyThePalettesInputsHoldTheDigitsBack) {
  // A colour has to be chosen first: it offers the limit inputs and lets the digits choose
  // colours, so that there is something to hold back.
  palette->RedDropToolClicked();
  Tap(*palette->_boardLimitInputField->field);
  ASSERT_TRUE(palette->InputFieldsActive());
  // A typed character reaches the engine in two ways, as a key and as text. The key must not
  // choose a colour, while the text must still arrive in the field.
  for (const char* digit : {"1", "2"}) {
    PressKey(digit);
    engine.input.Push({InputEvent::Kind::TextInput, {}, digit});
    Tick();
  }
  // Without the hold, 2 would have chosen yellow.
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceRed) << "typing 12 changes no tool";
  EXPECT_EQ(palette->_boardLimitInputField->GetText(), "12");
  PressKey("G");
  EXPECT_EQ(LEC::selectedTool, ToolType::tilePlace) << "letters act while an input is edited";

  // Nor do the cannon's count while it has the caret.
  PressKey("V");
  // The count's input sits in the cannon's panel, which must be shown before it can be tapped.
  RunFor(0.15f);
  LE_Cannon& cannon = palette->_cannonPanel->Require<LE_Cannon>();
  Tap(*cannon.dropCountIF->field);
  // V set the cannon type to 1; if the digit got through, it would be 3.
  PressKey("3");
  EXPECT_EQ(LEC::cannonType, 1);
  EXPECT_EQ(LEC::selectedTool, ToolType::cannon);

  // The moves input is not one of them.
  palette->RedDropToolClicked();
  Tap(*controller.movesIF);
  // Makes sure the tap took effect, so that the digit below is known to act in spite of the focus
  // and not for want of it.
  ASSERT_TRUE(controller.movesIF->IsFocused());
  PressKey("2");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceYellow);
}

// The inputs are shared by the drop tools, so a number still being edited must be stored for the
// old tool before the fields are refilled for the new one.
TEST_F(PaletteKeysTest, ALimitBeingTypedGoesToTheToolItWasTypedFor) {
  // Taps the field and sends the text but does not confirm it, which leaves the caret in the input
  // when the next tool is chosen.
  const auto type = [&](NumberInput& input, const char* text) {
    Tap(*input.field);
    engine.input.Push({InputEvent::Kind::TextInput, {}, text});
    Tick();
  };
  // The next colour by Tab, a tool without limits by its key, and the leaf by its button, each
  // chosen while the caret is still in the input.
  palette->RedDropToolClicked();
  type(*palette->_boardLimitInputField, "3");
  // Tab's cycle has not moved yet, so this press chooses red again and the typed 3 still belongs
  // to red. The second press moves on to yellow, and red must keep the 3.
  PressKey("Tab");
  EXPECT_EQ(LEC::selectedTool, ToolType::dropPlaceRed) << "Tab's first press is red";
  PressKey("Tab");
  EXPECT_EQ(controller.redBoardLimit, 3);
  EXPECT_EQ(palette->_boardLimitInputField->GetText(), "") << "yellow's own limit";

  // Yellow is the tool now, so the 7 is yellow's, and it has to be stored even though the ice
  // closes the limit inputs.
  type(*palette->_levelLimitInputField, "7");
  PressKey("J");
  EXPECT_EQ(controller.yellowLevelLimit, 7);
  // Yellow's edit must not have reached red's limit.
  EXPECT_EQ(controller.redBoardLimit, 3);

  palette->BlueDropToolClicked();
  type(*palette->_boardLimitInputField, "5");
  // The leaf leaves the limit inputs as they are, so the 5 has to be stored by the change of tool
  // and not by the inputs closing.
  palette->LeafToolClicked();
  EXPECT_EQ(controller.blueBoardLimit, 5);
}

TEST_F(PaletteKeysTest, NothingActsWhileControlIsHeld) {
  KeyDown("Left Ctrl");
  PressKey("G");
  PressKey("Tab");
  // Neither press chose a tool, and Tab is tried as well because it is not a letter.
  EXPECT_EQ(LEC::selectedTool, ToolType::none);
  KeyUp("Left Ctrl");
  // Had the press under Ctrl counted, this would be G's second press and give tileDelete.
  PressKey("G");
  EXPECT_EQ(LEC::selectedTool, ToolType::tilePlace) << "and the cycle had not moved";
}

TEST_F(PaletteKeysTest, SnowTurnsMultiSelectOnUntilItsBoxIsPlaced) {
  PressKey("Space");
  EXPECT_TRUE(LEC::multipleSelectActive);
  EXPECT_TRUE(LEC::snowPlacementActive);
  // Ends the multiple selection but keeps snow as the tool and its placement active; only the
  // highlight moves, to the first slot of the tile group.
  palette->ShortcutMultiSingleForSnow();
  EXPECT_FALSE(LEC::multipleSelectActive);
  EXPECT_TRUE(LEC::snowPlacementActive);
  EXPECT_EQ(LEC::selectedTool, ToolType::snow);
  EXPECT_EQ(LE_SelectionIndicator::selectedToolPos, SlotPosition(Tiles(0)));
  // W turns multiple selection on and Q turns it off, here while snow is still the tool.
  PressKey("W");
  EXPECT_TRUE(LEC::multipleSelectActive);
  PressKey("Q");
  EXPECT_FALSE(LEC::multipleSelectActive);
}

TEST_F(PaletteKeysTest, APatternSpawnersPanelStaysOpenForTheDropTools) {
  palette->PatterSpawnerToolClicked();
  // Chooses a colour, which is a drop tool, so the spawner's panel must stay.
  PressKey("Tab");
  EXPECT_TRUE(Shown(palette->_patternSpawnerSettingsPanel));
  // The random drop brings a panel of its own, and both must be shown side by side.
  PressKey("R");
  EXPECT_TRUE(Shown(palette->_patternSpawnerSettingsPanel));
  EXPECT_TRUE(Shown(palette->_randomDropSettingsPanel));
  // The ice is not a drop tool, so it closes the spawner's panel.
  PressKey("J");
  EXPECT_FALSE(Shown(palette->_patternSpawnerSettingsPanel));
}

TEST_F(PaletteKeysTest, TheLimitInputsShowTheDropToolsPairAndCloseForOtherTools) {
  // Set before the handler is called, because the inputs are filled from these fields when the
  // tool is chosen. A limit of 3 shows as "3" and -1 as an empty field.
  controller.doubleVerticalFWBoardLimit = 3;
  controller.doubleVerticalFWLevelLimit = -1;
  palette->DoubleVerticalFireworkDropToolClicked();
  EXPECT_TRUE(Shown(palette->limitPanel));
  EXPECT_EQ(palette->_boardLimitInputField->GetText(), "3");
  EXPECT_EQ(palette->_levelLimitInputField->GetText(), "");
  EXPECT_TRUE(palette->_boardLimitInputField->IsEditable());
  // Hiding the panel is not enough: the input must also stop being editable and lose its "3".
  palette->IceToolClicked();
  EXPECT_FALSE(Shown(palette->limitPanel));
  EXPECT_FALSE(palette->_boardLimitInputField->IsEditable());
  EXPECT_EQ(palette->_boardLimitInputField->GetText(), "");
}

// Every button's handler: the tool it chooses, the one option panel it shows at once, the one it
// shows a moment later (on the game's time, or on the clock for the mole and the stone), and
// whether the limit inputs are offered.
TEST_F(PaletteKeysTest, EachToolButtonChoosesItsToolAndShowsOnlyItsOwnPanels) {
  using UI = LE_UIController;
  struct Row {
    void (UI::*handler)();
    ToolType tool;
    // The panel shown as soon as the handler returns; null means that no option panel may be
    // shown.
    Ref<Node> UI::*atOnce = nullptr;
    // The panel shown after the delay. It may be the same one as atOnce, as for the ice, or the
    // only one, as for the cannon.
    Ref<Node> UI::*later = nullptr;
    // Whether the limit panel is shown and its input can be edited after the click.
    bool limits = false;
    // Marks a delay that runs on the clock, so that the late showing is expected even with the
    // game's time stopped.
    bool realTime = false;
  };
  const std::vector<Row> rows{
      {&UI::TilePlaceToolClicked, ToolType::tilePlace},
      {&UI::TileDeleteToolClicked, ToolType::tileDelete},
      {&UI::CoconutToolClicked, ToolType::coconut},
      {&UI::RedDropToolClicked, ToolType::dropPlaceRed, nullptr, nullptr, true},
      {&UI::GreenDropToolClicked, ToolType::dropPlaceGreen, nullptr, nullptr, true},
      {&UI::DiscoBallDropToolClicked, ToolType::dropPlaceDiscoBall, nullptr, nullptr, true},
      {&UI::OwlEggDropToolClicked, ToolType::dropPlaceOwlEgg, nullptr, nullptr, true},
      {&UI::FlowerEmptyToolClicked, ToolType::emptyFlower, &UI::_flowerEmptyPanel, nullptr, true},
      {&UI::FlowerToolClicked, ToolType::flower, &UI::_flowerPanel, nullptr, true},
      {&UI::FireflySingleToolClicked, ToolType::fireflySingle, &UI::_fireflySinglePanel, nullptr,
       true},
      {&UI::FireflyFourToolClicked, ToolType::fireflyFour, &UI::_fireflyFourPanel, nullptr, true},
      {&UI::CheeseToolClicked, ToolType::cheese, &UI::_cheesePanel, nullptr, true},
      {&UI::RandomDropToolClicked, ToolType::dropPlaceRandom, &UI::_randomDropSettingsPanel},
      {&UI::RandomSameDropToolClicked, ToolType::dropPlaceRandomSame,
       &UI::_randomSameDropSettingsPanel},
      {&UI::SpawnerPlaceToolClicked, ToolType::spawnerPlace, &UI::_normalSpawnerSettingsPanel},
      {&UI::SpecialSpawnerPlaceToolClicked, ToolType::specialSpawnerPlace,
       &UI::_specialSpawnerSettingsPanel},
      {&UI::PatterSpawnerToolClicked, ToolType::patternSpawnerPlace,
       &UI::_patternSpawnerSettingsPanel},
      {&UI::OrangutanToolClicked, ToolType::orangutan, &UI::_orangutanSettingsPanel},
      {&UI::BirdEmptyToolClicked, ToolType::emptyBird, &UI::_birdEmptyPanel},
      {&UI::BirdToolClicked, ToolType::bird, &UI::_birdPanel},
      {&UI::BirdRandomToolClicked, ToolType::randomBird, &UI::_birdRandomPanel},
      {&UI::FlowerRandomToolClicked, ToolType::randomFlower, &UI::_flowerRandomPanel},
      {&UI::ButterFlyToolClicked, ToolType::butterFly, &UI::_butterFlyPanel},
      {&UI::GeneratorToolClicked, ToolType::generator, &UI::_generatorPanel, &UI::_generatorPanel},
      {&UI::IceToolClicked, ToolType::ice, &UI::_icePanel, &UI::_icePanel},
      {&UI::GrassToolClicked, ToolType::grass, &UI::_grassPanel, &UI::_grassPanel},
      {&UI::SealPackToolClicked, ToolType::sealPack, &UI::_sealPackPanel, &UI::_sealPackPanel},
      {&UI::IvyToolClicked, ToolType::ivy, &UI::_ivyPanel, &UI::_ivyPanel},
      {&UI::PortalToolClicked, ToolType::portal, &UI::portalPanel, &UI::portalPanel},
      {&UI::ChineseFireworkToolClicked, ToolType::chineseFirework, &UI::chineseFireworkPanel,
       &UI::chineseFireworkPanel},
      {&UI::MoleToolClicked, ToolType::mole, &UI::molePanel, &UI::molePanel, false, true},
      {&UI::StoneToolClicked, ToolType::stone, &UI::stonePanel, &UI::stonePanel, false, true},
      {&UI::CannonToolClicked, ToolType::cannon, nullptr, &UI::_cannonPanel},
      {&UI::OrangeBasketToolClicked, ToolType::orangeBasket, nullptr, &UI::_orangeBasketPanel},
      // These three leave the limit inputs as the colour drop left them.
      {&UI::LeafToolClicked, ToolType::leaf, nullptr, nullptr, true},
      {&UI::NotSpredableToolClicked, ToolType::notSpreadable, nullptr, nullptr, true},
      {&UI::OwlNestToolClicked, ToolType::owlNest, nullptr, nullptr, true},
      {&UI::ResinToolClicked, ToolType::resin},
      {&UI::SnowToolClicked, ToolType::snow},
  };
  // The panels that are opened beforehand and watched afterwards. One missing from this list could
  // stay open unnoticed, so a new option panel belongs here too.
  const std::vector<Ref<Node> UI::*> panels{
      &UI::_fireflyFourPanel,
      &UI::_fireflySinglePanel,
      &UI::_specialSpawnerSettingsPanel,
      &UI::_generatorPanel,
      &UI::_icePanel,
      &UI::_grassPanel,
      &UI::_ivyPanel,
      &UI::_sealPackPanel,
      &UI::_normalSpawnerSettingsPanel,
      &UI::_orangutanSettingsPanel,
      &UI::_randomSameDropSettingsPanel,
      &UI::_randomDropSettingsPanel,
      &UI::_patternSpawnerSettingsPanel,
      &UI::_birdRandomPanel,
      &UI::_birdEmptyPanel,
      &UI::_birdPanel,
      &UI::_flowerRandomPanel,
      &UI::_flowerEmptyPanel,
      &UI::_flowerPanel,
      &UI::_cheesePanel,
      &UI::_butterFlyPanel,
      &UI::_cannonPanel,
      &UI::_orangeBasketPanel,
      &UI::portalPanel,
      &UI::chineseFireworkPanel,
      &UI::molePanel,
      &UI::stonePanel,
  };
  // Gives the shown panels in the order of the list above, so comparing with a list of one or none
  // also catches any extra panel left open.
  const auto shownPanels = [&] {
    std::vector<Ref<Node> UI::*> shown;
    for (Ref<Node> UI::*panel : panels) {
      if (Shown((*palette).*panel)) shown.push_back(panel);
    }
    return shown;
  };
  using Panels = std::vector<Ref<Node> UI::*>;
  // Turns a row's panel into the expected list: null becomes an empty list, since no panel may
  // then be shown.
  const auto only = [](Ref<Node> UI::*panel) { return panel ? Panels{panel} : Panels{}; };
  // A scale of 0 stops the game's time. The cannon's panel then stays hidden after the wait, while
  // at 1 it appears.
  for (const float timeScale : {1.0f, 0.0f}) {
    for (const Row& row : rows) {
      // The handlers are member pointers without a readable name, so a failure is told apart by
      // the tool's number and the time scale.
      SCOPED_TRACE(::testing::Message()
                   << "tool " << static_cast<int>(row.tool) << ", time scale " << timeScale);
      // Every panel open, as a scene can leave them, and the limit inputs offered; but for the
      // pattern spawner's, which the drop tools keep open.
      palette->RedDropToolClicked();
      for (Ref<Node> UI::*panel : panels) {
        ((*palette).*panel)->SetActive(panel != &UI::_patternSpawnerSettingsPanel);
      }
      // Changed only after the panels have been set up, so that it bears on the handler and the
      // wait alone.
      Time().scale = timeScale;
      ((*palette).*row.handler)();
      EXPECT_EQ(LEC::selectedTool, row.tool);
      EXPECT_EQ(shownPanels(), only(row.atOnce));
      EXPECT_EQ(Shown(palette->limitPanel), row.limits);
      EXPECT_EQ(palette->_boardLimitInputField->IsEditable(), row.limits);
      RunFor(0.15f);
      // For the cannon this is true at scale 1 and false at 0; for the mole and the stone it is
      // true at both.
      const bool late = timeScale > 0 || row.realTime;
      // The late panel is expected only if the row has one and its delay can run out; otherwise
      // the state right after the click must still hold.
      EXPECT_EQ(shownPanels(), only(row.later && late ? row.later : row.atOnce));
      // Put back so that the next row is set up with the game's time running.
      Time().scale = 1;
      palette->ShortcutMultiSingle();
    }
  }
}

// Other tests read the stored target, which changes at once. This one follows the highlight's
// node, which takes time to get there.
TEST_F(PaletteKeysTest, TheHighlightGlidesToTheChosenButtonAndStays) {
  Node& highlight = palette->selectionIndicator->GetNode();
  PressKey("T");
  const Vec2 target = SlotPosition(Support(13));
  // Measured after the press and before the extra tick. The check below is strict, so a highlight
  // that had already jumped to its target would fail it.
  const float start = glm::distance(highlight.Position(), target);
  Tick();
  EXPECT_LT(glm::distance(highlight.Position(), target), start) << "it moves towards it";
  RunFor(0.5f);
  // Compared with a tolerance, because the glide need not end on exactly the same floating-point
  // values.
  EXPECT_THAT(highlight.Position(), IsAbout(target));
}

}  // namespace
}  // namespace mv::editor
