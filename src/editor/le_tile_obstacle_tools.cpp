// The obstacle and layer tools of a cell: the layers shown by a fixed marker, the butterfly in the
// ice, the single-cell obstacles and the blocks (orangutan, coconut tree, orange basket).
//
// A tool that changes a cell of a block first takes the whole block off, as the element's own
// right click does, so that no cell is left with the block's type and no head; only the block's
// own tool on its own head is let through, to rebuild the orangutan or reopen the basket's panel.
// A right click takes off its own element, its flag and its picture, and leaves the rest of the
// cell as it was.
#include <algorithm>
#include <array>

#include "editor/le_bird_cage_settings.h"
#include "editor/le_cannon.h"
#include "editor/le_controller.h"
#include "editor/le_grass_settings.h"
#include "editor/le_ice_settings.h"
#include "editor/le_ivy_settings.h"
#include "editor/le_orange_basket.h"
#include "editor/le_orangutan_data.h"
#include "editor/le_portal.h"
#include "editor/le_seal_pack.h"
#include "editor/le_tile_data.h"
#include "editor/le_tile_tool_steps.h"
#include "engine/text/text.h"

namespace mv::editor {
namespace {

/// Rows of a block below its head.
constexpr int kSquareRowsBelow = 1;
constexpr int kOrangutanRowsBelow = 2;

template <class Panel>
void Show(const Ref<Panel>& panel) {
  if (panel) panel->GetNode().SetActive(true);
}

/// A hole that a block takes in becomes a tile, and looks like one.
void MakeTile(LE_TileData& cell) {
  if (cell.tileType != TileType::Normal) cell.SetTileColor(kWhite);
  cell.tileType = TileType::Normal;
}

/// The first steps of every single-cell obstacle: the drop goes, and the other obstacles but ice.
/// False, changing nothing, on a hole when the obstacle needs a tile.
bool ClearForObstacle(LE_TileData& cell, bool needsTile) {
  if (needsTile && cell.tileType != TileType::Normal) return false;
  RemoveBlockOf(cell);
  cell.ClearDropVisuals();
  MakeTile(cell);
  cell.dropType = DropType::None;
  ResetObstacles(cell, false);
  return true;
}

/// Takes one obstacle off: its visual and its flag. The obstacle type falls back to what stays.
void RemoveObstacle(LE_TileData& cell, bool LE_TileData::*flag, ObstacleType type,
                    std::initializer_list<std::span<const TileChild>> families) {
  if (!(cell.*flag)) return;
  for (const std::span<const TileChild> family : families) ClearVisualsOf(cell, family);
  cell.*flag = false;
  if (cell.obstacleType == type) cell.obstacleType = RemainingObstacle(cell);
}

/// The template of a bird cage for the tool and its variant, with its level; none out of range.
struct CageChoice {
  const std::array<TileChild, 4>* family;
  int first;
  int contains;
  int random;
};

CageChoice CageFor(ToolType tool, const TileChildPrefabs& prefabs) {
  switch (tool) {
    case ToolType::bird:
      return {&prefabs.bird, 4, 1, 0};
    case ToolType::randomBird:
      return {&prefabs.randomBird, 8, 1, 1};
    default:
      return {&prefabs.emptyBird, 0, 0, 0};
  }
}

/// The covers and the orange count on a basket's visual, as the cell holds them.
void ShowBasketCounts(Node& basket, const LE_TileData& head) {
  if (basket.ChildCount() < 3) return;
  switch (head.orangeBasketCoverCount) {
    case 3:
      basket.Child(0).SetActive(true);
      basket.Child(1).SetActive(true);
      break;
    case 2:
      basket.Child(0).SetActive(false);
      basket.Child(1).SetActive(true);
      break;
    case 1:
      basket.Child(0).SetActive(false);
      basket.Child(1).SetActive(false);
      break;
    default:
      break;
  }
  if (Text* count = basket.Child(2).GetInChildren<Text>()) {
    count->SetText(std::to_string(head.orangeBasketOrangeCount));
  }
}

bool AllOf(const std::vector<LE_TileData*>& cells, auto test) {
  return std::ranges::all_of(cells, [&](const LE_TileData* cell) { return test(*cell); });
}

}  // namespace

// Steps shared with the placement tools.

void ResetObstacles(LE_TileData& cell, bool deleteIce) {
  cell.SetObstacleFlagsFalse(deleteIce);
  cell.ShowSlot(Slot::resin, cell.isResin);
}

LE_TileData* BlockHeadOf(const LE_TileData& cell) {
  int rowsBelow = kSquareRowsBelow;
  bool LE_TileData::*head = nullptr;
  switch (cell.obstacleType) {
    case ObstacleType::Orangutan:
      rowsBelow = kOrangutanRowsBelow;
      head = &LE_TileData::isOrangutanHead;
      break;
    case ObstacleType::CoconutTree:
      head = &LE_TileData::isCoconutHead;
      break;
    case ObstacleType::OrangeBasket:
      head = &LE_TileData::isOrangeBasket;
      break;
    default:
      return nullptr;
  }
  // The head is the block's top left cell: in this row or up to `rowsBelow` rows above, in this
  // column or the one to the left.
  for (int up = 0; up <= rowsBelow; ++up) {
    for (int left = 0; left <= 1 && left <= cell.Column(); ++left) {
      LE_TileData* candidate = cell.TileAt(cell.tileIndex + up * LE_Controller::colums - left);
      if (candidate && candidate->*head && candidate->BlockFits(rowsBelow)) return candidate;
    }
  }
  return nullptr;
}

void RemoveBlockOf(LE_TileData& cell) {
  LE_TileData* head = BlockHeadOf(cell);
  if (!head) return;
  if (head->isOrangutanHead) {
    head->ObsOrangRightClick();
  } else if (head->isCoconutHead) {
    head->ObsCoconutRightClick();
  } else {
    head->ObsOrangeBasketRightClick();
  }
}

void ClearVisualsOf(const LE_TileData& cell, std::span<const TileChild> family) {
  // A visual is named after its template's picture.
  const Node& node = cell.GetNode();
  for (int i = kFixedChildCount; i < node.ChildCount(); ++i) {
    Node& visual = node.Child(i);
    const bool isCopy = std::ranges::any_of(
        family, [&](const TileChild& prefab) { return visual.name == prefab.picture; });
    if (isCopy) visual.Destroy();
  }
}

std::string_view ObstacleName(ObstacleType type) {
  switch (type) {
    case ObstacleType::None:
      return "None";
    case ObstacleType::Leaf:
      return "Leaf";
    case ObstacleType::Ivy:
      return "Ivy";
    case ObstacleType::Stone:
      return "Stone";
    case ObstacleType::BranchSingleAtLeft:
      return "BranchSingleAtLeft";
    case ObstacleType::BranchSingleAtRight:
      return "BranchSingleAtRight";
    case ObstacleType::BranchSingleAtBottom:
      return "BranchSingleAtBottom";
    case ObstacleType::BranchSingleAtTop:
      return "BranchSingleAtTop";
    case ObstacleType::BirdCage:
      return "BirdCage";
    case ObstacleType::Orangutan:
      return "Orangutan";
    case ObstacleType::CoconutTree:
      return "CoconutTree";
    case ObstacleType::Ice:
      return "Ice";
    case ObstacleType::Grass:
      return "Grass";
    case ObstacleType::Cannon:
      return "Cannon";
    case ObstacleType::OrangeBasket:
      return "OrangeBasket";
    case ObstacleType::SealedPack:
      return "SealedPack";
    case ObstacleType::ChineseFirework:
      return "ChineseFirework";
    case ObstacleType::Mole:
      return "Mole";
  }
  return {};
}

ObstacleType RemainingObstacle(const LE_TileData& cell) {
  if (cell.isIvy) return ObstacleType::Ivy;
  if (cell.isLeaf) return ObstacleType::Leaf;
  if (cell.isBirdCage) return ObstacleType::BirdCage;
  if (cell.isCannon) return ObstacleType::Cannon;
  if (cell.isChineseFirework) return ObstacleType::ChineseFirework;
  if (cell.isMole) return ObstacleType::Mole;
  if (cell.isStone) return ObstacleType::Stone;
  if (cell.isIce) return ObstacleType::Ice;
  return ObstacleType::None;
}

// Layers.

void LE_TileData::NotSpreadableLeftClick() {
  if (tileType != TileType::Normal) return;
  isNotSpredable = true;
  ShowSlot(Slot::notSpreadable, true);
}

void LE_TileData::NotSpreadableRightClick() {
  isNotSpredable = false;
  ShowSlot(Slot::notSpreadable, false);
}

void LE_TileData::OwlNestLeftClick() {
  if (tileType != TileType::Normal) return;
  isOwlNest = true;
  ShowSlot(Slot::owlNest, true);
}

void LE_TileData::OwlNestRightClick() {
  isOwlNest = false;
  ShowSlot(Slot::owlNest, false);
}

void LE_TileData::GrassLeftClick() {
  if (tileType != TileType::Normal) return;
  ShowSlot(Slot::grass, true);
  Show(grassSettings);
  if (grassSettings) grassSettings->InitializeGrassData(*this);
  isGrass = true;
}

void LE_TileData::GrassRightClick() {
  ShowSlot(Slot::grass, false);
  DeleteGrass();
  isGrass = false;
}

void LE_TileData::SealedPackLeftClick() {
  if (tileType != TileType::Normal) return;
  ShowSlot(Slot::sealedPack, true);
  Show(sealPackSettings);
  if (sealPackSettings) sealPackSettings->InitializeSealPackData(*this);
  isSealPackHead = true;
}

void LE_TileData::SealedPackRightClick() {
  ShowSlot(Slot::sealedPack, false);
  isSealPackHead = false;
}

void LE_TileData::IceLeftClick() {
  if (tileType != TileType::Normal) return;
  RemoveBlockOf(*this);
  ShowSlot(Slot::ice, true);
  Show(iceSettings);
  if (iceSettings) iceSettings->InitializeIceData(*this);
  obstacleType = ObstacleType::Ice;
  isIce = true;
}

void LE_TileData::IceRightClick() {
  if (!isIce) return;
  ShowSlot(Slot::ice, false);
  isIce = false;
  // A butterfly lives only in ice, and goes with it.
  if (butterFlyContains != 0) ClearVisualsOf(*this, child->butterfly);
  butterFlyContains = 0;
  butterFlyRandom = 0;
  if (obstacleType == ObstacleType::Ice) obstacleType = RemainingObstacle(*this);
}

void LE_TileData::IvyLeftClick() {
  const int drop = static_cast<int>(dropType);
  const bool coversDrop = drop >= 1 && drop <= 19;
  const bool bare = dropType == DropType::None && obstacleType == ObstacleType::None;
  if (tileType != TileType::Normal) return;
  if (!coversDrop && !bare && obstacleType != ObstacleType::Stone) return;
  // Ivy grows over a drop, which keeps its kind and level, or over a stone, which stays.
  const int keptLevel = dropLevel;
  const bool keptStone = isStone;
  RemoveBlockOf(*this);
  ResetObstacles(*this, false);
  dropLevel = keptLevel;
  isStone = keptStone;
  isIvy = true;
  ShowSlot(Slot::ivy, true);
  obstacleType = ObstacleType::Ivy;
  Show(ivySettings);
  if (ivySettings) ivySettings->InitializeIvyData(*this);
}

void LE_TileData::IvyRightClick() {
  const bool wasIvy = isIvy;
  ShowSlot(Slot::ivy, false);
  DeleteIvy();
  isIvy = false;
  // A stone that the ivy covered is the cell's obstacle again.
  if (wasIvy) obstacleType = RemainingObstacle(*this);
}

void LE_TileData::ResinLeftClick() {
  if (tileType != TileType::Normal) return;
  const int drop = static_cast<int>(dropType);
  const bool onColour = drop >= 1 && drop <= 8 && obstacleType != ObstacleType::Ice;
  const bool isBlock = obstacleType == ObstacleType::Orangutan ||
                       obstacleType == ObstacleType::CoconutTree ||
                       obstacleType == ObstacleType::OrangeBasket;
  const bool onBare =
      dropType == DropType::None && !isBlock && !isIce && !isBirdCage && !isCannon && !isLeaf;
  if (!onColour && !onBare) return;
  ResetObstacles(*this, false);
  isResin = true;
  ShowSlot(Slot::resin, true);
}

void LE_TileData::ResinRightClick() {
  isResin = false;
  ShowSlot(Slot::resin, false);
}

void LE_TileData::PortalLeftClick() {
  if (tileType == TileType::Empty) return;
  isPortal = true;
  if (portalSettings) portalSettings->InitializePortalData(*this);
}

// The butterfly, inside ice.

void LE_TileData::ButterFlyLeftClick() {
  if (tileType != TileType::Normal || !isIce) return;
  RemoveBlockOf(*this);
  ResetObstacles(*this, false);
  obstacleType = ObstacleType::Ice;
  ClearDropVisuals();
  dropType = DropType::None;
  butterFlyContains = 1;
  const bool random = LE_Controller::bfIsRandom;
  AddVisual(child->butterfly[random ? 1 : 0]);
  butterFlyRandom = random ? 1 : 0;
}

void LE_TileData::ButterFlyRightClick() {
  if (butterFlyContains == 0) return;
  ClearVisualsOf(*this, child->butterfly);
  butterFlyContains = 0;
  butterFlyRandom = 0;
}

// Single-cell obstacles.

void LE_TileData::LeafLeftClick() {
  if (!ClearForObstacle(*this, /*needsTile=*/false)) return;
  isLeaf = true;
  obstacleType = ObstacleType::Leaf;
  AddVisual(child->leaf);
}

void LE_TileData::LeafRightClick() {
  RemoveObstacle(*this, &LE_TileData::isLeaf, ObstacleType::Leaf,
                 {std::span<const TileChild>(&child->leaf, 1)});
}

void LE_TileData::ObsBirdLeftClick() {
  if (!ClearForObstacle(*this, /*needsTile=*/false)) return;
  isBirdCage = true;
  obstacleType = ObstacleType::BirdCage;
  const CageChoice cage = CageFor(LE_Controller::selectedTool, *child);
  const int element = LE_Controller::birdType - cage.first;
  Node* visual = nullptr;
  if (element >= 0 && element < static_cast<int>(cage.family->size())) {
    visual = &AddVisual((*cage.family)[element]);
    birdLevel = element + 1;
  }
  birdContains = cage.contains;
  birdRandom = cage.random;
  birdDropType = birdCageSettings ? birdCageSettings->_birdCageDropType : DropType::None;
  if (Text* label = visual ? visual->GetInChildren<Text>() : nullptr) {
    SetBirdCageColor(birdDropType, *label);
  }
}

void LE_TileData::ObsBirdRightClick() {
  RemoveObstacle(*this, &LE_TileData::isBirdCage, ObstacleType::BirdCage,
                 {child->emptyBird, child->bird, child->randomBird});
}

void LE_TileData::ObsCannonLeftClick() {
  // A click on a cannon opens its settings.
  if (cannonSettings) cannonSettings->InitializeCannonData(*this);
  Show(cannonSettings);
  if (isCannon) return;
  ClearForObstacle(*this, /*needsTile=*/false);
  isCannon = true;
  obstacleType = ObstacleType::Cannon;
  const int colour = LE_Controller::cannonType;
  if (colour >= 1 && colour <= static_cast<int>(child->cannons.size())) {
    cannonType = colour;
    AddVisual(child->cannons[colour - 1]);
  }
}

void LE_TileData::ObsCannonRightClick() {
  RemoveObstacle(*this, &LE_TileData::isCannon, ObstacleType::Cannon, {child->cannons});
}

void LE_TileData::ObsChineseFireworkLeftClick() {
  if (!ClearForObstacle(*this, /*needsTile=*/true)) return;
  isChineseFirework = true;
  obstacleType = ObstacleType::ChineseFirework;
  isChineseFireworkHorizontal = LE_Controller::isChineseFireworkHorizontal;
  AddVisual(child->chineseFireworks[isChineseFireworkHorizontal ? 0 : 1]);
}

void LE_TileData::ObsChineseFireworkRightClick() {
  const bool wasFirework = isChineseFirework;
  RemoveObstacle(*this, &LE_TileData::isChineseFirework, ObstacleType::ChineseFirework,
                 {child->chineseFireworks});
  if (wasFirework) isChineseFireworkHorizontal = false;
}

void LE_TileData::ObsMoleLeftClick() {
  if (!ClearForObstacle(*this, /*needsTile=*/true)) return;
  isMole = true;
  obstacleType = ObstacleType::Mole;
  moleLevel = LE_Controller::moleLevel;
  AddVisual(child->moles[moleLevel == 1 ? 0 : 1]);
}

void LE_TileData::ObsMoleRightClick() {
  RemoveObstacle(*this, &LE_TileData::isMole, ObstacleType::Mole, {child->moles});
}

void LE_TileData::ObsStoneLeftClick() {
  if (!ClearForObstacle(*this, /*needsTile=*/true)) return;
  isStone = true;
  obstacleType = ObstacleType::Stone;
  stoneLevel = LE_Controller::stoneLevel;
  AddVisual(child->stones[stoneLevel == 1 ? 0 : 1]);
}

void LE_TileData::ObsStoneRightClick() {
  RemoveObstacle(*this, &LE_TileData::isStone, ObstacleType::Stone, {child->stones});
}

// Blocks. Their settings stay on the head, where the panels edit them; placing leaves them.

void LE_TileData::ObsOrangeBasketLeftClick() {
  if (orangeBasketSEttings) orangeBasketSEttings->InitializeOrangeBasketData(*this);
  Show(orangeBasketSEttings);
  if (isOrangeBasket) return;
  if (!BlockFits(kSquareRowsBelow)) return;
  const std::vector<LE_TileData*> cells = BlockCells(kSquareRowsBelow);
  if (!AllOf(cells, [](const LE_TileData& c) { return c.tileType == TileType::Normal; })) return;
  if (!AllOf(cells, [](const LE_TileData& c) { return c.obstacleType == ObstacleType::None; })) {
    return;
  }
  // The basket stands over its cells' spawners and generators, and keeps them.
  for (LE_TileData* cell : cells) {
    cell->ClearNonSpawnerVisuals();
    cell->dropType = DropType::None;
    ResetObstacles(*cell, false);
    cell->obstacleType = ObstacleType::OrangeBasket;
  }
  ShowBasketCounts(AddBlockVisual(child->orangeBasket), *this);
  ResetObstacles(*this, false);
  isOrangeBasket = true;
  obstacleType = ObstacleType::OrangeBasket;
}

void LE_TileData::ObsOrangeBasketRightClick() {
  SetTileColor(kWhite);
  if (!isOrangeBasket) return;
  const std::vector<LE_TileData*> cells =
      BlockFits(kSquareRowsBelow) ? BlockCells(kSquareRowsBelow) : std::vector{this};
  for (LE_TileData* cell : cells) {
    cell->ClearNonSpawnerVisuals();
    cell->tileType = TileType::Normal;
    cell->dropType = DropType::None;
    cell->obstacleType = ObstacleType::None;
    ResetObstacles(*cell, false);
  }
  isOrangeBasket = false;
}

void LE_TileData::ObsCoconutLeftClick() {
  if (!BlockFits(kSquareRowsBelow)) return;
  const std::vector<LE_TileData*> cells = BlockCells(kSquareRowsBelow);
  if (!std::ranges::any_of(cells,
                           [](const LE_TileData* c) { return c->tileType == TileType::Normal; })) {
    return;
  }
  if (!AllOf(cells, [](const LE_TileData& c) { return c.obstacleType == ObstacleType::None; })) {
    return;
  }
  for (LE_TileData* cell : cells) {
    cell->ClearAllVisuals();
    MakeTile(*cell);
    cell->dropType = DropType::None;
    ResetObstacles(*cell, false);
    cell->obstacleType = ObstacleType::CoconutTree;
    cell->SetSpawnerFlagsFalse(true);
  }
  AddBlockVisual(child->coconut);
  ResetObstacles(*this, false);
  isCoconutHead = true;
  obstacleType = ObstacleType::CoconutTree;
}

void LE_TileData::ObsCoconutRightClick() {
  SetTileColor(kWhite);
  if (!isCoconutHead) return;
  const std::vector<LE_TileData*> cells =
      BlockFits(kSquareRowsBelow) ? BlockCells(kSquareRowsBelow) : std::vector{this};
  for (LE_TileData* cell : cells) {
    cell->ClearAllVisuals();
    cell->tileType = TileType::Normal;
    cell->dropType = DropType::None;
    cell->obstacleType = ObstacleType::None;
    ResetObstacles(*cell, false);
    cell->SetSpawnerFlagsFalse(true);
  }
  isCoconutHead = false;
}

void LE_TileData::ObsOrangLeftClick() {
  if (!BlockFits(kOrangutanRowsBelow)) return;
  const std::vector<LE_TileData*> cells = BlockCells(kOrangutanRowsBelow);
  // On its own head the orangutan is rebuilt in place, with its settings. On a cell of another
  // orangutan's body, that one goes first, so long as the new one can stand.
  LE_TileData* other =
      !isOrangutanHead && obstacleType == ObstacleType::Orangutan ? BlockHeadOf(*this) : nullptr;
  const std::vector<LE_TileData*> otherCells =
      other ? other->BlockCells(kOrangutanRowsBelow) : std::vector<LE_TileData*>{};
  const auto typeOf = [&](const LE_TileData& c) {
    return std::ranges::count(otherCells, &c) > 0 ? ObstacleType::None : c.obstacleType;
  };
  if (!std::ranges::any_of(cells,
                           [](const LE_TileData* c) { return c->tileType == TileType::Normal; })) {
    return;
  }
  const ObstacleType headType = typeOf(*this);
  if (headType != ObstacleType::None && headType != ObstacleType::Orangutan) return;
  if (headType == ObstacleType::None &&
      !AllOf(cells, [&](const LE_TileData& c) { return typeOf(c) == ObstacleType::None; })) {
    return;
  }
  if (other) other->ObsOrangRightClick();

  ClearAllVisuals();
  for (LE_TileData* cell : cells) {
    MakeTile(*cell);
    cell->dropType = DropType::None;
    ResetObstacles(*cell, false);
    cell->obstacleType = ObstacleType::Orangutan;
    cell->SetSpawnerFlagsFalse(true);
    if (cell != this) cell->ClearAllVisuals();
  }
  AddBlockVisual(child->orangutan);
  ShowOrangutanColour(*this);
  if (orangutanSettings) orangutanSettings->InitializeOrangutanData(*this);
  Show(orangutanSettings);
  ResetObstacles(*this, false);
  isOrangutanHead = true;
  obstacleType = ObstacleType::Orangutan;
}

void LE_TileData::ObsOrangRightClick() {
  if (!isOrangutanHead) return;
  SetTileColor(kWhite);
  const std::vector<LE_TileData*> cells =
      BlockFits(kOrangutanRowsBelow) ? BlockCells(kOrangutanRowsBelow) : std::vector{this};
  for (LE_TileData* cell : cells) {
    cell->ClearAllVisuals();
    cell->tileType = TileType::Normal;
    cell->dropType = DropType::None;
    cell->obstacleType = ObstacleType::None;
    ResetObstacles(*cell, false);
    cell->SetSpawnerFlagsFalse(true);
  }
  orangDropTypeIndex = 0;
  isOrangutanHead = false;
}

}  // namespace mv::editor
