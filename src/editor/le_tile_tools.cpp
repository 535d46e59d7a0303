// The mouse on a cell and the placement tools: tiles, drops, levelled drops, spawners, generators
// and the rats' throw targets. The obstacle and layer tools are in le_tile_obstacle_tools.cpp.
#include <array>

#include "editor/le_controller.h"
#include "editor/le_copy_paste.h"
#include "editor/le_generator_settings.h"
#include "editor/le_pattern_spawner_settings.h"
#include "editor/le_special_spawner_settings.h"
#include "editor/le_tile_data.h"
#include "editor/le_tile_tool_steps.h"
#include "engine/engine.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"

namespace mv::editor {
namespace {

using Handler = void (LE_TileData::*)();

/// What a tool does to one cell: its left and right handlers, and whether the drag box's left
/// action applies it. A tool without handlers changes no cell.
struct ToolRow {
  Handler left = nullptr;
  Handler right = nullptr;
  bool inBox = false;
};

constexpr std::array<ToolRow, kToolTypeCount> kTools{{
    /* none */ {},
    /* multiplePlace */ {},
    /* tilePlace */ {&LE_TileData::TileLeftClick, &LE_TileData::TileRightClick, true},
    /* tileDelete */ {&LE_TileData::TileDeleteLeftClick, &LE_TileData::TileDeleteRightClick, true},
    /* dropPlaceRed */ {&LE_TileData::DropRedLeftClick, &LE_TileData::DropRedRightClick, true},
    /* dropPlaceYellow */
    {&LE_TileData::DropYellowLeftClick, &LE_TileData::DropYellowRightClick, true},
    /* dropPlacePurple */
    {&LE_TileData::DropPurpleLeftClick, &LE_TileData::DropPurpleRightClick, true},
    /* dropPlaceBlue */ {&LE_TileData::DropBlueLeftClick, &LE_TileData::DropBlueRightClick, true},
    /* dropPlaceTurquoise */
    {&LE_TileData::DropTurquoiseLeftClick, &LE_TileData::DropTurquoiseRightClick, true},
    /* dropPlaceGreen */
    {&LE_TileData::DropGreenLeftClick, &LE_TileData::DropGreenRightClick, true},
    /* dropPlaceRandom */
    {&LE_TileData::DropRandomLeftClick, &LE_TileData::DropRandomRightClick, true},
    /* dropPlaceRandomSame */
    {&LE_TileData::DropRandomSameLeftClick, &LE_TileData::DropRandomSameRightClick, true},
    /* dropPlaceSingleFirework */
    {&LE_TileData::DropSingleFireworkLeftClick, &LE_TileData::DropSingleFireworkRightClick, true},
    /* dropPlaceDoubleFireworkHorizontal */
    {&LE_TileData::DropDoubleFireworkHorizontalLeftClick,
     &LE_TileData::DropDoubleFireworkHorizontalRightClick, true},
    /* dropPlaceDoubleFireworkVertical */
    {&LE_TileData::DropDoubleFireworkVerticalLeftClick,
     &LE_TileData::DropDoubleFireworkVerticalRightClick, true},
    /* dropPlaceTripleFirework */
    {&LE_TileData::DropTripleFireworkLeftClick, &LE_TileData::DropTripleFireworkRightClick, true},
    /* dropPlaceDiscoBall */
    {&LE_TileData::DropDiscoBallLeftClick, &LE_TileData::DropDiscoBallRightClick, true},
    /* dropPlaceOwlEgg */ {&LE_TileData::OwlEggLeftClick, &LE_TileData::OwlEggRightClick, true},
    /* spawnerPlace */ {&LE_TileData::SpawnerLeftClick, &LE_TileData::SpawnerRightClick, true},
    /* specialSpawnerPlace */
    {&LE_TileData::SpawnerSpecialLeftClick, &LE_TileData::SpawnerSpecialRightClick, false},
    /* patternSpawnerPlace */
    {&LE_TileData::SpawnerPatternLeftClick, &LE_TileData::SpawnerPatternRightClick, false},
    /* orangutan */ {&LE_TileData::ObsOrangLeftClick, &LE_TileData::ObsOrangRightClick, false},
    /* emptyBird */ {&LE_TileData::ObsBirdLeftClick, &LE_TileData::ObsBirdRightClick, true},
    /* bird */ {&LE_TileData::ObsBirdLeftClick, &LE_TileData::ObsBirdRightClick, true},
    /* randomBird */ {&LE_TileData::ObsBirdLeftClick, &LE_TileData::ObsBirdRightClick, true},
    /* emptyFlower */ {&LE_TileData::FlowerLeftClick, &LE_TileData::FlowerRightClick, true},
    /* flower */ {&LE_TileData::FlowerLeftClick, &LE_TileData::FlowerRightClick, true},
    /* randomFlower */ {&LE_TileData::FlowerLeftClick, &LE_TileData::FlowerRightClick, true},
    /* fireflySingle */
    {&LE_TileData::DropFireflyLeftClick, &LE_TileData::DropFireflyRightClick, true},
    /* fireflyFour */
    {&LE_TileData::DropFireflyLeftClick, &LE_TileData::DropFireflyRightClick, true},
    /* cheese */ {&LE_TileData::DropCheeseLeftClick, &LE_TileData::DropCheeseRightClick, true},
    /* coconut */ {&LE_TileData::ObsCoconutLeftClick, &LE_TileData::ObsCoconutRightClick, false},
    /* orangeBasket */
    {&LE_TileData::ObsOrangeBasketLeftClick, &LE_TileData::ObsOrangeBasketRightClick, false},
    /* generator */
    {&LE_TileData::GeneratorLeftClick, &LE_TileData::GeneratorRightClick, false},
    /* ice */ {&LE_TileData::IceLeftClick, &LE_TileData::IceRightClick, true},
    /* butterFly */ {&LE_TileData::ButterFlyLeftClick, &LE_TileData::ButterFlyRightClick, true},
    /* grass */ {&LE_TileData::GrassLeftClick, &LE_TileData::GrassRightClick, true},
    /* sealPack */ {&LE_TileData::SealedPackLeftClick, &LE_TileData::SealedPackRightClick, true},
    /* cannon */ {&LE_TileData::ObsCannonLeftClick, &LE_TileData::ObsCannonRightClick, true},
    /* leaf */ {&LE_TileData::LeafLeftClick, &LE_TileData::LeafRightClick, true},
    /* notSpreadable */
    {&LE_TileData::NotSpreadableLeftClick, &LE_TileData::NotSpreadableRightClick, true},
    /* owlNest */ {&LE_TileData::OwlNestLeftClick, &LE_TileData::OwlNestRightClick, true},
    /* resin */ {&LE_TileData::ResinLeftClick, &LE_TileData::ResinRightClick, true},
    /* snow */ {},
    /* ivy */ {&LE_TileData::IvyLeftClick, &LE_TileData::IvyRightClick, true},
    /* portal */ {&LE_TileData::PortalLeftClick, &LE_TileData::DeletePortal, true},
    /* chineseFirework */
    {&LE_TileData::ObsChineseFireworkLeftClick, &LE_TileData::ObsChineseFireworkRightClick, true},
    /* mole */ {&LE_TileData::ObsMoleLeftClick, &LE_TileData::ObsMoleRightClick, true},
    /* stone */ {&LE_TileData::ObsStoneLeftClick, &LE_TileData::ObsStoneRightClick, true},
}};

/// The rats' throw-target views, in the order the mouse tests them. While one is on, a click
/// only marks or unmarks targets.
struct MarkerRow {
  bool LE_TileData::*view;
  Handler left;
  Handler right;
};

constexpr std::array<MarkerRow, kThrowTargetViewCount> kMarkers{{
    {&LE_TileData::cheeseMode, &LE_TileData::CheeseMouseCheeseLocLeftClick,
     &LE_TileData::CheeseMouseCheeseLocRightClick},
    {&LE_TileData::leafMode, &LE_TileData::LeafMouseCanThrowLeftClick,
     &LE_TileData::LeafMouseCanThrowRightClick},
    {&LE_TileData::resinMode, &LE_TileData::ResinMouseCanThrowLeftClick,
     &LE_TileData::ResinMouseCanThrowRightClick},
    {&LE_TileData::ivyMode, &LE_TileData::IvyMouseCanThrowLeftClick,
     &LE_TileData::IvyMouseCanThrowRightClick},
    {&LE_TileData::stoneMode, &LE_TileData::StoneMouseCanThrowLeftClick,
     &LE_TileData::StoneMouseCanThrowRightClick},
}};

enum class Side { Left, Right };

/// Runs the marker handler of the view that is on. False when the board is in another view.
bool MarkThrowTarget(LE_TileData& cell, Side side) {
  for (const MarkerRow& row : kMarkers) {
    if (cell.*row.view) {
      (cell.*(side == Side::Left ? row.left : row.right))();
      return true;
    }
  }
  return false;
}

/// The tick in which the board's totals were last counted on a press.
std::int64_t countedTick = -1;

/// Only a cell whose centre lies on the screen right of the palette takes the mouse, so that a
/// zoomed multiboard cannot be painted through the palette.
bool IsInMouseArea(const LE_TileData& cell) {
  const Vec2 at = MainCamera().WorldToScreen(cell.GetNode().Position());
  const Vec2 size = TheScreen().Size();
  return at.x >= kPaletteWidth && at.x <= size.x && at.y >= 0 && at.y <= size.y;
}

/// The tile tool: everything on the cell goes, but for its not-spreadable mark, its sealed pack,
/// its throw targets and the numbers of its elements, and the cell becomes a tile or a hole.
void ClearWholeCell(LE_TileData& cell, TileType becomes) {
  RemoveBlockOf(cell);
  cell.SetTileColor(becomes == TileType::Normal ? kWhite : kClear);
  cell.ClearAllVisuals();
  cell.tileType = TileType::Normal;
  cell.dropType = DropType::None;
  cell.obstacleType = ObstacleType::None;
  cell.SetSpawnerFlagsFalse(true);
  cell.SetObstacleFlagsFalse(becomes == TileType::Normal);
  cell.DeleteGrass();
  cell.DeleteIvy();
  cell.DeletePortal();
  cell.isLeaf = false;
  cell.isGenerator = false;
  cell.ShowSlot(Slot::generator, false);
  cell.isOwlNest = false;
  cell.ShowSlot(Slot::owlNest, false);
  cell.isResin = false;
  cell.ShowSlot(Slot::resin, false);
  cell.isIce = false;
  cell.ShowSlot(Slot::ice, false);
  // The ice has gone by hand, after the reset fell back to it.
  cell.obstacleType = ObstacleType::None;
  cell.tileType = becomes;
}

// Drops and power-ups.

void PlaceDrop(LE_TileData& cell, TileChild TileChildPrefabs::*prefab, DropType type) {
  cell.ClearDropVisuals();
  if (cell.tileType != TileType::Normal) return;
  RemoveBlockOf(cell);
  cell.AddVisual(*cell.child.*prefab);
  ResetObstacles(cell, false);
  cell.dropType = type;
}

/// Whatever drop the cell holds goes, and every obstacle but the ice.
void RemoveDrop(LE_TileData& cell) {
  RemoveBlockOf(cell);
  cell.ClearDropVisuals();
  ResetObstacles(cell, false);
  cell.dropType = DropType::None;
}

/// A drop with a level: `variant` picks element `variant - first` of `family`, whose level
/// `levelOf` gives. A variant outside the family sets the kind alone, without visual or level.
template <std::size_t N, class LevelOf>
void PlaceLevelledDrop(LE_TileData& cell, DropType kind, const std::array<TileChild, N>& family,
                       int variant, int first, LevelOf levelOf) {
  cell.ClearDropVisuals();
  if (cell.tileType != TileType::Normal) return;
  RemoveBlockOf(cell);
  ResetObstacles(cell, false);
  cell.dropType = kind;
  const int element = variant - first;
  if (element < 0 || element >= static_cast<int>(N)) return;
  cell.AddVisual(family[element]);
  cell.dropLevel = levelOf(element);
}

constexpr int FlowerLevel(int element) { return 4 - element; }
constexpr int RisingLevel(int element) { return element + 1; }

// Spawners.

bool IsShown(const auto& panel) { return panel && panel->GetNode().IsActiveSelf(); }

template <class Panel>
void Show(const Ref<Panel>& panel, bool shown) {
  if (panel) panel->GetNode().SetActive(shown);
}

void MarkThrowTargetOn(LE_TileData& cell, bool LE_TileData::*view, Slot marker,
                       bool LE_TileData::*flag, bool isTarget) {
  if (cell.tileType != TileType::Normal || !(cell.*view)) return;
  cell.SetThrowTargetMarker(marker, isTarget);
  cell.*flag = isTarget;
}

}  // namespace

// The mouse.

void LE_TileData::Update() {
  const Input& input = TheInput();
  const bool pressed = input.PointerPressed() || input.KeyPressed(kRightMouseButton);
  if (obstacleType != ObstacleType::None && textObs) {
    const std::string_view name = ObstacleName(obstacleType);
    if (textObs->GetText() != name) textObs->SetText(name);
  }
  const bool underPointer = _isCheckingMouseAction && IsInMouseArea(*this);
  if (underPointer) CheckForMouseAction();
  // Every cell may ask, and the answer is the board's whatever cell asks: count once a press, and
  // once more after the cell under the pointer has applied its tool, so the totals include it.
  const std::int64_t tick = Time().tick;
  if (pressed && le_ControllerRef && (countedTick != tick || underPointer)) {
    countedTick = tick;
    le_ControllerRef->CalculateTotalDamage();
    le_ControllerRef->CalculateElementCount();
    le_ControllerRef->ControlNormalSpawnerChances();
  }
}

void LE_TileData::CheckForMouseAction() {
  const Input& input = TheInput();
  const ToolRow& tool = kTools.at(static_cast<int>(LE_Controller::selectedTool));
  const auto apply = [&](Side side) {
    if (le_ControllerRef && le_ControllerRef->copyPaste) {
      le_ControllerRef->copyPaste->currentTile = *this;
      le_ControllerRef->copyPaste->currentTileIndex = tileIndex;
    }
    if (MarkThrowTarget(*this, side)) return false;
    if (indexMode || debugMode) return false;
    if (const Handler handler = side == Side::Left ? tool.left : tool.right) (this->*handler)();
    if (patternSpawnerSettings) patternSpawnerSettings->SetPatternSpawnerData();
    return true;
  };
  if (LE_Controller::multipleSelectActive) return;
  if (input.PointerHeld() && !apply(Side::Left)) return;
  if (input.KeyHeld(kRightMouseButton)) apply(Side::Right);
}

void LE_TileData::MultiClickLeft() {
  if (MarkThrowTarget(*this, Side::Left) || indexMode || debugMode) return;
  const ToolRow& tool = kTools.at(static_cast<int>(LE_Controller::selectedTool));
  if (tool.inBox && tool.left) (this->*tool.left)();
}

void LE_TileData::MultiClickRight() {
  if (MarkThrowTarget(*this, Side::Right) || indexMode || debugMode) return;
  const ToolRow& tool = kTools.at(static_cast<int>(LE_Controller::selectedTool));
  if (tool.right) (this->*tool.right)();
}

void LE_TileData::ToggleMouseActionControl(bool isCheckingMouseAction) {
  _isCheckingMouseAction = isCheckingMouseAction;
}

// Tiles. A tile tool takes a block off whole, whichever of its cells it is used on.

void LE_TileData::TileLeftClick() { ClearWholeCell(*this, TileType::Normal); }

void LE_TileData::TileRightClick() { ClearWholeCell(*this, TileType::Empty); }

void LE_TileData::TileDeleteLeftClick() {
  RemoveBlockOf(*this);
  SetTileColor(kWhite);
  ClearAllVisuals();
  dropType = DropType::None;
  SetSpawnerFlagsFalse(true);
  ResetObstacles(*this, false);
  DeleteGrass();
  DeleteIvy();
  DeletePortal();
  tileType = TileType::Normal;
}

void LE_TileData::TileDeleteRightClick() {
  RemoveBlockOf(*this);
  SetTileColor(kClear);
  ClearAllVisuals();
  tileType = TileType::Empty;
  dropType = DropType::None;
  SetSpawnerFlagsFalse(true);
  ResetObstacles(*this, false);
  DeleteGrass();
  DeleteIvy();
  DeletePortal();
}

// Drops and power-ups.

void LE_TileData::DropRedLeftClick() { PlaceDrop(*this, &TileChildPrefabs::red, DropType::Red); }
void LE_TileData::DropYellowLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::yellow, DropType::Yellow);
}
void LE_TileData::DropPurpleLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::purple, DropType::Purple);
}
void LE_TileData::DropBlueLeftClick() { PlaceDrop(*this, &TileChildPrefabs::blue, DropType::Blue); }
void LE_TileData::DropTurquoiseLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::turquoise, DropType::Turquoise);
}
void LE_TileData::DropGreenLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::green, DropType::Green);
}
void LE_TileData::DropRandomLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::random, DropType::Random);
}
void LE_TileData::DropRandomSameLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::randomSame, DropType::RandomSame);
}
void LE_TileData::DropSingleFireworkLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::singleFirework, DropType::SingleFirework);
}
void LE_TileData::DropDoubleFireworkHorizontalLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::doubleHorizontalFirework, DropType::DoubleFireworkHorizontal);
}
void LE_TileData::DropDoubleFireworkVerticalLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::doubleVerticalFirework, DropType::DoubleFireworkVertical);
}
void LE_TileData::DropTripleFireworkLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::tripleFirework, DropType::TripleFirework);
}
void LE_TileData::DropDiscoBallLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::discoBall, DropType::DiscoBall);
}
void LE_TileData::OwlEggLeftClick() {
  PlaceDrop(*this, &TileChildPrefabs::owlEgg, DropType::OwlEgg);
}

void LE_TileData::DropRedRightClick() { RemoveDrop(*this); }
void LE_TileData::DropYellowRightClick() { RemoveDrop(*this); }
void LE_TileData::DropPurpleRightClick() { RemoveDrop(*this); }
void LE_TileData::DropBlueRightClick() { RemoveDrop(*this); }
void LE_TileData::DropTurquoiseRightClick() { RemoveDrop(*this); }
void LE_TileData::DropGreenRightClick() { RemoveDrop(*this); }
void LE_TileData::DropRandomRightClick() { RemoveDrop(*this); }
void LE_TileData::DropRandomSameRightClick() { RemoveDrop(*this); }
void LE_TileData::DropSingleFireworkRightClick() { RemoveDrop(*this); }
void LE_TileData::DropDoubleFireworkHorizontalRightClick() { RemoveDrop(*this); }
void LE_TileData::DropDoubleFireworkVerticalRightClick() { RemoveDrop(*this); }
void LE_TileData::DropTripleFireworkRightClick() { RemoveDrop(*this); }
void LE_TileData::DropDiscoBallRightClick() { RemoveDrop(*this); }
void LE_TileData::OwlEggRightClick() { RemoveDrop(*this); }

// Levelled drops: the tool gives the kind, its variant the level.

void LE_TileData::FlowerLeftClick() {
  const int variant = LE_Controller::flowerType;
  // A hole takes no flower and keeps what it holds, the flower's kind too.
  const auto setRandom = [this](bool random) {
    if (tileType == TileType::Normal) isDiscoFlowerRandom = random;
  };
  switch (LE_Controller::selectedTool) {
    case ToolType::flower:
      setRandom(false);
      PlaceLevelledDrop(*this, DropType::DiscoFlower, child->flower, variant, 0, FlowerLevel);
      break;
    case ToolType::emptyFlower:
      setRandom(false);
      PlaceLevelledDrop(*this, DropType::DiscoFlowerEmpty, child->emptyFlower, variant, 4,
                        FlowerLevel);
      break;
    case ToolType::randomFlower:
      setRandom(true);
      PlaceLevelledDrop(*this, DropType::DiscoFlowerEmpty, child->randomFlower, variant, 8,
                        FlowerLevel);
      break;
    default:
      break;
  }
}

void LE_TileData::DropFireflyLeftClick() {
  const int variant = LE_Controller::fireflyType;
  if (LE_Controller::selectedTool == ToolType::fireflyFour) {
    PlaceLevelledDrop(*this, DropType::Firefly4, child->fireflyFour, variant, 3, RisingLevel);
  } else {
    PlaceLevelledDrop(*this, DropType::Firefly, child->fireflySingle, variant, 0, RisingLevel);
  }
}

void LE_TileData::DropCheeseLeftClick() {
  PlaceLevelledDrop(*this, DropType::Cheese, child->cheese, LE_Controller::cheeseType, 0,
                    RisingLevel);
}

void LE_TileData::FlowerRightClick() { RemoveDrop(*this); }
void LE_TileData::DropFireflyRightClick() { RemoveDrop(*this); }
void LE_TileData::DropCheeseRightClick() { RemoveDrop(*this); }

// Spawners and generators. A spawner is a layer: it leaves the cell's drop and obstacles.

void LE_TileData::SpawnerLeftClick() {
  ClearSpawnerVisuals();
  if (tileType != TileType::Normal) return;
  AddSpawnerVisual(child->normalSpawner);
  isPatternSpawner = false;
  isSpawner = true;
  isSpecialSpawner = false;
}

void LE_TileData::SpawnerSpecialLeftClick() {
  ClearSpawnerVisuals();
  if (tileType != TileType::Normal) return;
  AddSpawnerVisual(child->specialSpawner);
  Show(specialSpawnerSettings, true);
  if (specialSpawnerSettings) specialSpawnerSettings->InitializeSpawnerData(*this);
  isPatternSpawner = false;
  isSpawner = false;
  isSpecialSpawner = true;
}

void LE_TileData::SpawnerPatternLeftClick() {
  ClearSpawnerVisuals();
  if (tileType != TileType::Normal) return;
  AddSpawnerVisual(child->patternSpawner);
  if (patternSpawnerSettings) patternSpawnerSettings->InitializePatternSpawnerData(*this);
  Show(patternSpawnerSettings, true);
  isPatternSpawner = true;
  isSpawner = false;
  isSpecialSpawner = false;
}

void LE_TileData::SpawnerRightClick() {
  ClearSpawnerVisuals();
  SetSpawnerFlagsFalse(false);
}

void LE_TileData::SpawnerSpecialRightClick() {
  // Held, it would close the panel and remove the spawner in two frames of one click.
  if (!TheInput().KeyPressed(kRightMouseButton)) return;
  if (IsShown(specialSpawnerSettings)) {
    Show(specialSpawnerSettings, false);
    return;
  }
  ClearSpawnerVisuals();
  SetSpawnerFlagsFalse(false);
}

void LE_TileData::SpawnerPatternRightClick() {
  ClearSpawnerVisuals();
  SetSpawnerFlagsFalse(false);
  Show(patternSpawnerSettings, false);
}

void LE_TileData::GeneratorLeftClick() {
  if (tileType != TileType::Normal) return;
  if (!isSpawner && !isSpecialSpawner && !isPatternSpawner) return;
  ShowSlot(Slot::generator, true);
  Show(generatorSettings, true);
  if (generatorSettings) generatorSettings->InitializeGeneratorData(*this);
  isGenerator = true;
}

void LE_TileData::GeneratorRightClick() {
  ShowSlot(Slot::generator, false);
  isGenerator = false;
}

// The rats' throw targets, only on tiles and only in their view.

void LE_TileData::CheeseMouseCheeseLocLeftClick() {
  MarkThrowTargetOn(*this, &LE_TileData::cheeseMode, Slot::cheeseTarget,
                    &LE_TileData::isContaininMouseThrowCheese, true);
}
void LE_TileData::CheeseMouseCheeseLocRightClick() {
  MarkThrowTargetOn(*this, &LE_TileData::cheeseMode, Slot::cheeseTarget,
                    &LE_TileData::isContaininMouseThrowCheese, false);
}
void LE_TileData::LeafMouseCanThrowLeftClick() {
  MarkThrowTargetOn(*this, &LE_TileData::leafMode, Slot::leafTarget, &LE_TileData::isLeafLoc, true);
}
void LE_TileData::LeafMouseCanThrowRightClick() {
  MarkThrowTargetOn(*this, &LE_TileData::leafMode, Slot::leafTarget, &LE_TileData::isLeafLoc,
                    false);
}
void LE_TileData::ResinMouseCanThrowLeftClick() {
  MarkThrowTargetOn(*this, &LE_TileData::resinMode, Slot::resinTarget, &LE_TileData::isResinLoc,
                    true);
}
void LE_TileData::ResinMouseCanThrowRightClick() {
  MarkThrowTargetOn(*this, &LE_TileData::resinMode, Slot::resinTarget, &LE_TileData::isResinLoc,
                    false);
}
void LE_TileData::IvyMouseCanThrowLeftClick() {
  MarkThrowTargetOn(*this, &LE_TileData::ivyMode, Slot::ivyTarget, &LE_TileData::isIvyLoc, true);
}
void LE_TileData::IvyMouseCanThrowRightClick() {
  MarkThrowTargetOn(*this, &LE_TileData::ivyMode, Slot::ivyTarget, &LE_TileData::isIvyLoc, false);
}
void LE_TileData::StoneMouseCanThrowLeftClick() {
  MarkThrowTargetOn(*this, &LE_TileData::stoneMode, Slot::stoneTarget, &LE_TileData::isStoneLoc,
                    true);
}
void LE_TileData::StoneMouseCanThrowRightClick() {
  MarkThrowTargetOn(*this, &LE_TileData::stoneMode, Slot::stoneTarget, &LE_TileData::isStoneLoc,
                    false);
}

}  // namespace mv::editor
