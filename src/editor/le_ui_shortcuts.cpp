// The palette's keys: one table for the letters, Tab, Space and Left Shift, and the digits, which
// choose in the option panel that is open.
#include <array>

#include "editor/le_controller.h"
#include "editor/le_copy_paste.h"
#include "editor/le_grass_settings.h"
#include "editor/le_ice_settings.h"
#include "editor/le_ivy_settings.h"
#include "editor/le_seal_pack.h"
#include "editor/le_ui_controller.h"
#include "editor/widgets/option_row.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace mv::editor {
namespace {

using Choice = LE_UIController::Choice;
using PanelOption = Choice::PanelOption;

// The index counts slots within its own group, so Tiles(1), Drops(1) and Support(1) are three
// different slots.
constexpr PaletteSlot Tiles(int index) { return {SlotGroup::TileSpawner, index}; }
constexpr PaletteSlot Drops(int index) { return {SlotGroup::Drops, index}; }
constexpr PaletteSlot Support(int index) { return {SlotGroup::Support, index}; }

// Ties a key name to a palette routine. The routine is a member pointer, so it must take no
// arguments and is called on the palette that handles the keys.
struct KeyBinding {
  std::string_view key;
  void (LE_UIController::*routine)();
};

/// In the order they act when pressed in the same frame.
constexpr std::array kToolKeys{
    KeyBinding{"Q", &LE_UIController::ShortcutMultiSingle},
    KeyBinding{"W", &LE_UIController::ShortcutMultiMulti},
    KeyBinding{"G", &LE_UIController::ShortcutTileTool},
    KeyBinding{"S", &LE_UIController::ShortcutSpawnerTool},
    KeyBinding{"D", &LE_UIController::ShortcutDiscoFlowerTool},
    KeyBinding{"R", &LE_UIController::ShortcutRandomDropTool},
    KeyBinding{"Left Shift", &LE_UIController::ShortcutPowerupTool},
    KeyBinding{"F", &LE_UIController::ShortcutFireFlyTool},
    KeyBinding{"C", &LE_UIController::ShortcutCheeseTool},
    KeyBinding{"O", &LE_UIController::ShortcutOrangutanTool},
    KeyBinding{"Y", &LE_UIController::ResinToolClicked},
    KeyBinding{"T", &LE_UIController::ShortCutCoconutTool},
    KeyBinding{"A", &LE_UIController::ShortCutOrangeBasketTool},
    KeyBinding{"E", &LE_UIController::ShortcutNestEggTool},
    KeyBinding{"B", &LE_UIController::ShortcutBirdsTool},
    KeyBinding{"J", &LE_UIController::ShortcutIceTool},
    KeyBinding{"Tab", &LE_UIController::ShortcutToolDropTool},
    KeyBinding{"V", &LE_UIController::ShortcutCannonTool},
    KeyBinding{"Z", &LE_UIController::ShortcutPackTool},
    KeyBinding{"X", &LE_UIController::ShortcutGrassTool},
    KeyBinding{"U", &LE_UIController::ShortcutIvyTool},
    KeyBinding{"K", &LE_UIController::ShortcutButterFlyTool},
    KeyBinding{"Space", &LE_UIController::SnowToolClicked},
};
// Digit n stands at position n - 1, the same offset that picks its list in kDigitOrder.
constexpr std::array<std::string_view, 8> kDigitKeys{"1", "2", "3", "4", "5", "6", "7", "8"};

/// What the digits choose in one panel: option n is the n-th from `first`.
struct DigitPanel {
  // An entry sets either this or `flag`. The lookup tests this pointer first and reads `flag` when
  // it is null, so an entry with neither would go through a null member pointer.
  Ref<Node> LE_UIController::*panel = nullptr;
  /// Instead of a panel, a flag of the palette: a colour or a power-up was chosen last.
  bool LE_UIController::*flag = nullptr;
  // The tool that any option of the panel picks or, with `toolPerOption`, the tool of option 1,
  // from which the others are counted.
  ToolType tool;
  /// The colours and the power-ups are tools of their own, one after the other.
  bool toolPerOption = false;
  // Option n takes the slot at first.index + n - 1, so the options of one panel must lie next to
  // each other in a single group.
  PaletteSlot first;
  // How many options the panel offers; a digit above it chooses nothing there.
  int count;
  // The shared setting that receives the chosen value. It stays null where `panelOption` hands the
  // value on, or where the tool alone is the whole choice.
  int* option = nullptr;
  // The value of option 1, with later options counting up from it. Digit 2 in the panel of four
  // fireflies gives 3 + 1 = 4.
  int firstValue = 0;
  PanelOption panelOption = PanelOption::None;
};

// These values index kDigitPanels, so both must keep the same order: Cannon is 14 and must find
// the cannon entry at position 14. Inserting a panel in one place only would shift the ones after
// it onto the wrong tools.
enum Panel {
  FireflySingle,
  FireflyFour,
  Cheese,
  Ice,
  SealPack,
  ButterFly,
  BirdEmpty,
  Bird,
  BirdRandom,
  FlowerEmpty,
  Flower,
  FlowerRandom,
  Grass,
  Ivy,
  Cannon,
  Colour,
  PowerUp,
};

using UI = LE_UIController;
using LEC = LE_Controller;
// Panels that share a setting use separate ranges of it, so the number also tells the kind. In
// birdType, 0 to 3 are empty birds, 4 to 7 birds and 8 to 11 random ones. Flowers differ in order:
// plain flowers have 0 to 3 and empty ones 4 to 7.
const std::array kDigitPanels{
    DigitPanel{.panel = &UI::_fireflySinglePanel,
               .tool = ToolType::fireflySingle,
               .first = Drops(13),
               .count = 3,
               .option = &LEC::fireflyType},
    DigitPanel{.panel = &UI::_fireflyFourPanel,
               .tool = ToolType::fireflyFour,
               .first = Drops(16),
               .count = 3,
               .option = &LEC::fireflyType,
               .firstValue = 3},
    DigitPanel{.panel = &UI::_cheesePanel,
               .tool = ToolType::cheese,
               .first = Drops(19),
               .count = 2,
               .option = &LEC::cheeseType},
    DigitPanel{.panel = &UI::_icePanel,
               .tool = ToolType::ice,
               .first = Drops(21),
               .count = 6,
               .firstValue = 1,
               .panelOption = PanelOption::Ice},
    DigitPanel{.panel = &UI::_sealPackPanel,
               .tool = ToolType::sealPack,
               .first = Drops(32),
               .count = 8,
               .firstValue = 1,
               .panelOption = PanelOption::SealPack},
    DigitPanel{.panel = &UI::_butterFlyPanel,
               .tool = ToolType::butterFly,
               .first = Drops(27),
               .count = 2,
               .panelOption = PanelOption::ButterFlyRandom},
    DigitPanel{.panel = &UI::_birdEmptyPanel,
               .tool = ToolType::emptyBird,
               .first = Support(1),
               .count = 4,
               .option = &LEC::birdType},
    DigitPanel{.panel = &UI::_birdPanel,
               .tool = ToolType::bird,
               .first = Support(5),
               .count = 4,
               .option = &LEC::birdType,
               .firstValue = 4},
    DigitPanel{.panel = &UI::_birdRandomPanel,
               .tool = ToolType::randomBird,
               .first = Support(9),
               .count = 4,
               .option = &LEC::birdType,
               .firstValue = 8},
    DigitPanel{.panel = &UI::_flowerEmptyPanel,
               .tool = ToolType::emptyFlower,
               .first = Support(27),
               .count = 4,
               .option = &LEC::flowerType,
               .firstValue = 4},
    DigitPanel{.panel = &UI::_flowerPanel,
               .tool = ToolType::flower,
               .first = Support(23),
               .count = 4,
               .option = &LEC::flowerType},
    DigitPanel{.panel = &UI::_flowerRandomPanel,
               .tool = ToolType::randomFlower,
               .first = Support(31),
               .count = 4,
               .option = &LEC::flowerType,
               .firstValue = 8},
    DigitPanel{.panel = &UI::_grassPanel,
               .tool = ToolType::grass,
               .first = Drops(29),
               .count = 3,
               .firstValue = 1,
               .panelOption = PanelOption::Grass},
    DigitPanel{.panel = &UI::_ivyPanel,
               .tool = ToolType::ivy,
               .first = Support(37),
               .count = 2,
               .firstValue = 1,
               .panelOption = PanelOption::Ivy},
    DigitPanel{.panel = &UI::_cannonPanel,
               .tool = ToolType::cannon,
               .first = Support(14),
               .count = 6,
               .option = &LEC::cannonType,
               .firstValue = 1},
    DigitPanel{.flag = &UI::dropSelectTabPressed,
               .tool = ToolType::dropPlaceRed,
               .toolPerOption = true,
               .first = Drops(0),
               .count = 6},
    DigitPanel{.flag = &UI::powerUpSelectPPressed,
               .tool = ToolType::dropPlaceSingleFirework,
               .toolPerOption = true,
               .first = Drops(8),
               .count = 5},
};

/// The panels each digit tries, in its own order, with the two flags last.
const std::array<std::vector<Panel>, 8> kDigitOrder{{
    {FireflySingle, FireflyFour, Cheese, Ice, SealPack, ButterFly, BirdEmpty, Bird, BirdRandom,
     FlowerEmpty, Flower, FlowerRandom, Grass, Ivy, Cannon, Colour, PowerUp},
    {FireflySingle, FireflyFour, Cheese, Ice, ButterFly, BirdEmpty, Bird, BirdRandom, FlowerEmpty,
     Flower, FlowerRandom, Grass, Ivy, SealPack, Cannon, Colour, PowerUp},
    {FireflySingle, FireflyFour, BirdEmpty, Bird, BirdRandom, FlowerEmpty, Flower, FlowerRandom,
     Ice, Grass, SealPack, Cannon, Colour, PowerUp},
    {BirdEmpty, Bird, BirdRandom, FlowerEmpty, Flower, FlowerRandom, Ice, SealPack, Cannon, Colour,
     PowerUp},
    {Ice, SealPack, Cannon, Colour, PowerUp},
    {Ice, SealPack, Cannon, Colour},
    {SealPack},
    {SealPack},
}};

/// The n-th of `count` choices, counting from 0, by a press count that started at -1.
int Step(int& count, int choices) {
  // Counting comes before the remainder, so a count of -1 becomes 0 and gives the first choice.
  // C++ keeps the sign of a negative remainder, so `choices` is added before the second one: with
  // 3 choices, a count of -3 becomes -2 and gives 1, never a negative position. `choices` must not
  // be 0.
  ++count;
  return ((count % choices) + choices) % choices;
}

}  // namespace

void LE_UIController::Update() { HandleKeys(); }

// Runs once per update, tool keys first and digits after them, so a digit pressed in the same
// frame as a tool key meets the state that the tool's routine has left.
void LE_UIController::HandleKeys() {
  // While the copy and paste component reports its command key as held, no palette key acts.
  // Otherwise a C pressed with it would also pick the cheese tool.
  if (levelEditorControllerRef && levelEditorControllerRef->copyPaste &&
      levelEditorControllerRef->copyPaste->cmdPressed) {
    return;
  }
  const Input& input = TheInput();
  // The loop does not stop at the first match. With several keys down in one frame each routine
  // runs, and the tool chosen last stays.
  for (const KeyBinding& binding : kToolKeys) {
    if (input.KeyPressed(binding.key)) (this->*binding.routine)();
  }
  // Digits typed into an active input field are text and must not change the chosen option. The
  // tool keys above have already been handled, so this test does not hold them back.
  if (InputFieldsActive()) return;
  for (int digit = 1; digit <= 8; ++digit) {
    if (input.KeyPressed(kDigitKeys[digit - 1])) ShortcutCheckActivePanelAndSelect(digit);
  }
}

// The one path by which the tool keys and the digits pick a tool. It selects the tool, marks its
// slot, updates the option row if the slot's button sits in one, and then stores the value, either
// through `option` or through the settings component that `panelOption` names.
void LE_UIController::Choose(const Choice& choice) {
  ToolClicked(choice.tool);
  Highlight(choice.slot);
  // An option button shows itself chosen in its row, as a click on it would.
  if (const RectTransform* button = SlotButton(choice.slot); button && button->GetNode().Parent()) {
    if (OptionRow* row = button->GetNode().Parent()->Get<OptionRow>()) {
      // Buttons and options are matched by position, so the row must hold an option for each
      // button, in the same order.
      for (std::size_t i = 0; i < row->buttons.size(); ++i) {
        if (row->buttons[i].Get() == button->GetNode().Get<Button>()) {
          row->ShowChosen(row->options[i].value);
        }
      }
    }
  }
  // The settings passed here are static members of the controller, so the value is stored even
  // when no controller is set. The choices in the switch below do need one.
  if (choice.option) *choice.option = choice.value;
  LE_Controller* controller = levelEditorControllerRef.Get();
  if (!controller) return;
  // A settings component that is not set is skipped: the tool is still selected, but the value
  // goes nowhere.
  switch (choice.panelOption) {
    case PanelOption::None:
      break;
    case PanelOption::Ice:
      if (controller->iceRef) controller->iceRef->SetIceData(choice.value);
      break;
    case PanelOption::SealPack:
      if (controller->sealPackRef) controller->sealPackRef->SetSealPackData(choice.value);
      break;
    case PanelOption::Grass:
      if (controller->grassRef) controller->grassRef->SetGrassData(choice.value);
      break;
    case PanelOption::Ivy:
      if (controller->ivyRef) controller->ivyRef->SetIvyData(choice.value);
      break;
    case PanelOption::ButterFlyRandom:
      // The butterfly panel's values start at 0, so digit 1 turns random off and digit 2 turns it
      // on.
      LE_Controller::bfIsRandom = choice.value != 0;
      break;
  }
}

// Moves one press further through the choices and wraps at the end. The caller's counter keeps the
// position between presses, so each cycling key needs its own. The list must not be empty, because
// its size is the divisor in Step.
void LE_UIController::Cycle(int& count, std::initializer_list<Choice> choices) {
  Choose(*(choices.begin() + Step(count, static_cast<int>(choices.size()))));
}

void LE_UIController::ShortcutMultiSingle() { SetMultiSelect(false); }
void LE_UIController::ShortcutMultiMulti() { SetMultiSelect(true); }

// From a counter of -1, presses give place, delete, place and so on.
void LE_UIController::ShortcutTileTool() {
  Cycle(countShortcutTileTool, {{ToolType::tilePlace, Tiles(1)}, {ToolType::tileDelete, Tiles(2)}});
}

void LE_UIController::ShortcutSpawnerTool() {
  Cycle(countShortcutSpawnerTool, {{ToolType::spawnerPlace, Tiles(3)},
                                   {ToolType::specialSpawnerPlace, Tiles(4)},
                                   {ToolType::patternSpawnerPlace, Tiles(5)}});
}

// The values 0, 4 and 8 are the first ones of the three flower panels in kDigitPanels. A press
// therefore chooses the same as digit 1 in that panel, and the digits can then refine it.
void LE_UIController::ShortcutDiscoFlowerTool() {
  int* type = &LE_Controller::flowerType;
  Cycle(countShortcutDiscoFlowerTool, {{ToolType::flower, Support(23), type, 0},
                                       {ToolType::emptyFlower, Support(27), type, 4},
                                       {ToolType::randomFlower, Support(31), type, 8}});
}

void LE_UIController::ShortcutRandomDropTool() {
  Cycle(countShortcutRandomDropTool,
        {{ToolType::dropPlaceRandom, Drops(6)}, {ToolType::dropPlaceRandomSame, Drops(7)}});
}

void LE_UIController::ShortcutPowerupTool() {
  Cycle(countShortcutPowerUpTool, {{ToolType::dropPlaceSingleFirework, Drops(8)},
                                   {ToolType::dropPlaceDoubleFireworkHorizontal, Drops(9)},
                                   {ToolType::dropPlaceDoubleFireworkVertical, Drops(10)},
                                   {ToolType::dropPlaceTripleFirework, Drops(11)},
                                   {ToolType::dropPlaceDiscoBall, Drops(12)}});
  // Set after Cycle, so that it holds whatever selecting the tool does to the palette's flags. It
  // lets the digits choose among the power-ups.
  powerUpSelectPPressed = true;
}

void LE_UIController::ShortcutFireFlyTool() {
  int* type = &LE_Controller::fireflyType;
  Cycle(countShortcutFireFlyTool, {{ToolType::fireflySingle, Drops(13), type, 0},
                                   {ToolType::fireflyFour, Drops(16), type, 3}});
}

// Keeps no counter: pressing the key again returns to the first cheese, and digit 2 reaches the
// second.
void LE_UIController::ShortcutCheeseTool() {
  Choose({ToolType::cheese, Drops(19), &LE_Controller::cheeseType, 0});
}

void LE_UIController::ShortcutOrangutanTool() { Choose({ToolType::orangutan, Support(0)}); }
void LE_UIController::ShortCutCoconutTool() { Choose({ToolType::coconut, Support(13)}); }
void LE_UIController::ShortCutOrangeBasketTool() { Choose({ToolType::orangeBasket, Support(21)}); }

// Uses Step directly because both halves are routines of their own. From a counter of -1, odd
// presses pick the egg and even ones the nest.
void LE_UIController::ShortcutNestEggTool() {
  if (Step(countNestEgg, 2) == 0) {
    ShortCutOwlEggTool();
  } else {
    ShortCutOwlEggNestTool();
  }
}
void LE_UIController::ShortCutOwlEggTool() { Choose({ToolType::dropPlaceOwlEgg, Support(20)}); }
void LE_UIController::ShortCutOwlEggNestTool() { Choose({ToolType::owlNest, Support(22)}); }

void LE_UIController::ShortcutBirdsTool() {
  int* type = &LE_Controller::birdType;
  Cycle(countShortcutBirdTool, {{ToolType::emptyBird, Support(1), type, 0},
                                {ToolType::bird, Support(5), type, 4},
                                {ToolType::randomBird, Support(9), type, 8}});
}

// Ice values count from 1, as in the digit table. The value goes to the ice settings, so the
// setting pointer is null.
void LE_UIController::ShortcutIceTool() {
  Choose({ToolType::ice, Drops(21), nullptr, 1, PanelOption::Ice});
}

void LE_UIController::ShortcutToolDropTool() {
  ShortcutDropTool();
  // This flag opens the digits to the six colours. ShortcutDropTool on its own cycles the colours
  // without setting it.
  dropSelectTabPressed = true;
}

void LE_UIController::ShortcutDropTool() {
  Cycle(countShortcutDropTool, {{ToolType::dropPlaceRed, Drops(0)},
                                {ToolType::dropPlaceYellow, Drops(1)},
                                {ToolType::dropPlacePurple, Drops(2)},
                                {ToolType::dropPlaceBlue, Drops(3)},
                                {ToolType::dropPlaceTurquoise, Drops(4)},
                                {ToolType::dropPlaceGreen, Drops(5)}});
}

// Cannon types are stored from 1, unlike the bird, flower and firefly types, which start at 0.
void LE_UIController::ShortcutCannonTool() {
  Choose({ToolType::cannon, Support(14), &LE_Controller::cannonType, 1});
}

void LE_UIController::ShortcutPackTool() {
  Choose({ToolType::sealPack, Drops(32), nullptr, 1, PanelOption::SealPack});
}

void LE_UIController::ShortcutGrassTool() {
  Choose({ToolType::grass, Drops(29), nullptr, 1, PanelOption::Grass});
}

void LE_UIController::ShortcutIvyTool() {
  Choose({ToolType::ivy, Support(36), nullptr, 1, PanelOption::Ivy});
}

// Value 0 starts with the butterfly that is not random, as digit 1 does in its panel.
void LE_UIController::ShortcutButterFlyTool() {
  Choose({ToolType::butterFly, Drops(27), nullptr, 0, PanelOption::ButterFlyRandom});
}

void LE_UIController::ShortcutCheckActivePanelAndSelect(int digit) {
  // The digit becomes an array index below, so anything outside 1 to 8 must stop here.
  if (digit < 1 || digit > 8) return;
  // The first open panel in the digit's order wins and the search ends there, so at most one
  // choice is made. The flags come last and count only when no listed panel is open.
  for (const Panel id : kDigitOrder[digit - 1]) {
    const DigitPanel& panel = kDigitPanels[id];
    // A panel counts as open when it exists and its parents are active too; one inside a hidden
    // parent is passed over.
    const bool open = panel.panel
                          ? (this->*panel.panel) && (this->*panel.panel)->IsActiveInHierarchy()
                          : this->*panel.flag;
    if (!open) continue;
    // The lists in kDigitOrder already leave out panels with fewer options than the digit. This
    // keeps a changed table from reaching a slot beyond the panel.
    if (digit > panel.count) return;
    const int step = digit - 1;
    // Digit 2 with the panel of four fireflies open gives step 1: slot Drops(17) and fireflyType
    // 4. Digit 3 among the colours gives step 2: slot Drops(2) and the tool two after
    // dropPlaceRed, so ToolType must list the colours in slot order.
    Choose({panel.toolPerOption ? static_cast<ToolType>(static_cast<int>(panel.tool) + step)
                                : panel.tool,
            {panel.first.group, panel.first.index + step},
            panel.option,
            panel.firstValue + step,
            panel.panelOption});
    return;
  }
}

}  // namespace mv::editor
