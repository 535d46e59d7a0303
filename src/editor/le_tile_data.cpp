/*
 * Builds a board cell's node and keeps its record consistent while tools change it. Create makes
 * the 23 fixed children in slot order, so that a slot's number can serve as its child index for
 * ShowSlot and SlotNode. Element visuals are appended after them, which is why the clearing
 * methods start counting at kFixedChildCount. The flag resets and the Delete methods change the
 * data, and some hide the matching marker too. Position and block lookups derive from tileIndex
 * and the controller's column count, and reach neighbours through le_ControllerRef, which Create
 * leaves for others to set.
 */
#include "editor/le_tile_data.h"

#include <fmt/format.h>

#include "editor/editor_pictures.h"
#include "editor/le_controller.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {
namespace {

constexpr int kPatternLength = 16;

/// How a fixed child of the cell is made: a picture or a label, where it lies in the cell, and
/// the layer it draws on. Markers that lie over drops draw above the element visuals.
struct SlotLook {
  // Empty for labels and for slots without a picture of their own; AddSlot tests isLabel first,
  // then this.
  std::string_view picture;
  Place place;
  // The default value means no canvas of its own: AddSlot adds one only when this differs from it.
  Sorting sorting{};
  bool isLabel = false;
};

constexpr float kHalf = kCellPixels / 2;
constexpr Vec2 kWhole{kCellPixels, kCellPixels};
constexpr Vec2 kCorner{kCellPixels * 0.42f, kCellPixels * 0.42f};
constexpr Sorting kOverDrops{Layer::Snow, 0};
constexpr Sorting kMarkers{Layer::Animation, 0};

// Offsets are in pixels from the cell's centre, so the generator at (-14, 14) sits towards the
// upper left and the not-spreadable mark at (14, 14) towards the upper right.
SlotLook LookOf(int slot) {
  const auto at = [](Vec2 position, Vec2 size) { return Place{Anchor::Center, position, size}; };
  switch (static_cast<Slot>(slot)) {
    case Slot::debugDrop:
      return {{}, at({0, 10}, {kCellPixels, 20}), kMarkers, true};
    case Slot::debugObstacle:
      return {{}, at({0, -10}, {kCellPixels, 20}), kMarkers, true};
    case Slot::indexRow:
      return {{}, at({0, 10}, {kCellPixels, 20}), kMarkers, true};
    case Slot::indexColumn:
      return {{}, at({0, -10}, {kCellPixels, 20}), kMarkers, true};
    case Slot::cheeseTarget:
      return {kThrowCheese, at({}, kWhole * 0.8f), kMarkers};
    case Slot::generator:
      return {kGenerator[0], at({-14, 14}, kCorner), kMarkers};
    case Slot::sealedPack:
      return {kSealedPacks[0], at({}, kWhole), {Layer::Tiles, 0}};
    case Slot::grass:
      return {kGrass[0], at({}, kWhole), {Layer::Grass, 0}};
    case Slot::leafTarget:
      return {kThrowLeaf, at({}, kWhole * 0.8f), kMarkers};
    case Slot::notSpreadable:
      return {kNotSpreadable, at({14, 14}, kCorner), kMarkers};
    case Slot::owlNest:
      return {kOwlNest, at({}, kWhole), {Layer::Grass, 1}};
    case Slot::resin:
      return {kResin, at({}, kWhole), kOverDrops};
    case Slot::resinTarget:
      return {kThrowResin, at({}, kWhole * 0.8f), kMarkers};
    case Slot::ivy:
      return {kIvy[0], at({}, kWhole), {Layer::Snow, 1}};
    case Slot::ivyTarget:
      return {kThrowIvy, at({}, kWhole * 0.8f), kMarkers};
    case Slot::ice:
      return {kIce[0], at({}, kWhole), {Layer::Snow, 2}};
    case Slot::stoneTarget:
      return {kThrowStone, at({}, kWhole * 0.8f), kMarkers};
  }
  // The cell's own look keeps the other slots; 15 and 16 are the portal markers.
  return {};
}

// Makes a label, a picture or a plain cell-sized rect, hidden until something shows it. A slot
// without a look still gets its rect, because leaving it out would shift the child number of every
// later slot.
Node& AddSlot(Node& cell, int slot) {
  const SlotLook look = LookOf(slot);
  const std::string name = fmt::format("Slot{}", slot);
  Node* node = nullptr;
  if (look.isLabel) {
    node = &AddLabel(cell, name, "", look.place, 15, TextStyle::Outlined(kBlack, 0.12f)).GetNode();
  } else if (!look.picture.empty()) {
    node = &AddImage(cell, name, look.picture, look.place).GetNode();
  } else {
    node = &AddRect(cell, name, {Anchor::Center, {}, kWhole}).GetNode();
  }
  if (look.sorting != Sorting{}) node->Add<Canvas>(look.sorting);
  node->SetActive(false);
  return *node;
}

constexpr int kPortalInSlot = 15;
constexpr int kPortalOutSlot = 16;

/// A portal marker, with its pair number.
Node& AddPortalMarker(Node& cell, int slot, std::string_view picture) {
  Image& marker =
      AddImage(cell, fmt::format("Slot{}", slot), picture, {Anchor::Center, {}, kWhole * 0.9f});
  AddLabel(marker, "Number", "", {Anchor::Center, {0, -12}, {30, 20}}, 16,
           TextStyle::Outlined(kBlack, 0.12f));
  marker.GetNode().Add<Canvas>(kMarkers);
  marker.GetNode().SetActive(false);
  return marker.GetNode();
}

}  // namespace

// The loop must run over every slot in ascending order, before anything else is added to the cell.
// The references taken afterwards look the children up by number, and the text ones rely on LookOf
// having made those four slots labels.
LE_TileData& LE_TileData::Create(Node& board, TileChildPrefabs& templates) {
  Image& image = AddImage(board, "Tile", kTileLight, {Anchor::Center, {}, kWhole});
  Node& cell = image.GetNode();
  for (int slot = 0; slot < kFixedChildCount; ++slot) {
    if (slot == kPortalInSlot) {
      AddPortalMarker(cell, slot, kPortalIn);
    } else if (slot == kPortalOutSlot) {
      AddPortalMarker(cell, slot, kPortalOut);
    } else {
      AddSlot(cell, slot);
    }
  }
  LE_TileData& tile = cell.Add<LE_TileData>();
  tile.image = image;
  tile.child = templates;
  tile.textDrop = cell.Child(static_cast<int>(Slot::debugDrop)).Get<Text>();
  tile.textObs = cell.Child(static_cast<int>(Slot::debugObstacle)).Get<Text>();
  tile.textIndex = cell.Child(static_cast<int>(Slot::indexRow)).Get<Text>();
  tile.textCoord = cell.Child(static_cast<int>(Slot::indexColumn)).Get<Text>();
  tile.PortalInGameObject = cell.Child(kPortalInSlot);
  tile.portalOutGameObject = cell.Child(kPortalOutSlot);
  // The load only lightens the cheese marker of a target, so a new cell starts as no target, as
  // the load leaves the other throw markers.
  tile.SetThrowTargetMarker(Slot::cheeseTarget, false);
  return tile;
}

void LE_TileData::OnStart() {
  // Lists that already hold two or more entries are kept, so a pattern filled in before the start
  // survives; otherwise 16 blank entries are made.
  if (pattern16Drops.size() < 2) CreatePattern16Drops();
  if (pattern16DropsLevels.size() < 2) CreatePattern16DropsLevels();
  if (textIndex) textIndex->SetText(fmt::format("{}", Row()));
  if (textCoord) textCoord->SetText(fmt::format("{}", Column()));
}

void LE_TileData::SetSpawnerFlagsFalse(bool deleteGenerator) {
  isPatternSpawner = false;
  isSpawner = false;
  isSpecialSpawner = false;
  // The generator mark is separate from the three spawner kinds, so a caller that swaps one kind
  // for another can pass false to keep it.
  if (deleteGenerator) {
    isGenerator = false;
    ShowSlot(Slot::generator, false);
  }
}

void LE_TileData::SetObstacleFlagsFalse(bool deleteIce) {
  isBirdCage = false;
  isOrangutanHead = false;
  isLeaf = false;
  // Goes through the method rather than clearing the flag, so the ivy marker is hidden as well.
  DeleteIvy();
  isResin = false;
  isCoconutHead = false;
  isCannon = false;
  isOrangeBasket = false;
  obstacleType = ObstacleType::None;
  dropLevel = -1;
  if (deleteIce) {
    isIce = false;
    ShowSlot(Slot::ice, false);
  }
  // Runs after the type was reset to None, since ice that was kept is again the cell's main
  // obstacle. For example, with deleteIce false an iced cell ends as Ice with its iceLevel
  // unchanged but its butterfly settings at 0. With deleteIce true, isIce is already false here
  // and the type stays None.
  if (isIce) {
    obstacleType = ObstacleType::Ice;
    butterFlyContains = 0;
    butterFlyRandom = 0;
  }
  isChineseFirework = false;
  isChineseFireworkHorizontal = false;
  isMole = false;
  isStone = false;
}

void LE_TileData::DeleteIvy() {
  // The early return protects the obstacle type: without it, calling this on a cell with another
  // obstacle would reset that type to None.
  if (!isIvy) return;
  isIvy = false;
  ShowSlot(Slot::ivy, false);
  obstacleType = ObstacleType::None;
}

void LE_TileData::DeleteGrass() {
  if (!isGrass) return;
  isGrass = false;
  ShowSlot(Slot::grass, false);
}

void LE_TileData::DeleteSealedPack() {
  if (!isSealPackHead) return;
  isSealPackHead = false;
  ShowSlot(Slot::sealedPack, false);
}

void LE_TileData::DeletePortal() {
  if (!isPortal) return;
  isPortal = false;
  isPortalIn = false;
  portalIndex = -1;
  // Both markers are hidden whichever end this was, so the order in which isPortalIn is cleared
  // does not matter.
  if (PortalInGameObject) PortalInGameObject->SetActive(false);
  if (portalOutGameObject) portalOutGameObject->SetActive(false);
}

// Blocks are recognised by type because their head flags mark one cell only, while each covered
// cell carries the type. The single-cell obstacles have flags of their own.
bool LE_TileData::DoesTileContainsElement() const {
  switch (obstacleType) {
    case ObstacleType::Orangutan:
    case ObstacleType::CoconutTree:
    case ObstacleType::OrangeBasket:
      return true;
    default:
      break;
  }
  return isIce || isBirdCage || isCannon || isLeaf || isIvy || isChineseFirework || isMole ||
         isStone;
}

void LE_TileData::CreatePattern16Drops() { pattern16Drops.assign(kPatternLength, DropType::None); }

void LE_TileData::CreatePattern16DropsLevels() { pattern16DropsLevels.assign(kPatternLength, 0); }

Node& LE_TileData::ChildAt(int number) const { return GetNode().Child(number); }

void LE_TileData::ShowSlot(Slot slot, bool shown) const { SlotNode(slot).SetActive(shown); }

// Visuals without a TileVisual are left alone here. Counting upwards while destroying works
// because removal waits for the end of the tick; with immediate removal the loop would skip the
// child after each one removed.
void LE_TileData::ClearVisuals(VisualTag tag) const {
  for (int i = kFixedChildCount; i < GetNode().ChildCount(); ++i) {
    Node& visual = ChildAt(i);
    const TileVisual* mark = visual.Get<TileVisual>();
    if (mark && mark->tag == tag) visual.Destroy();
  }
}

void LE_TileData::ClearAllVisuals() const {
  for (int i = kFixedChildCount; i < GetNode().ChildCount(); ++i) ChildAt(i).Destroy();
}

void LE_TileData::ClearNonSpawnerVisuals() const {
  for (int i = kFixedChildCount; i < GetNode().ChildCount(); ++i) {
    Node& visual = ChildAt(i);
    const TileVisual* mark = visual.Get<TileVisual>();
    // Unlike ClearVisuals, this also removes a visual that carries no TileVisual.
    if (!mark || mark->tag != VisualTag::Spawner) visual.Destroy();
  }
}

Node& LE_TileData::AddVisual(const TileChild& prefab) {
  return TileChildPrefabs::Instantiate(prefab, GetNode(), {0, 0});
}

Node& LE_TileData::AddSpawnerVisual(const TileChild& prefab) {
  // Half a cell up from the centre places it on the cell's top edge.
  return TileChildPrefabs::Instantiate(prefab, GetNode(), {0, kHalf});
}

Node& LE_TileData::AddBlockVisual(const TileChild& prefab) {
  return TileChildPrefabs::Instantiate(prefab, GetNode());
}

void LE_TileData::SetTileColor(Color color) const {
  if (image) image->tint = color;
  // Only a fully transparent colour counts as a hole; any alpha above 0 hides the socket.
  if (socket) socket->SetActive(color.a <= 0);
}

int LE_TileData::Row() const {
  // At least 1, so that a column count still at 0 cannot cause a division by zero. With 9 columns,
  // tile 14 is row 1, column 5.
  const int columns = std::max(LE_Controller::colums, 1);
  return tileIndex / columns;
}

int LE_TileData::Column() const {
  const int columns = std::max(LE_Controller::colums, 1);
  return tileIndex % columns;
}

bool LE_TileData::BlockFits(int rowsBelow) const {
  // Rows count up from the bottom and a block hangs down from its head, so the head's row number
  // is the number of rows beneath it. With 9 columns and rowsBelow 2, a head needs column 7 or
  // less and row 2 or more.
  return Column() < LE_Controller::colums - 1 && Row() >= rowsBelow;
}

// Also null while no controller is set, so callers must test the result even for an index on the
// board.
LE_TileData* LE_TileData::TileAt(int index) const {
  if (!le_ControllerRef) return nullptr;
  const auto& tiles = le_ControllerRef->tiles;
  if (index < 0 || index >= static_cast<int>(tiles.size())) return nullptr;
  return tiles[index].Get();
}

std::vector<LE_TileData*> LE_TileData::BlockCells(int rowsBelow) const {
  std::vector<LE_TileData*> cells;
  for (int row = 0; row <= rowsBelow; ++row) {
    for (int column = 0; column < 2; ++column) {
      // One row down is one column count less. With 9 columns, head 40 and rowsBelow 1 this visits
      // 40, 41, 31 and 32. The null test drops only indexes outside the list: a head in the last
      // column, such as 44, would pick up 45, the first cell of the row above, so BlockFits has to
      // hold beforehand.
      LE_TileData* cell = TileAt(tileIndex - row * LE_Controller::colums + column);
      if (cell) cells.push_back(cell);
    }
  }
  return cells;
}

// Returns a pointer to member, so one caller can read or set the right flag on any cell. Kinds
// that share a flag share their targets: a cell marked for Ivy1 is marked for Ivy2 too. Test for
// null before applying it to a cell.
bool LE_TileData::*RatThrowTarget(BasicMatch3::RatType ratType) {
  using BasicMatch3::RatType;
  switch (ratType) {
    case RatType::CheeseYellow:
    case RatType::CheeseRed:
      return &LE_TileData::isContaininMouseThrowCheese;
    case RatType::Ivy1:
    case RatType::Ivy2:
      return &LE_TileData::isIvyLoc;
    case RatType::Leaf:
      return &LE_TileData::isLeafLoc;
    case RatType::Resin:
      return &LE_TileData::isResinLoc;
    case RatType::Stone:
      return &LE_TileData::isStoneLoc;
    default:
      return nullptr;
  }
}

}  // namespace mv::editor
