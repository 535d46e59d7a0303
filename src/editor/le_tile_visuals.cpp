// What a cell shows: its visuals rebuilt from its fields after a load, the cage's colour label, and
// the views that switch the board between the normal view, the debug and index views and the five
// views for marking where rats may throw.
#include <fmt/format.h>

#include "editor/le_orangutan_data.h"
#include "editor/le_tile_data.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace mv::editor {
namespace {

// SyncVisualsToData picks between these two for the tile itself. A hole is given alpha 0, so its
// tile is made clear by colour and not by switching a node off.
constexpr Color kTileColor{1, 1, 1, 1};
constexpr Color kHoleColor{0, 0, 0, 0};
// Both marker colours are opaque, so in a marking view a cell that is no target still shows its
// marker, in black instead of white.
constexpr Color kTargetColor{1, 1, 1, 1};
constexpr Color kNotTargetColor{0, 0, 0, 1};

// One row ties a drop type to the letter and the face colour that a cage's label takes for it.
struct CageColor {
  DropType type;
  const char* letter;
  Color color;
};
// Drop types without a row, such as Random or DiscoBall, leave the label as it was. Each type
// should have one row at most, because the search stops at the first match.
constexpr CageColor kCageColors[] = {
    {DropType::None, "N", {1, 1, 1, 1}},
    {DropType::Red, "R", {1, 0, 0, 1}},
    {DropType::Yellow, "Y", {1, 0.9215686f, 0.0156863f, 1}},
    {DropType::Purple, "P", {1, 0, 1, 1}},
    {DropType::Blue, "B", {0, 0, 1, 1}},
    {DropType::Turquoise, "T", {0, 1, 1, 1}},
    {DropType::Green, "G", {0, 1, 0, 1}},
};

/// A cage's label, inside its visual.
Text* ColorLabelOf(Node& visual) {
  // Gives null both when the visual has no such child and when the child carries no Text, so
  // callers must test the result.
  Node* label = visual.Find("ColorText");
  return label ? label->Get<Text>() : nullptr;
}

// A marker that lacks the child or its Text is passed over without an error.
void ShowNumber(Node& marker, int number) {
  if (Node* label = marker.Find("Number")) {
    if (Text* text = label->Get<Text>()) text->SetText(fmt::format("{}", number));
  }
}

}  // namespace

// Works from the fields towards the nodes, with one exception: the first step may correct tileType
// itself. For most flags that are off it does nothing, so it does not clear away visuals that are
// already there.
void LE_TileData::SyncVisualsToData() {
  // A hole that holds what only a tile can hold becomes a tile.
  if (tileType == TileType::Empty) {
    // This has to come before SetTileColor below, which reads tileType. An Empty cell with Ice
    // becomes Normal here and so gets the tile colour; left Empty, it would get the clear one.
    switch (obstacleType) {
      case ObstacleType::Leaf:
      case ObstacleType::BirdCage:
      case ObstacleType::Orangutan:
      case ObstacleType::CoconutTree:
      case ObstacleType::OrangeBasket:
      case ObstacleType::Ice:
      case ObstacleType::Cannon:
        tileType = TileType::Normal;
        break;
      default:
        // Resin is tested by its flag, as the cases above cover only obstacle types. An Empty cell
        // with another obstacle and no resin stays a hole.
        if (isResin) tileType = TileType::Normal;
        break;
    }
  }

  if (isOrangutanHead) {
    AddBlockVisual(child->orangutan);
    ShowOrangutanColour(*this);
  }
  if (isCoconutHead) AddBlockVisual(child->coconut);
  if (isOrangeBasket) {
    Node& basket = AddBlockVisual(child->orangeBasket);
    // The covers are found by position, so they must stay the first two children of the basket's
    // visual.
    Node& firstCover = basket.Child(0);
    Node& secondCover = basket.Child(1);
    // Three shows both covers, two only the second, and one neither. With another count both
    // covers keep the state they came with.
    if (orangeBasketCoverCount == 3) {
      firstCover.SetActive(true);
      secondCover.SetActive(true);
    } else if (orangeBasketCoverCount == 2) {
      firstCover.SetActive(false);
      secondCover.SetActive(true);
    } else if (orangeBasketCoverCount == 1) {
      firstCover.SetActive(false);
      secondCover.SetActive(false);
    }
    if (Node* count = basket.Find("Count")) {
      count->Require<Text>().SetText(fmt::format("{}", orangeBasketOrangeCount));
    }
  }
  if (isLeaf) AddVisual(child->leaf);
  if (isPortal) {
    // One of the two portal nodes is on and the other off, but both get the number, so the index
    // is right whichever one is shown.
    PortalInGameObject->SetActive(isPortalIn);
    portalOutGameObject->SetActive(!isPortalIn);
    ShowNumber(*PortalInGameObject, portalIndex);
    ShowNumber(*portalOutGameObject, portalIndex);
  }
  if (isChineseFirework) AddVisual(child->chineseFireworks[isChineseFireworkHorizontal ? 0 : 1]);
  // Level 1 takes entry 0 and every other level takes entry 1, so no level can index past the
  // pair. Stones below follow the same rule.
  if (isMole) AddVisual(child->moles[moleLevel == 1 ? 0 : 1]);
  if (isStone) AddVisual(child->stones[stoneLevel == 1 ? 0 : 1]);
  if (isResin) ShowSlot(Slot::resin, true);
  // The range check protects the lookup by birdLevel - 1: level 4 reads index 3, the last of the
  // four.
  if (isBirdCage && birdLevel >= 1 && birdLevel <= 4) {
    const std::array<TileChild, 4>* family = nullptr;
    // The families exclude each other. A pair that fits none, such as birdContains 0 with
    // birdRandom 1, leaves the pointer null and the cell gets no cage.
    if (birdContains == 0 && birdRandom == 0) family = &child->emptyBird;
    if (birdContains == 1 && birdRandom == 0) family = &child->bird;
    if (birdContains == 1 && birdRandom == 1) family = &child->randomBird;
    if (family) {
      Node& cage = AddVisual((*family)[birdLevel - 1]);
      if (Text* label = ColorLabelOf(cage)) SetBirdCageColor(birdDropType, *label);
    }
  }
  if (isCannon && cannonType >= 1 && cannonType <= 6) AddVisual(child->cannons[cannonType - 1]);
  if (butterFlyContains == 1) AddVisual(child->butterfly[butterFlyRandom != 0 ? 1 : 0]);

  SetTileColor(tileType == TileType::Normal ? kTileColor : kHoleColor);

  // Skips an index outside the family, so callers may pass a computed one: dropLevel 0 for Cheese
  // gives -1 and adds nothing.
  const auto levelled = [&](const auto& family, int element) {
    if (element >= 0 && element < static_cast<int>(family.size())) AddVisual(family[element]);
  };
  switch (dropType) {
    case DropType::None:
      break;
    case DropType::Red:
      AddVisual(child->red);
      break;
    case DropType::Yellow:
      AddVisual(child->yellow);
      break;
    case DropType::Purple:
      AddVisual(child->purple);
      break;
    case DropType::Blue:
      AddVisual(child->blue);
      break;
    case DropType::Turquoise:
      AddVisual(child->turquoise);
      break;
    case DropType::Green:
      AddVisual(child->green);
      break;
    case DropType::Random:
      AddVisual(child->random);
      break;
    case DropType::RandomSame:
      AddVisual(child->randomSame);
      break;
    case DropType::SingleFirework:
      AddVisual(child->singleFirework);
      break;
    case DropType::DoubleFireworkHorizontal:
      AddVisual(child->doubleHorizontalFirework);
      break;
    case DropType::DoubleFireworkVertical:
      AddVisual(child->doubleVerticalFirework);
      break;
    case DropType::TripleFirework:
      AddVisual(child->tripleFirework);
      break;
    case DropType::DiscoBall:
      AddVisual(child->discoBall);
      break;
    case DropType::OwlEgg:
      AddVisual(child->owlEgg);
      break;
    case DropType::DiscoFlower:
      // Flowers are stored in reverse of their level: level 4 takes index 0 and level 1 takes
      // index 3. Fireflies and cheese below run forwards, with level 1 at index 0.
      if (dropLevel >= 1 && dropLevel <= 4) levelled(child->flower, 4 - dropLevel);
      break;
    case DropType::DiscoFlowerEmpty:
      if (dropLevel >= 1 && dropLevel <= 4) {
        levelled(isDiscoFlowerRandom ? child->randomFlower : child->emptyFlower, 4 - dropLevel);
      }
      break;
    case DropType::Firefly:
      levelled(child->fireflySingle, dropLevel - 1);
      break;
    case DropType::Firefly4:
      levelled(child->fireflyFour, dropLevel - 1);
      break;
    case DropType::Cheese:
      levelled(child->cheese, dropLevel - 1);
      break;
  }

  if (isSpawner) AddSpawnerVisual(child->normalSpawner);
  if (isSpecialSpawner) AddSpawnerVisual(child->specialSpawner);
  if (isGenerator) ShowSlot(Slot::generator, true);
  if (isIce) ShowSlot(Slot::ice, true);
  if (isNotSpredable) ShowSlot(Slot::notSpreadable, true);
  if (isOwlNest) ShowSlot(Slot::owlNest, true);
  if (isSealPackHead) ShowSlot(Slot::sealedPack, true);
  if (isGrass) ShowSlot(Slot::grass, true);
  if (isIvy) ShowSlot(Slot::ivy, true);
  if (isPatternSpawner) AddSpawnerVisual(child->patternSpawner);

  if (isContaininMouseThrowCheese) SetThrowTargetMarker(Slot::cheeseTarget, true);
  SetThrowTargetMarker(Slot::leafTarget, isLeafLoc);
  SetThrowTargetMarker(Slot::resinTarget, isResinLoc);
  SetThrowTargetMarker(Slot::ivyTarget, isIvyLoc);
  SetThrowTargetMarker(Slot::stoneTarget, isStoneLoc);
}

// Changes only the tint, not whether the marker is active; showing the marker is left to
// ToggleView.
void LE_TileData::SetThrowTargetMarker(Slot slot, bool isTarget) const {
  if (Image* marker = SlotNode(slot).Get<Image>()) {
    marker->tint = isTarget ? kTargetColor : kNotTargetColor;
  }
}

// The debug and index views do not count here.
bool LE_TileData::IsThrowTargetView() const {
  return cheeseMode || leafMode || resinMode || ivyMode || stoneMode;
}

// The label changes only when the type has a row in kCageColors; otherwise its text and colour
// both stay.
void LE_TileData::SetBirdCageColor(DropType dropType, Text& colorText) {
  for (const CageColor& cage : kCageColors) {
    if (cage.type != dropType) continue;
    colorText.SetText(cage.letter);
    colorText.style.Edit().faceColor = cage.color;
    return;
  }
}

void LE_TileData::ToggleDebug() {
  // The resin's marker follows its flag, in and out of every view.
  ToggleView(debugMode, {Slot::debugDrop, Slot::debugObstacle}, /*restoresResin=*/true,
             /*restoresIvyTarget=*/false);
}

void LE_TileData::ToggleShowIndex() {
  ToggleView(indexMode, {Slot::indexRow, Slot::indexColumn}, true, false);
}

void LE_TileData::ToggleShowCheese() { ToggleView(cheeseMode, {Slot::cheeseTarget}, true, false); }

void LE_TileData::ToggleShowLeaf() { ToggleView(leafMode, {Slot::leafTarget}, true, false); }

void LE_TileData::ToggleShowResin() {
  ToggleView(resinMode, {Slot::resinTarget}, true, /*restoresIvyTarget=*/true);
}

void LE_TileData::ToggleShowIvy() { ToggleView(ivyMode, {Slot::ivyTarget}, true, false); }

void LE_TileData::ToggleShowStone() { ToggleView(stoneMode, {Slot::stoneTarget}, true, false); }

// The flag must be one of the seven view members, since the loop below recognises it by address.
// Moving straight from the index view to the leaf view takes the entering branch: all children are
// hidden, the leaf marker is shown, indexMode is cleared and leafMode is set.
void LE_TileData::ToggleView(bool& flag, std::initializer_list<Slot> shown, bool restoresResin,
                             bool restoresIvyTarget) {
  Node& cell = GetNode();
  if (!flag) {
    for (int i = 0; i < cell.ChildCount(); ++i) cell.Child(i).SetActive(false);
    for (Slot slot : shown) ShowSlot(slot, true);
  } else {
    // Children from kFixedChildCount on are the added visuals and all come back. The fixed ones
    // before them go dark, and ShowLayerMarkers then lights those whose flags are set.
    for (int i = 0; i < cell.ChildCount(); ++i) cell.Child(i).SetActive(i >= kFixedChildCount);
    ShowLayerMarkers(restoresResin);
    if (restoresIvyTarget && isIvy) ShowSlot(Slot::ivyTarget, true);
  }
  const bool wasOn = flag;
  for (bool* view :
       {&debugMode, &indexMode, &cheeseMode, &leafMode, &resinMode, &ivyMode, &stoneMode}) {
    if (view != &flag) *view = false;
  }
  flag = !wasOn;
}

// Switches nodes on and none off, so the caller must hide the fixed children first or stale
// markers would remain.
void LE_TileData::ShowLayerMarkers(bool withResin) {
  if (isGenerator) ShowSlot(Slot::generator, true);
  if (isIce) ShowSlot(Slot::ice, true);
  if (isNotSpredable) ShowSlot(Slot::notSpreadable, true);
  if (isOwlNest) ShowSlot(Slot::owlNest, true);
  if (isGrass) ShowSlot(Slot::grass, true);
  if (isIvy) ShowSlot(Slot::ivy, true);
  if (isSealPackHead) ShowSlot(Slot::sealedPack, true);
  if (withResin && isResin) ShowSlot(Slot::resin, true);
  if (isPortal) {
    if (isPortalIn) {
      PortalInGameObject->SetActive(true);
    } else {
      portalOutGameObject->SetActive(true);
    }
  }
}

}  // namespace mv::editor
