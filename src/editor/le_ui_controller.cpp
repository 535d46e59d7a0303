/*
 * Turns clicks on the tool palette into the editor's chosen tool and the option panels that go
 * with it. The button handlers pass a ToolType to ToolClicked, which ends any limit editing, swaps
 * the panels and calls SelectTool on the controller; tools without a case of their own go on to
 * ChooseLimitTool, which also fills the limit inputs. Option handlers write straight to static
 * LE_Controller fields, so those choices are shared state and outlast the panel they were made in.
 * ClosePanels also resets several flags, so code that needs one of them must set it afterwards.
 * The rest handles multi-select, the stored work space path, the check for a focused text field
 * and the palette highlight.
 */
#include "editor/le_ui_controller.h"

#include "editor/drop_limits.h"
#include "editor/le_cannon.h"
#include "editor/le_controller.h"
#include "editor/le_orange_basket.h"
#include "editor/le_selection_indicator.h"
#include "editor/widgets/number_input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"
#include "platform/platform.h"

namespace mv::editor {
namespace {

// OnStart reads and SetWorkSpace writes under this one key; changing it would lose the paths users
// have already stored.
constexpr std::string_view kWorkSpacePathKey = "WorkSpacePath";
/// Some panels are shown again, or only, a moment after their tool is chosen, once the panels'
/// own start-up has settled.
constexpr float kPanelShowDelay = 0.1f;

// A range test on the enum, so it relies on the colour tools standing together from red to green.
// A value inserted between them would count as a colour.
bool IsColourDrop(ToolType tool) {
  return tool >= ToolType::dropPlaceRed && tool <= ToolType::dropPlaceGreen;
}
// Depends on enum order in the same way, from the single firework up to the disco ball.
bool IsPowerUp(ToolType tool) {
  return tool >= ToolType::dropPlaceSingleFirework && tool <= ToolType::dropPlaceDiscoBall;
}

}  // namespace

// With nothing stored, workSpacePath keeps the value it already has.
void LE_UIController::OnStart() {
  if (Prefs().HasKey(kWorkSpacePathKey)) {
    LE_Controller::workSpacePath = Prefs().GetString(kWorkSpacePathKey);
  }
}

// ---- Tool handlers ---------------------------------------------------------------------------

void LE_UIController::ShowPanel(const Ref<Node>& panel) const {
  // An empty reference is ignored, which lets callers pass {} for a tool that has no panel.
  if (panel) panel->SetActive(true);
}

// The panel and tool are captured by value because the arguments are gone when the delayed call
// runs. The chosen tool is compared at that later moment, so SelectTool may be called before or
// after this.
void LE_UIController::ShowPanelLater(const Ref<Node>& panel, ToolType tool, bool realTime) {
  // Only while its tool is still the chosen one: a tool chosen within the delay has closed it,
  // and two option panels would be open.
  const TweenHandle call = After(kPanelShowDelay, [this, panel, tool] {
    if (LE_Controller::selectedTool == tool) ShowPanel(panel);
  });
  if (realTime) call.RealTime();
}

// The pair holds pointers to members, which are applied to the controller to read the board and
// level limits of this tool. A tool without a pair returns early and leaves the limit panel and
// its inputs untouched.
void LE_UIController::ShowLimits(ToolType tool) {
  const DropLimitPair* pair = DropLimitPairOf(tool);
  if (!pair || !levelEditorControllerRef) return;
  _boardLimitInputField->ShowLimit(levelEditorControllerRef.Get()->*pair->board);
  _levelLimitInputField->ShowLimit(levelEditorControllerRef.Get()->*pair->level);
  // BoardLimitLevelClose locks the inputs, so they have to be unlocked each time limits are shown.
  _boardLimitInputField->SetEditable(true);
  _levelLimitInputField->SetEditable(true);
  ShowPanel(limitPanel);
}

// Takes the tools that ToolClicked has no case for. Those with a panel of their own are picked out
// by the switch; the others, such as the colour drops, leave ownPanel empty and get only the
// limits.
void LE_UIController::ChooseLimitTool(ToolType tool) {
  Ref<Node> ownPanel;
  switch (tool) {
    case ToolType::fireflySingle:
      ownPanel = _fireflySinglePanel;
      break;
    case ToolType::fireflyFour:
      ownPanel = _fireflyFourPanel;
      break;
    case ToolType::cheese:
      ownPanel = _cheesePanel;
      break;
    case ToolType::emptyFlower:
      ownPanel = _flowerEmptyPanel;
      break;
    case ToolType::flower:
      ownPanel = _flowerPanel;
      break;
    default:
      break;
  }
  // Empties and hides the limits before ShowLimits fills them again. For a tool with its own panel
  // but no limit pair, this keeps the previous tool's numbers from staying on screen.
  if (ownPanel) BoardLimitLevelClose();
  // A pattern spawner's mini cells take drops, so its panel stays open for the drop tools.
  const bool patternShown =
      _patternSpawnerSettingsPanel && _patternSpawnerSettingsPanel->IsActiveInHierarchy();
  // The order matters on both sides of this call. It hides the pattern spawner's panel, so whether
  // that was open is read before, and it clears the two tab flags, so they are set after.
  ClosePanels();
  if (IsColourDrop(tool)) dropSelectTabPressed = true;
  if (IsPowerUp(tool)) powerUpSelectPPressed = true;
  if (patternShown) ShowPanel(_patternSpawnerSettingsPanel);
  ShowPanel(ownPanel);
  ShowLimits(tool);
  levelEditorControllerRef->SelectTool(tool);
}

// The controller reference must be set before a tool is clicked, since it is dereferenced at once.
void LE_UIController::ToolClicked(ToolType tool) {
  LE_Controller& controller = *levelEditorControllerRef;
  // A limit being typed belongs to the tool it was typed for, which is still the chosen one.
  for (const Ref<NumberInput>& input : {_boardLimitInputField, _levelLimitInputField}) {
    if (input) input->EndEditing();
  }
  // The usual sequence: close the old panels, show the new one, empty and hide the limits, then
  // select the tool.
  const auto plain = [&](const Ref<Node>& panel) {
    ClosePanels();
    ShowPanel(panel);
    BoardLimitLevelClose();
    controller.SelectTool(tool);
  };
  // Shows the panel now and again after the delay, so a panel that gets hidden in between comes
  // back, provided the tool is still chosen.
  const auto shownTwice = [&](const Ref<Node>& panel, bool realTime = false) {
    ClosePanels();
    ShowPanelLater(panel, tool, realTime);
    ShowPanel(panel);
    BoardLimitLevelClose();
    controller.SelectTool(tool);
  };
  // Here the panel stays closed until the delay has passed, and opens only if the tool is still
  // chosen.
  const auto shownLater = [&](const Ref<Node>& panel) {
    ClosePanels();
    BoardLimitLevelClose();
    controller.SelectTool(tool);
    ShowPanelLater(panel, tool);
  };
  // The colour panel is among those that ClosePanels hides, so it can be shown only after plain
  // has run.
  const auto bird = [&](const Ref<Node>& panel) {
    plain(panel);
    ShowPanel(birdCageColorPanel);
  };
  switch (tool) {
    // These two leave the panels and the chosen tool alone, though a limit being typed has already
    // been ended above.
    case ToolType::none:
    case ToolType::multiplePlace:
      return;
    case ToolType::tilePlace:
    case ToolType::tileDelete:
    case ToolType::coconut:
      return plain({});
    case ToolType::dropPlaceRandom:
    case ToolType::dropPlaceRandomSame: {
      // Read before ClosePanels hides that panel, as in ChooseLimitTool. Unlike there, the limits
      // are then closed and not filled.
      const bool patternShown =
          _patternSpawnerSettingsPanel && _patternSpawnerSettingsPanel->IsActiveInHierarchy();
      ClosePanels();
      if (patternShown) ShowPanel(_patternSpawnerSettingsPanel);
      ShowPanel(tool == ToolType::dropPlaceRandom ? _randomDropSettingsPanel
                                                  : _randomSameDropSettingsPanel);
      BoardLimitLevelClose();
      return controller.SelectTool(tool);
    }
    case ToolType::spawnerPlace:
      return plain(_normalSpawnerSettingsPanel);
    case ToolType::specialSpawnerPlace:
      return plain(_specialSpawnerSettingsPanel);
    case ToolType::patternSpawnerPlace:
      return plain(_patternSpawnerSettingsPanel);
    case ToolType::orangutan:
      return plain(_orangutanSettingsPanel);
    case ToolType::emptyBird:
      return bird(_birdEmptyPanel);
    case ToolType::bird:
      return bird(_birdPanel);
    case ToolType::randomBird:
      return bird(_birdRandomPanel);
    case ToolType::randomFlower:
      return plain(_flowerRandomPanel);
    case ToolType::butterFly:
      return plain(_butterFlyPanel);
    case ToolType::generator:
      return shownTwice(_generatorPanel);
    case ToolType::ice:
      return shownTwice(_icePanel);
    case ToolType::grass:
      return shownTwice(_grassPanel);
    case ToolType::sealPack:
      return shownTwice(_sealPackPanel);
    case ToolType::ivy:
      return shownTwice(_ivyPanel);
    case ToolType::portal:
      return shownTwice(portalPanel);
    case ToolType::chineseFirework:
      return shownTwice(chineseFireworkPanel);
    case ToolType::mole:
      return shownTwice(molePanel, /*realTime=*/true);
    case ToolType::stone:
      return shownTwice(stonePanel, /*realTime=*/true);
    case ToolType::cannon:
      return shownLater(_cannonPanel);
    case ToolType::orangeBasket:
      return shownLater(_orangeBasketPanel);
    case ToolType::leaf:
    case ToolType::notSpreadable:
      // The limit inputs keep their text and whether they may be typed into.
      ClosePanels();
      ShowPanel(limitPanel);
      return controller.SelectTool(tool);
    // ClosePanels does not cover the limit panel, so it stays open or closed as the last tool left
    // it.
    case ToolType::owlNest:
      ClosePanels();
      return controller.SelectTool(tool);
    case ToolType::resin:
      plain({});
      // The index counts from 0, so the drops list needs at least 41 buttons; with fewer, the
      // highlight stays where it was.
      return Highlight({SlotGroup::Drops, 40});
    case ToolType::snow:
      plain({});
      SetMultiSelect(true);
      // Must follow plain, because ClosePanels inside it resets this flag to false.
      LE_Controller::snowPlacementActive = true;
      return Highlight({SlotGroup::Support, 35});
    // A tool added to the enum without a case lands here: it is still selected, but gets no panel
    // until one is named in ChooseLimitTool.
    default:
      return ChooseLimitTool(tool);
  }
}

// These handlers only name their tool. A change to what a click does belongs in ToolClicked, where
// it also reaches callers that pass the tool directly.
void LE_UIController::TilePlaceToolClicked() { ToolClicked(ToolType::tilePlace); }
void LE_UIController::TileDeleteToolClicked() { ToolClicked(ToolType::tileDelete); }
void LE_UIController::RedDropToolClicked() { ToolClicked(ToolType::dropPlaceRed); }
void LE_UIController::YellowDropToolClicked() { ToolClicked(ToolType::dropPlaceYellow); }
void LE_UIController::PurpleDropToolClicked() { ToolClicked(ToolType::dropPlacePurple); }
void LE_UIController::BlueDropToolClicked() { ToolClicked(ToolType::dropPlaceBlue); }
void LE_UIController::TurquoiseDropToolClicked() { ToolClicked(ToolType::dropPlaceTurquoise); }
void LE_UIController::GreenDropToolClicked() { ToolClicked(ToolType::dropPlaceGreen); }
void LE_UIController::RandomDropToolClicked() { ToolClicked(ToolType::dropPlaceRandom); }
void LE_UIController::RandomSameDropToolClicked() { ToolClicked(ToolType::dropPlaceRandomSame); }
void LE_UIController::SingleFireworkDropToolClicked() {
  ToolClicked(ToolType::dropPlaceSingleFirework);
}
void LE_UIController::DoubleHorizontalFireworkDropToolClicked() {
  ToolClicked(ToolType::dropPlaceDoubleFireworkHorizontal);
}
void LE_UIController::DoubleVerticalFireworkDropToolClicked() {
  ToolClicked(ToolType::dropPlaceDoubleFireworkVertical);
}
void LE_UIController::TripleFireworkDropToolClicked() {
  ToolClicked(ToolType::dropPlaceTripleFirework);
}
void LE_UIController::DiscoBallDropToolClicked() { ToolClicked(ToolType::dropPlaceDiscoBall); }
void LE_UIController::OwlEggDropToolClicked() { ToolClicked(ToolType::dropPlaceOwlEgg); }
void LE_UIController::SpawnerPlaceToolClicked() { ToolClicked(ToolType::spawnerPlace); }
void LE_UIController::SpecialSpawnerPlaceToolClicked() {
  ToolClicked(ToolType::specialSpawnerPlace);
}
void LE_UIController::PatterSpawnerToolClicked() { ToolClicked(ToolType::patternSpawnerPlace); }
void LE_UIController::OrangutanToolClicked() { ToolClicked(ToolType::orangutan); }
void LE_UIController::BirdEmptyToolClicked() { ToolClicked(ToolType::emptyBird); }
void LE_UIController::BirdToolClicked() { ToolClicked(ToolType::bird); }
void LE_UIController::BirdRandomToolClicked() { ToolClicked(ToolType::randomBird); }
void LE_UIController::FlowerEmptyToolClicked() { ToolClicked(ToolType::emptyFlower); }
void LE_UIController::FlowerToolClicked() { ToolClicked(ToolType::flower); }
void LE_UIController::FlowerRandomToolClicked() { ToolClicked(ToolType::randomFlower); }
void LE_UIController::FireflySingleToolClicked() { ToolClicked(ToolType::fireflySingle); }
void LE_UIController::FireflyFourToolClicked() { ToolClicked(ToolType::fireflyFour); }
void LE_UIController::CheeseToolClicked() { ToolClicked(ToolType::cheese); }
void LE_UIController::CoconutToolClicked() { ToolClicked(ToolType::coconut); }
void LE_UIController::OrangeBasketToolClicked() { ToolClicked(ToolType::orangeBasket); }
void LE_UIController::GeneratorToolClicked() { ToolClicked(ToolType::generator); }
void LE_UIController::IceToolClicked() { ToolClicked(ToolType::ice); }
void LE_UIController::ButterFlyToolClicked() { ToolClicked(ToolType::butterFly); }
void LE_UIController::GrassToolClicked() { ToolClicked(ToolType::grass); }
void LE_UIController::SealPackToolClicked() { ToolClicked(ToolType::sealPack); }
void LE_UIController::CannonToolClicked() { ToolClicked(ToolType::cannon); }
void LE_UIController::LeafToolClicked() { ToolClicked(ToolType::leaf); }
void LE_UIController::NotSpredableToolClicked() { ToolClicked(ToolType::notSpreadable); }
void LE_UIController::OwlNestToolClicked() { ToolClicked(ToolType::owlNest); }
void LE_UIController::ResinToolClicked() { ToolClicked(ToolType::resin); }
void LE_UIController::SnowToolClicked() { ToolClicked(ToolType::snow); }
void LE_UIController::IvyToolClicked() { ToolClicked(ToolType::ivy); }
void LE_UIController::PortalToolClicked() { ToolClicked(ToolType::portal); }
void LE_UIController::ChineseFireworkToolClicked() { ToolClicked(ToolType::chineseFirework); }
void LE_UIController::MoleToolClicked() { ToolClicked(ToolType::mole); }
void LE_UIController::StoneToolClicked() { ToolClicked(ToolType::stone); }

// ---- Options ---------------------------------------------------------------------------------

void LE_UIController::BirdLevelClicked(int x) { LE_Controller::birdType = x; }
// The option handlers store the value as given, without a range check, and leave the chosen tool
// and the open panels alone.
void LE_UIController::FlowerLevelClicked(int x) { LE_Controller::flowerType = x; }
void LE_UIController::CannonTypeClicked(int x) { LE_Controller::cannonType = x; }
void LE_UIController::FireflyLevelClicked(int x) { LE_Controller::fireflyType = x; }
void LE_UIController::CheeseLevelClicked(int x) { LE_Controller::cheeseType = x; }
void LE_UIController::MoleLevelClicked(int level) { LE_Controller::moleLevel = level; }
void LE_UIController::StoneLevelClicked(int level) { LE_Controller::stoneLevel = level; }
void LE_UIController::ButterFlyTypeClicked(bool isRandom) { LE_Controller::bfIsRandom = isRandom; }
void LE_UIController::ChineseFireworkTypeClicked(bool isHorizontal) {
  LE_Controller::isChineseFireworkHorizontal = isHorizontal;
}

// ---- Panels, multi-select, the work space ----------------------------------------------------

void LE_UIController::ClosePanels() {
  // The list holds addresses, so no references are copied, and panels that are not set are
  // skipped. A new tool panel must be added here, or it will stay open when another tool is
  // chosen.
  for (const Ref<Node>* panel : {
           &_fireflyFourPanel,
           &_fireflySinglePanel,
           &_specialSpawnerSettingsPanel,
           &_generatorPanel,
           &_icePanel,
           &_grassPanel,
           &_ivyPanel,
           &_sealPackPanel,
           &_normalSpawnerSettingsPanel,
           &_orangutanSettingsPanel,
           &_randomSameDropSettingsPanel,
           &_randomDropSettingsPanel,
           &_patternSpawnerSettingsPanel,
           &_birdRandomPanel,
           &_birdEmptyPanel,
           &_birdPanel,
           &_flowerRandomPanel,
           &_flowerEmptyPanel,
           &_flowerPanel,
           &_cheesePanel,
           &_butterFlyPanel,
           &_cannonPanel,
           &_orangeBasketPanel,
           &portalPanel,
           &chineseFireworkPanel,
           &molePanel,
           &stonePanel,
           &birdCageColorPanel,
       }) {
    if (*panel) (*panel)->SetActive(false);
  }
  // Tab and snow state ends with the tool that set it, so it is cleared with the panels.
  dropSelectTabPressed = false;
  powerUpSelectPPressed = false;
  LE_Controller::snowPlacementActive = false;
}

// Complements ClosePanels, which leaves the limit panel alone; a tool that shows no limits needs
// both calls.
void LE_UIController::BoardLimitLevelClose() {
  for (const Ref<NumberInput>& input : {_boardLimitInputField, _levelLimitInputField}) {
    if (!input) continue;
    // What is being typed goes to the tool it was typed for before the input empties.
    input->EndEditing();
    input->SetText("");
    // ShowLimits unlocks the inputs again, but leaf and notSpreadable show the panel without it.
    // Choosing ice and then leaf therefore opens the panel with both inputs blank and locked.
    input->SetEditable(false);
  }
  if (limitPanel) limitPanel->SetActive(false);
}

// Fields and owners that are not set count as not focused. A text field added to the editor has to
// be listed here for its focus to be noticed.
bool LE_UIController::InputFieldsActive() const {
  const auto editing = [](const Ref<TextField>& field) { return field && field->IsFocused(); };
  // A NumberInput wraps a text field, and it is that inner field that holds the focus.
  const auto editingInput = [&](const Ref<NumberInput>& input) {
    return input && editing(input->field);
  };
  if (editingInput(_boardLimitInputField) || editingInput(_levelLimitInputField)) return true;
  const LE_Controller* controller = levelEditorControllerRef.Get();
  if (controller && (editing(controller->randomBirdsIF) || editing(controller->randomFlowerIF) ||
                     editing(controller->randomButterFliesIF))) {
    return true;
  }
  if (cannonRef && editingInput(cannonRef->dropCountIF)) return true;
  return orangeBasketRef && (editingInput(orangeBasketRef->orangeCountIF) ||
                             editingInput(orangeBasketRef->coverCountIF));
}

// Keeps the button's picture, the shared flag and the drag box in step. Setting
// multipleSelectActive directly would leave the other two showing the old state.
void LE_UIController::SetMultiSelect(bool on) {
  if (imgToolMulti) imgToolMulti->SetPicture(on ? sprtToolMultiMulti : sprtToolMultiSingle);
  LE_Controller::multipleSelectActive = on;
  if (dragBox) dragBox->SetEnabled(on);
}

void LE_UIController::MultipleToolClicled() {
  // Flips the shared flag, not a copy, so after the snow tool has turned multi-select on, one
  // click turns it off.
  SetMultiSelect(!LE_Controller::multipleSelectActive);
}

// Only multi-select and the highlight change here; the selected tool and snowPlacementActive stay
// as they were.
void LE_UIController::ShortcutMultiSingleForSnow() {
  SetMultiSelect(false);
  Highlight({SlotGroup::TileSpawner, 0});
}

void LE_UIController::SetWorkSpace() {
  if (!_workSpacePathInpitField) return;
  const std::string path = _workSpacePathInpitField->GetText();
  // An empty field is ignored, so it cannot wipe the path in use or the stored one.
  if (path.empty()) return;
  // The static field takes effect at once, while the stored copy is for OnStart to read on a later
  // run.
  LE_Controller::workSpacePath = path;
  Prefs().SetString(kWorkSpacePathKey, path);
}

// ---- The highlight ---------------------------------------------------------------------------

RectTransform* LE_UIController::SlotButton(PaletteSlot slot) const {
  // Any group other than TileSpawner and Drops falls through to the support tools, so a new
  // SlotGroup value needs its own branch here.
  const std::vector<Ref<RectTransform>>& group = slot.group == SlotGroup::TileSpawner
                                                     ? toolsTileSpawner
                                                 : slot.group == SlotGroup::Drops ? toolsDrops
                                                                                  : toolsSupport;
  // The cast keeps the comparison signed. In a list of 35 buttons, index 34 is the last valid one
  // and 35 gives null.
  if (slot.index < 0 || slot.index >= static_cast<int>(group.size())) return nullptr;
  return group[slot.index].Get();
}

// When the slot has no button, the indicator keeps its last position instead of jumping or hiding.
void LE_UIController::Highlight(PaletteSlot slot) const {
  if (const RectTransform* button = SlotButton(slot)) {
    LE_SelectionIndicator::SetPos(button->GetNode().Position());
  }
}

}  // namespace mv::editor
