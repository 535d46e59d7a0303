// The level-wide settings of the editor (moves, stars, random counts, drop limits, hero cats) and
// the two counters, the board's total damage to the rats and the count of the selected tool's
// elements.
#include <array>

#include "editor/drop_limits.h"
#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "editor/widgets/editor_toggle.h"
#include "editor/widgets/number_input.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"

namespace mv::editor {
namespace {

// One page of the hero panel. firstPicture is the index in catSprts of the first of its three
// pictures, so Elders, at 3, uses entries 3, 4 and 5.
struct CatGroup {
  const char* name;
  int firstPicture;
};
constexpr std::array<CatGroup, 3> kCatGroups{{{"Protectors", 0}, {"Elders", 3}, {"Outlanders", 6}}};

/// Switches a cat toggle on from code; the editor's toggles run their handler then.
void SwitchOn(const Ref<Toggle>& toggle) {
  if (!toggle) return;
  if (auto* editorToggle = dynamic_cast<EditorToggle*>(toggle.Get())) {
    editorToggle->Set(true);
  } else {
    toggle->SetOn(true);
  }
}

bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); }

}  // namespace

// The count goes straight into the member that CalculateTotalDamage reads; the total on screen is
// not refreshed here. Without the input field the count stays as it was.
void LE_Controller::SetRandomBirdsCount() {
  if (randomBirdsIF) ReadNumber(*randomBirdsIF, randomBirdCount);
}

void LE_Controller::SetRandomFlowerCount() {
  if (randomFlowerIF) ReadNumber(*randomFlowerIF, randomFlowerCount);
}

void LE_Controller::SetRandomButterFliesCount() {
  if (randomButterFliesIF) ReadNumber(*randomButterFliesIF, randomButterFliesCount);
}

// A failed read of the second star's value ends the method before the third star's is touched; a
// missing field is merely skipped.
void LE_Controller::SetStarsCount() {
  if (star2CapacityIF && !ReadNumber(*star2CapacityIF, star2Capacity)) return;
  if (star3CapacityIF) ReadNumber(*star3CapacityIF, star3Capacity);
}

void LE_Controller::SetCatGauges() {
  // Pointers to the members let one loop read each field and write its gauge in place. The loop
  // stops at the first failed read, and gauges before it keep their new values.
  const std::array<std::pair<Ref<TextField>*, int*>, 3> gauges{{
      {&catGaugeCapacity1IF, &catGaugeCapacity1},
      {&catGaugeCapacity2IF, &catGaugeCapacity2},
      {&catGaugeCapacity3IF, &catGaugeCapacity3},
  }};
  for (const auto& [input, gauge] : gauges) {
    if (*input && !ReadNumber(**input, *gauge)) return;
  }
}

// Cats are numbered through the groups, three to each: toggle k of group g is cat 3 * g - 3 + k,
// so toggle 2 of group 3 gives 9 - 3 + 2 = 8. With no toggle on, the earlier choice stays; with
// several on, the highest k wins because the loop runs to its end.
void LE_Controller::SetCatPanelToggles() {
  const int g = catGroup;
  const std::array<Ref<Toggle>*, 3> play{&catPlay1, &catPlay2, &catPlay3};
  const std::array<Ref<Toggle>*, 3> recommended{&catRecomm1, &catRecomm2, &catRecomm3};
  for (int k = 1; k <= 3; ++k) {
    if (IsOn(*play[k - 1])) {
      catPlay = 3 * g - 3 + k;
      canPlay = true;
    }
  }
  for (int k = 1; k <= 3; ++k) {
    if (IsOn(*recommended[k - 1])) catRecommended = 3 * g - 3 + k;
  }
}

// Takes only the place within a group from GeneralHelper's number; the group comes from catGroup,
// so the right one must be loaded first. Number 5 gives 5 % 3 = 2, which is cat 3 + 2 = 5 in group
// 2 but cat 2 in group 1.
void LE_Controller::SetCatPlay() {
  const int g = catGroup;
  const std::array<Ref<Toggle>*, 3> play{&catPlay1, &catPlay2, &catPlay3};
  const int m = GeneralHelper::Instance().levelEditorCatPlay % 3;
  // A cat number below 1, as a level's record may hold, leaves a remainder below 0: no toggle.
  if (m >= 0) {
    // The third cat of a group divides evenly: 6 % 3 = 0 stands for toggle 3.
    const int k = m == 0 ? 3 : m;
    SwitchOn(*play[k - 1]);
    catPlay = 3 * g - 3 + k;
    canPlay = true;
  }
  SetCatPanelToggles();
}

// catPlay is assigned after each SwitchOn, so it replaces whatever an editor toggle's handler
// stored meanwhile. The group's first cat ends up chosen: in group 2 catPlay becomes 5 and then 4.
void LE_Controller::QuickFixControls() {
  const int g = catGroup;
  SwitchOn(catPlay2);
  catPlay = 3 * g - 1;
  canPlay = true;
  SwitchOn(catPlay1);
  catPlay = 3 * g - 2;
  canPlay = true;
}

// A value of i outside 1 to 3 steps on from the present group: 1 to 2, 2 to 3 and 3 back to 1.
void LE_Controller::SetCatGroup(int i) {
  const int g = catGroup;
  if (i == 2 || g == 1) {
    LoadCatGroup(2);
  } else if (i == 3 || g == 2) {
    LoadCatGroup(3);
  } else if (i == 1 || g == 3) {
    LoadCatGroup(1);
  }
}

// The range check keeps the index into kCatGroups valid. A cat whose picture name is empty keeps
// the picture it shows, and catPlay is not touched here.
void LE_Controller::LoadCatGroup(int i) {
  if (i < 1 || i > 3) return;
  const CatGroup& group = kCatGroups[i - 1];
  if (catGroupButtonText) catGroupButtonText->SetText(group.name);
  for (int k = 0; k < 3; ++k) {
    if (CatImgs[k] && !catSprts[group.firstPicture + k].empty()) {
      CatImgs[k]->SetPicture(catSprts[group.firstPicture + k]);
    }
  }
  catGroup = i;
}

// Stores the moves first, then the two drop limits of the selected tool; a tool without a pair
// ends after the moves. A failed read stops the method but undoes nothing, so a bad level limit
// still leaves the new board limit stored.
void LE_Controller::SetLevelSettings() {
  if (movesIF && !ReadNumber(*movesIF, movesCapacity)) return;
  const DropLimitPair* pair = DropLimitPairOf(selectedTool);
  if (!pair) return;
  // A limit whose input field is missing is stored as -1.
  int board = -1, level = -1;
  if (boardLimitIF && !ReadLimitNumber(*boardLimitIF, board)) return;
  this->*pair->board = board;
  if (levelLimitIF && !ReadLimitNumber(*levelLimitIF, level)) return;
  this->*pair->level = level;
}

// Random birds and butterflies count 5 each up front, from their totals. One cell may add in
// several places: a Firefly cell that is also a mole gives 2 + 5 = 7.
void LE_Controller::CalculateTotalDamage() {
  int damage = 5 * (randomBirdCount + randomButterFliesCount);
  for (const Ref<LE_TileData>& ref : tiles) {
    if (!ref) continue;
    const LE_TileData& tile = *ref;
    switch (tile.dropType) {
      case DropType::OwlEgg:
        damage += 7;
        break;
      case DropType::Firefly4:
        damage += 6;
        break;
      case DropType::Firefly:
        damage += 2;
        break;
      default:
        // Only fixed contents count here, since random ones are already in the starting sum. Cells
        // with one of the drop types above never reach this test, and it adds 5 once even if both
        // halves hold.
        if ((tile.isBirdCage && tile.birdContains == 1 && tile.birdRandom == 0) ||
            (tile.isIce && tile.butterFlyContains == 1 && tile.butterFlyRandom == 0)) {
          damage += 5;
        }
        break;
    }
    // Only the pack's head cell adds its damage, so a big rocket pack gives 16 once.
    if (tile.isSealPackHead) {
      switch (tile.sealedPackType) {
        case SealedPackEditor::RocketVerBig:
        case SealedPackEditor::RocketHorBig:
          damage += 16;
          break;
        case SealedPackEditor::RocketVerSmall:
        case SealedPackEditor::RocketHorSmall:
          damage += 4;
          break;
        default:
          break;
      }
    }
    if (tile.isOrangeBasket) damage += 2 * tile.orangeBasketOrangeCount;
    if (tile.isChineseFirework) damage += 4;
    if (tile.isMole) damage += 5;
  }
  if (textBoardTotalDamage) textBoardTotalDamage->SetText(std::to_string(damage));
}

void LE_Controller::CalculateElementCount() {
  using D = DropType;
  using O = ObstacleType;
  const ToolType tool = selectedTool;
  const int n = static_cast<int>(tool);
  int count = 0;
  if (tool == ToolType::tilePlace) {
    // The null test comes first in the &&, so an unset cell is never followed; the bool adds 0 or
    // 1.
    for (const Ref<LE_TileData>& tile : tiles) count += tile && tile->tileType == TileType::Normal;
  } else if (tool >= ToolType::dropPlaceRed && tool <= ToolType::dropPlaceDiscoBall) {
    // Tools 4 to 16 place drop types 1 to 13.
    count = CountOneElement(static_cast<D>(n - 3), O::None, 0);
  } else {
    switch (tool) {
      case ToolType::dropPlaceOwlEgg:
        count = CountOneElement(D::OwlEgg, O::None, 0);
        break;
      case ToolType::orangutan:
        count = CountOneElement(D::None, O::Orangutan, 0);
        break;
      case ToolType::emptyBird:
        count = CountBirdElement(0, 0);
        break;
      case ToolType::bird:
        count = CountBirdElement(1, 0);
        break;
      case ToolType::randomBird:
        count = CountBirdElement(1, 1);
        break;
      case ToolType::emptyFlower:
        count = CountOneElement(D::DiscoFlowerEmpty, O::None, 2);
        break;
      case ToolType::flower:
        count = CountOneElement(D::DiscoFlower, O::None, 0);
        break;
      case ToolType::randomFlower:
        count = CountOneElement(D::DiscoFlowerEmpty, O::None, 1);
        break;
      case ToolType::fireflySingle:
        count = CountOneElement(D::Firefly, O::None, 0);
        break;
      case ToolType::fireflyFour:
        count = CountOneElement(D::Firefly4, O::None, 0);
        break;
      case ToolType::cheese:
        count = CountOneElement(D::Cheese, O::None, 0);
        break;
      case ToolType::coconut:
        count = CountOneElement(D::None, O::CoconutTree, 0);
        break;
      // Both tools show the number of iced cells, whatever the ice holds.
      case ToolType::ice:
      case ToolType::butterFly:
        count = CountIceElement();
        break;
      case ToolType::grass:
        count = CountGrassElement();
        break;
      case ToolType::ivy:
        count = CountIvyElement();
        break;
      default:
        break;
    }
  }
  if (textBoardTotalElement) textBoardTotalElement->SetText(std::to_string(count));
}

// Three pairs are known: 0, 0 for an empty cage, 1, 0 for a fixed bird and 1, 1 for a random one.
// Another pair gives 0 without a look at the board.
int LE_Controller::CountBirdElement(int birdContains, int birdRandom) const {
  const bool known = (birdContains == 0 && birdRandom == 0) ||
                     (birdContains == 1 && (birdRandom == 0 || birdRandom == 1));
  if (!known) return 0;
  int count = 0;
  for (const Ref<LE_TileData>& tile : tiles) {
    count += tile && tile->obstacleType == ObstacleType::BirdCage &&
             tile->birdContains == birdContains && tile->birdRandom == birdRandom;
  }
  return count;
}

int LE_Controller::CountIceElement() const {
  int count = 0;
  for (const Ref<LE_TileData>& tile : tiles) count += tile && tile->isIce;
  return count;
}

int LE_Controller::CountGrassElement() const {
  int count = 0;
  for (const Ref<LE_TileData>& tile : tiles) count += tile && tile->isGrass;
  return count;
}

int LE_Controller::CountIvyElement() const {
  int count = 0;
  for (const Ref<LE_TileData>& tile : tiles) count += tile && tile->isIvy;
  return count;
}

// With dropType None the cells are matched by obstacle; otherwise by drop, and an obstacle given
// as well makes the result 0. customValue matters only for DiscoFlowerEmpty: 1 counts the random
// flowers, 2 the others, and another value both.
int LE_Controller::CountOneElement(BasicMatch3::DropType dropType,
                                   BasicMatch3::ObstacleType obstacleType, int customValue) const {
  int count = 0;
  for (const Ref<LE_TileData>& ref : tiles) {
    if (!ref) continue;
    const LE_TileData& tile = *ref;
    if (dropType == DropType::None) {
      count += tile.obstacleType == obstacleType;
    } else if (obstacleType != ObstacleType::None) {
      return 0;
    } else if (dropType == DropType::DiscoFlowerEmpty && customValue == 1) {
      count += tile.dropType == dropType && tile.isDiscoFlowerRandom;
    } else if (dropType == DropType::DiscoFlowerEmpty && customValue == 2) {
      count += tile.dropType == dropType && !tile.isDiscoFlowerRandom;
    } else {
      count += tile.dropType == dropType;
    }
  }
  return count;
}

}  // namespace mv::editor
