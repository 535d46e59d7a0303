// The save's conversion: the board of editor cells and the level-wide settings become one level
// record, the record the campaign ships. Writing it, or handing it to a test-play, is in
// le_controller_save_file.cpp.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "board/records/level_validation.h"
#include "board/records/level_writer.h"
#include "editor/files/editor_level_files.h"
#include "editor/le_controller.h"
#include "editor/le_pre_game_booster.h"
#include "editor/le_random_drop.h"
#include "editor/le_rat_data.h"
#include "editor/le_snow_controller.h"
#include "editor/le_tile_data.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "editor/widgets/number_input.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/text_field.h"
#include "foundation/level_type.h"
#include "foundation/records/booster.h"

namespace mv::editor {
namespace {

namespace fs = std::filesystem;
using namespace BasicMatch3;

// One drop with the two places where its chance is edited: the controller's text input for normal
// spawners and the cell's whole percent for a special spawner. The member pointers let both loops
// of BoardRecord run over the same table.
struct ChanceRow {
  DropType type;
  int level;
  Ref<TextField> LE_Controller::*input;
  int LE_TileData::*cellRatio;
};

/// The chances a normal spawner (from the controller's inputs) and a special spawner (from its
/// cell) may hold, in the order they are written.
const std::array<ChanceRow, 28> kChanceRows{{
    {DropType::Red, kNoDropLevel, &LE_Controller::redRatioIF, &LE_TileData::redRatio},
    {DropType::Yellow, kNoDropLevel, &LE_Controller::yellowRatioIF, &LE_TileData::yellowRatio},
    {DropType::Purple, kNoDropLevel, &LE_Controller::purpleRatioIF, &LE_TileData::purpleRatio},
    {DropType::Blue, kNoDropLevel, &LE_Controller::blueRatioIF, &LE_TileData::blueRatio},
    {DropType::Turquoise, kNoDropLevel, &LE_Controller::turquoiseRatioIF,
     &LE_TileData::turquoiseRatio},
    {DropType::Green, kNoDropLevel, &LE_Controller::greenRatioIF, &LE_TileData::greenRatio},
    {DropType::Firefly, 1, &LE_Controller::firefly1_1IF, &LE_TileData::firefly1_1Ratio},
    {DropType::Firefly, 2, &LE_Controller::firefly1_2IF, &LE_TileData::firefly1_2Ratio},
    {DropType::Firefly, 3, &LE_Controller::firefly1_3IF, &LE_TileData::firefly1_3Ratio},
    {DropType::Firefly4, 1, &LE_Controller::firefly2_1IF, &LE_TileData::firefly2_1Ratio},
    {DropType::Firefly4, 2, &LE_Controller::firefly2_2IF, &LE_TileData::firefly2_2Ratio},
    {DropType::Firefly4, 3, &LE_Controller::firefly2_3IF, &LE_TileData::firefly2_3Ratio},
    {DropType::DiscoFlower, 1, &LE_Controller::flower1IF, &LE_TileData::flower1_1Ratio},
    {DropType::DiscoFlower, 2, &LE_Controller::flower2IF, &LE_TileData::flower1_2Ratio},
    {DropType::DiscoFlower, 3, &LE_Controller::flower3IF, &LE_TileData::flower1_3Ratio},
    {DropType::DiscoFlower, 4, &LE_Controller::flower4IF, &LE_TileData::flower1_4Ratio},
    {DropType::DiscoFlowerEmpty, 1, &LE_Controller::emptyFlower1IF,
     &LE_TileData::flowerEmpty1_1Ratio},
    {DropType::DiscoFlowerEmpty, 2, &LE_Controller::emptyFlower2IF,
     &LE_TileData::flowerEmpty1_2Ratio},
    {DropType::DiscoFlowerEmpty, 3, &LE_Controller::emptyFlower3IF,
     &LE_TileData::flowerEmpty1_3Ratio},
    {DropType::DiscoFlowerEmpty, 4, &LE_Controller::emptyFlower4IF,
     &LE_TileData::flowerEmpty1_4Ratio},
    {DropType::Cheese, 1, &LE_Controller::cheese1IF, &LE_TileData::cheese1Ratio},
    {DropType::Cheese, 2, &LE_Controller::cheese2If, &LE_TileData::cheese2Ratio},
    {DropType::SingleFirework, kNoDropLevel, &LE_Controller::singleFWRatioIF,
     &LE_TileData::singleFWRatio},
    {DropType::DoubleFireworkHorizontal, kNoDropLevel, &LE_Controller::doubleHorizontalFWRatioIF,
     &LE_TileData::doubleHorizontalFWRatio},
    {DropType::DoubleFireworkVertical, kNoDropLevel, &LE_Controller::doubleVerticalFWRatioIF,
     &LE_TileData::doubleVerticalFWRatio},
    {DropType::TripleFirework, kNoDropLevel, &LE_Controller::tripleFWRatioIF,
     &LE_TileData::tripleFWRatio},
    {DropType::OwlEgg, kNoDropLevel, &LE_Controller::owlEggRatioIF, &LE_TileData::owlEggRatio},
    {DropType::DiscoBall, kNoDropLevel, &LE_Controller::discoBallRatioIF,
     &LE_TileData::discoBallRatio},
}};

// One drop with the controller's two limits for it, on the board at once and over the whole level.
// Both are reached by member pointer, so a new limit needs a row and no new branch.
struct LimitRow {
  DropType type;
  int level;
  int LE_Controller::*board;
  int LE_Controller::*whole;
};

// The order of the rows is the order in which new limits are written. BoardRecord looks for a
// loaded limit by type alone, so a type should appear in one row only.
const std::array<LimitRow, 17> kLimitRows{{
    {DropType::Red, kNoDropLevel, &LE_Controller::redBoardLimit, &LE_Controller::redLevelLimit},
    {DropType::Yellow, kNoDropLevel, &LE_Controller::yellowBoardLimit,
     &LE_Controller::yellowLevelLimit},
    {DropType::Purple, kNoDropLevel, &LE_Controller::purpleBoardLimit,
     &LE_Controller::purpleLevelLimit},
    {DropType::Blue, kNoDropLevel, &LE_Controller::blueBoardLimit, &LE_Controller::blueLevelLimit},
    {DropType::Turquoise, kNoDropLevel, &LE_Controller::turqouiseBoardLimit,
     &LE_Controller::turqouiseLevelLimit},
    {DropType::Green, kNoDropLevel, &LE_Controller::greenBoardLimit,
     &LE_Controller::greenLevelLimit},
    {DropType::Firefly, kNoDropLevel, &LE_Controller::fireflySingleBoardLimit,
     &LE_Controller::fireflySingleLevelLimit},
    {DropType::Firefly4, kNoDropLevel, &LE_Controller::fireflyFourBoardLimit,
     &LE_Controller::fireflyFourLevelLimit},
    {DropType::DiscoFlower, kNoDropLevel, &LE_Controller::flowerBoardLimit,
     &LE_Controller::flowerLevelLimit},
    {DropType::DiscoFlowerEmpty, kNoDropLevel, &LE_Controller::emptyFlowerBoardLimit,
     &LE_Controller::emptyFlowerLevelLimit},
    {DropType::Cheese, 1, &LE_Controller::cheeseBoardLimit, &LE_Controller::cheeseLevelLimit},
    {DropType::SingleFirework, kNoDropLevel, &LE_Controller::singleFWBoardLimit,
     &LE_Controller::singleFWLevelLimit},
    {DropType::DoubleFireworkHorizontal, kNoDropLevel, &LE_Controller::doubleHorizontalFWBoardLimit,
     &LE_Controller::doubleHorizontalFWLevelLimit},
    {DropType::DoubleFireworkVertical, kNoDropLevel, &LE_Controller::doubleVerticalFWBoardLimit,
     &LE_Controller::doubleVerticalFWLevelLimit},
    {DropType::TripleFirework, kNoDropLevel, &LE_Controller::tripleFWBoardLimit,
     &LE_Controller::tripleFWLevelLimit},
    {DropType::OwlEgg, kNoDropLevel, &LE_Controller::owlEggBoardLimit,
     &LE_Controller::ownEggLevelLimit},
    {DropType::DiscoBall, kNoDropLevel, &LE_Controller::discoBallBoardLimit,
     &LE_Controller::discoBallLevelLimit},
}};

// The size and kind that a sealed pack's record holds, looked up by the single choice the editor
// keeps on the cell. Width and height are counted in cells.
struct PackShape {
  int width, height;
  SealedPackDirection direction;
  SealedPackType type;
};

/// By `SealedPackEditor` 1 to 8.
constexpr std::array<PackShape, 8> kPackShapes{{
    {1, 2, SealedPackDirection::Vertical, SealedPackType::Energy},
    {2, 1, SealedPackDirection::Horizontal, SealedPackType::Energy},
    {1, 2, SealedPackDirection::Vertical, SealedPackType::Fireworks},
    {2, 1, SealedPackDirection::Horizontal, SealedPackType::Fireworks},
    {2, 4, SealedPackDirection::Vertical, SealedPackType::Energy},
    {4, 2, SealedPackDirection::Horizontal, SealedPackType::Energy},
    {2, 4, SealedPackDirection::Vertical, SealedPackType::Fireworks},
    {4, 2, SealedPackDirection::Horizontal, SealedPackType::Fireworks},
}};

/// A chance of the editor's table stands for a loaded one: the same drop, at the same level where
/// the drop has levels. A drop without levels takes whatever level the loaded chance names.
bool SameDrop(const DropData& built, const DropData& loaded) {
  // The order of the arguments matters, because only the built side can leave the level open. A
  // built Red without a level matches a loaded Red at level 2, while a built Firefly at level 2
  // does not match a loaded Firefly at level 1.
  return built.dropType == loaded.dropType &&
         (built.level == kNoDropLevel || built.level == loaded.level);
}

/// The chances of a table that the loaded record also held keep its order, and come first; new
/// ones follow in the order they were built. The level draws its chances in list order, so a
/// loaded level saved again plays as it did.
void KeepLoadedOrder(ChanceTable& built, const ChanceTable* loaded) {
  // With no loaded table the built order stands. Otherwise a loaded Blue, Red and a built Red,
  // Yellow, Blue give Blue, Red, Yellow.
  if (!loaded) return;
  ChanceTable ordered;
  for (const DropChanceData& old : *loaded) {
    const auto found = std::ranges::find_if(built, [&](const DropChanceData& chance) {
      return SameDrop(chance.dropData, old.dropData);
    });
    if (found == built.end()) continue;
    // The drop comes from the loaded entry, which keeps its level, and the ratio from the built
    // one, which holds what was edited.
    ordered.push_back({old.dropData, found->ratio});
    // Removing the match means that it is used once and that what remains in `built` is exactly
    // the new chances. A loaded chance that has since been set to 0 has no match and drops out.
    built.erase(found);
  }
  ordered.insert(ordered.end(), built.begin(), built.end());
  built = std::move(ordered);
}

// Gives the loaded entry that a drop of the editor's table stands for, or null when there is no
// table or no match. The pointer leads into the loaded table, so it is good only while that table
// is unchanged.
const DropChanceData* LoadedChance(const ChanceTable* loaded, const DropData& drop) {
  if (!loaded) return nullptr;
  const auto found = std::ranges::find_if(
      *loaded, [&](const DropChanceData& chance) { return SameDrop(drop, chance.dropData); });
  return found == loaded->end() ? nullptr : &*found;
}

/// A chance typed as a percent. What still shows as the loaded chance is the loaded chance, to the
/// last bit, though the input shows it rounded.
float ChanceOf(double percent, std::string_view text, const DropChanceData* loaded) {
  // Three ways to be the same chance: either of two texts for the loaded ratio, or a number that
  // divides back to it. With 0.2 loaded, "20" returns the loaded value, and "25" matches none and
  // becomes 0.25.
  if (loaded &&
      (text == PercentText(loaded->ratio) || text == fmt::format("{}", loaded->ratio * 100) ||
       static_cast<float>(percent / 100) == loaded->ratio)) {
    return loaded->ratio;
  }
  return static_cast<float>(percent / 100);
}

/// A special spawner's whole percent; the loaded chance when it rounds to the same.
float ChanceOf(int percent, const DropChanceData* loaded) {
  // Works against the rounding of the load: 0.125 was shown as 13, and lround(12.5) is 13 too, so
  // an untouched cell returns 0.125 and not 0.13.
  if (loaded && std::lround(loaded->ratio * 100) == percent) return loaded->ratio;
  // Dividing by 100.0 keeps the fraction; an integer division would turn 13 into 0.
  return static_cast<float>(percent / 100.0);
}

/// Random-drop chances in colour order, red to green, with those that are 0 left out.
ChanceTable ColourChances(const LE_ColourChances* panel, const ChanceTable* loaded) {
  ChanceTable chances;
  if (!panel) return chances;
  const std::pair<DropType, float> colours[] = {
      {DropType::Red, panel->redRatio},
      {DropType::Yellow, panel->yellowRatio},
      {DropType::Purple, panel->purpleRatio},
      {DropType::Blue, panel->blueRatio},
      {DropType::Turquoise, panel->turqoiseRatio},
      {DropType::Green, panel->greenRatio},
  };
  for (const auto& [colour, ratio] : colours) {
    // The test is for exactly 0, so a very small chance is still written.
    if (ratio != 0) chances.push_back({{colour, kNoDropLevel}, ratio});
  }
  KeepLoadedOrder(chances, loaded);
  return chances;
}

/// A loaded index of a board `from` columns wide, on the editor's board of `to` columns.
int MovedIndex(int index, int from, int to) {
  // The row and the column stay and only the width changes: index 13 on 9 columns is row 1, column
  // 4, which on 30 columns is 34. Negative indexes, which name no tile, and a width of 0 or less
  // come back unchanged, so there is no division by zero.
  if (index < 0 || from <= 0 || from == to) return index;
  return index / from * to + index % from;
}

// Together with the overload below this lets KeepLoadedOrder read lists of plain entries and lists
// of optional ones alike. A plain entry is there by definition, so its address is returned.
template <class T>
const T* Present(const T& item) {
  return &item;
}
// For an optional, overload resolution prefers this more specialised form; an empty slot gives
// null and is skipped by the caller.
template <class T>
const T* Present(const std::optional<T>& slot) {
  return slot ? &*slot : nullptr;
}

/// The entries of a list that the loaded record also held keep its order, and come first; new
/// ones follow in board order. Play draws on some lists in order, and a level's run is told by
/// its hash, so a loaded level saved again lists what it did as it did. `key(entry, loaded)`
/// names an entry, with a loaded entry's indexes moved onto the board.
template <class List, class Key>
void KeepLoadedOrder(List& built, const List& loaded, const Key& key) {
  // The result is put together on the side, since `built` is still searched while it grows. Here
  // the built entry is taken whole, unlike in the chance tables above, where the drop comes from
  // the loaded one.
  List ordered;
  // Marks the built entries that are already placed. If the loaded list names one entry twice, the
  // second has to find another built entry with the same key or gives nothing.
  std::vector<bool> taken(built.size());
  for (const auto& old : loaded) {
    const auto* entry = Present(old);
    if (!entry) continue;
    // The key is worked out once for each loaded entry, with `true` so that its index is moved;
    // the built entries are already in the indexes of the new record and pass `false`.
    const auto name = key(*entry, true);
    for (std::size_t i = 0; i < built.size(); ++i) {
      const auto* candidate = Present(built[i]);
      if (taken[i] || !candidate || key(*candidate, false) != name) continue;
      ordered.push_back(built[i]);
      taken[i] = true;
      break;
    }
  }
  for (std::size_t i = 0; i < built.size(); ++i) {
    // What was not matched follows in its old order. Empty slots of `built` are never marked as
    // taken, so they are kept as well.
    if (!taken[i]) ordered.push_back(built[i]);
  }
  built = std::move(ordered);
}

}  // namespace

// Builds a new record from the cells, the controller's fields and the panels, then puts the lists
// into the loaded order and adds what the editor does not show. With `cropped` set, CheckBounds
// has to have run first, because `maxX` and `maxY` decide both the indexes and the size.
LevelData LE_Controller::BoardRecord(bool cropped) {
  // Each cell index that goes into the record passes through here. With a crop 9 columns wide,
  // cell 34 of the 30-column board is row 1, column 4 and becomes 4 + 9 * 1 = 13.
  const auto at = [&](int index) { return cropped ? OptimizedIndex(index) : index; };
  // Null when no level was loaded; the uses below test it before they read it.
  const LevelData* loaded = _levelData ? &*_levelData : nullptr;
  // What the loaded record holds in indexes of its own board, on this board.
  const auto carried = [&](int index) {
    // Two steps: first onto the editor's width, then onto the crop. From a record 9 columns wide
    // to a crop of 12, index 13 becomes 34 and then 16. kNoTile stays as it is, since it names no
    // cell. The lambda reads `loaded`, so it may be called only where that is not null.
    return index == kNoTile ? index : at(MovedIndex(index, loaded->columnCount, colums));
  };

  LevelData level;
  level.levelType = static_cast<LevelType>(levelType);
  level.catGroup = catGroup;
  level.catRecommended = catRecommended;
  level.catGaugeCapacities = {catGaugeCapacity1, catGaugeCapacity2, catGaugeCapacity3};
  level.star2Capacity = star2Capacity;
  level.star3Capacity = star3Capacity;
  level.movesCount = movesCapacity;
  level.gaugeCapacity = gaugeCapacity;

  if (preGameBooster) {
    // A value of 0 means locked, the same value that LoadPreGameBoosters sets.
    if (preGameBooster->boolDisco == 0) level.lockedPreGameBoosters.push_back(BoosterType::Disco);
    if (preGameBooster->boolTriple == 0) level.lockedPreGameBoosters.push_back(BoosterType::Triple);
    if (preGameBooster->boolDouble == 0) level.lockedPreGameBoosters.push_back(BoosterType::Double);
    level.delayCountPregameBoosters = preGameBooster->preGameBoosterDelay;
  }

  if (snowController) {
    for (const Ref<LE_Snow>& snow : snowController->snowList) {
      level.snows.push_back(
          SnowData{at(snow->firstIndex), at(snow->lastIndex), snow->dropType, snow->dropCount});
    }
  }

  // One rat is written for each slot, even one without a panel, which gets the default values.
  // That keeps the positions in line with the loaded rats, which are matched by `k` below.
  for (std::size_t k = 0; k < ratData.size(); ++k) {
    RatData rat;
    if (const LE_RatData* panel = ratData[k].Get()) {
      rat.ratType = static_cast<RatType>(panel->ratType);
      rat.zone = panel->ratZone;
      rat.health = panel->ratHP;
      rat.startCoolDown = panel->ratBCD;
      rat.coolDown = panel->ratCD;
    }
    // The cells are collected through the flag of the rat's kind, so two rats of one kind list the
    // same cells. A kind without such a flag lists none.
    bool LE_TileData::*target = RatThrowTarget(rat.ratType);
    if (target) {
      for (const Ref<LE_TileData>& tile : tiles) {
        if ((*tile).*target) rat.attackTiles.push_back(at(tile->tileIndex));
      }
    }
    // The editor shows neither of these; a loaded rat keeps them.
    if (loaded && k < loaded->rats.size()) {
      rat.armor = loaded->rats[k].armor;
      rat.currentCoolDown = loaded->rats[k].currentCoolDown;
    }
    level.rats.push_back(std::move(rat));
  }

  for (const Ref<LE_TileData>& tile : tiles) {
    const LE_TileData& cell = *tile;
    const int index = at(cell.tileIndex);
    if (cell.isCoconutHead) level.coconutTrees.push_back(index);
    if (cell.isOwlNest) level.owlEggSeats.push_back(index);
    // A pair is written from its entrance alone; doing so from both ends would list it twice. The
    // exit is the other cell with the same `portalIndex`.
    if (cell.isPortal && cell.isPortalIn) {
      const auto exit = std::ranges::find_if(tiles, [&](const Ref<LE_TileData>& other) {
        return other->portalIndex == cell.portalIndex && other->tileIndex != cell.tileIndex;
      });
      // The checks refuse an entrance without an exit before any record is made.
      if (exit != tiles.end()) level.portals.push_back({index, at((*exit)->tileIndex)});
    }
    if (cell.isChineseFirework) {
      level.chineseFireworks.push_back(
          ChineseFireworkData{index, 2, cell.isChineseFireworkHorizontal});
    }
    if (cell.isMole) level.moles.push_back(MoleData{index, cell.moleLevel});
    if (cell.isStone) level.stones.push_back(StoneData{index, cell.stoneLevel});
    if (cell.isResin) level.resins.push_back(index);
    if (cell.isOrangutanHead) {
      OrangutanData orangutan;
      // Turns the editor's count from 0 back into the enum's count from 1: index 0 becomes the
      // drop type with value 1.
      orangutan.dropType = static_cast<DropType>(cell.orangDropTypeIndex + 1);
      orangutan.dropCount = cell.orangTotalDrop;
      orangutan.coord = index;
      orangutan.powerUpCount = cell.orangTotalFW;
      // The five types are fixed and give the two lists below their meaning: the second ratio and
      // the second constant belong to the horizontal double firework.
      orangutan.powerUpTypes = {DropType::SingleFirework, DropType::DoubleFireworkHorizontal,
                                DropType::DoubleFireworkVertical, DropType::TripleFirework,
                                DropType::DiscoBall};
      orangutan.powerUpChanceRatios = {
          static_cast<float>(cell.orangSingleRatio), static_cast<float>(cell.orangDoubleHRatio),
          static_cast<float>(cell.orangDoubleVRatio), static_cast<float>(cell.orangTripleRatio),
          static_cast<float>(cell.orangDiscoRatio)};
      orangutan.constantPowerUps = {cell.orangSingleConstant, cell.orangDoubleHConstant,
                                    cell.orangDoubleVConstant, cell.orangTripleConstant,
                                    cell.orangDiscoConstant};
      level.orangutans.push_back(std::move(orangutan));
    }
  }

  level.randomSameDropChances =
      ColourChances(randomSameDrop.Get(), loaded ? &loaded->randomSameDropChances : nullptr);
  level.randomDropChances =
      ColourChances(randomDrop.Get(), loaded ? &loaded->randomDropChances : nullptr);

  const ChanceTable* loadedSpawner = loaded ? &loaded->spawnerChances : nullptr;
  // The table's order is the order in which new chances are written; KeepLoadedOrder afterwards
  // moves the loaded ones to the front.
  for (const ChanceRow& row : kChanceRows) {
    const TextField* input = (this->*row.input).Get();
    if (!input) continue;
    // The text itself is kept beside the parsed number, because ChanceOf compares it with the way
    // the loaded chance is shown.
    const std::string text = input->GetText();
    const std::optional<double> percent = ParseDecimalNumber(text);
    // The checks have refused a text that is no number.
    if (!percent || *percent == 0) continue;
    const DropData drop{row.type, row.level};
    level.spawnerChances.push_back(
        {drop, ChanceOf(*percent, text, LoadedChance(loadedSpawner, drop))});
  }
  KeepLoadedOrder(level.spawnerChances, loadedSpawner);

  for (const LimitRow& row : kLimitRows) {
    const int board = this->*row.board, whole = this->*row.whole;
    // -1 stands for no limit. A row is left out only when both are -1: a board limit of 3 with no
    // level limit is still written, as 3 and -1.
    if (board == -1 && whole == -1) continue;
    DropData drop{row.type, row.level};
    // A limit keeps the drop level it was loaded with: some levels hold their firefly limit at
    // level 1.
    if (loaded) {
      const auto found = std::ranges::find_if(loaded->dropLimits, [&](const DropLimitData& limit) {
        return limit.dropData.dropType == row.type;
      });
      // Only the level is taken from the loaded limit; the two numbers come from the editor.
      // Without this, a limit loaded at level 1 would be saved at the table's level.
      if (found != loaded->dropLimits.end()) drop.level = found->dropData.level;
    }
    level.dropLimits.push_back({drop, board, whole});
  }

  for (const Ref<LE_TileData>& tile : tiles) {
    const LE_TileData& cell = *tile;
    if (!cell.isSpecialSpawner) continue;
    // Stays null for a spawner that is new, and its chances are then plain percents in the table's
    // order.
    const ChanceTable* loadedCell = nullptr;
    if (loaded) {
      for (const SpecificSpawnerChanceData& spawner : loaded->specificSpawnerChances) {
        // Both sides are brought to the indexes of the record being written, so the comparison
        // also holds when the loaded board had another width or the save is cropped.
        if (carried(spawner.index) == at(cell.tileIndex)) loadedCell = &spawner.dropChances;
      }
    }
    SpecificSpawnerChanceData spawner{at(cell.tileIndex), {}};
    for (const ChanceRow& row : kChanceRows) {
      const int percent = cell.*row.cellRatio;
      if (percent == 0) continue;
      const DropData drop{row.type, row.level};
      // The percent is an int here, which selects the overload that compares whole percents and
      // not the one for typed text.
      spawner.dropChances.push_back({drop, ChanceOf(percent, LoadedChance(loadedCell, drop))});
    }
    KeepLoadedOrder(spawner.dropChances, loadedCell);
    // The spawner is written even when its chances are all 0, with an empty list, so that its kind
    // is not lost.
    level.specificSpawnerChances.push_back(std::move(spawner));
  }

  for (const Ref<LE_TileData>& tile : tiles) {
    const LE_TileData& cell = *tile;
    if (!cell.isPatternSpawner) continue;
    SpawnerPatternData pattern;
    pattern.index = at(cell.tileIndex);
    for (std::size_t j = 0; j < cell.pattern16Drops.size(); ++j) {
      // Empty slots are left out and the rest close up: Red, None, Blue is saved as Red, Blue, and
      // a later load puts Blue in the second slot.
      if (cell.pattern16Drops[j] == DropType::None) continue;
      // The two lists are separate, so a drop that has no entry in the list of levels is written
      // without a level.
      const int dropLevel =
          j < cell.pattern16DropsLevels.size() ? cell.pattern16DropsLevels[j] : kNoDropLevel;
      pattern.dropDatas.push_back({cell.pattern16Drops[j], dropLevel});
    }
    pattern.patternType = static_cast<SpawnerPatternType>(cell.patternType);
    level.spawnerPatterns.push_back(std::move(pattern));
  }

  level.totalDiscoCountInRandomFlowers = randomFlowerCount;
  level.totalBirdCountInRandomCages = randomBirdCount;
  level.totalButterflyCountInRandomIces = randomButterFliesCount;
  for (const Ref<LE_TileData>& tile : tiles) {
    const LE_TileData& cell = *tile;
    const int index = at(cell.tileIndex);
    // The mark counts only while the cell still holds an empty disco flower; a mark left on a cell
    // with another drop is not written.
    if (cell.isDiscoFlowerRandom && cell.dropType == DropType::DiscoFlowerEmpty) {
      level.randomDiscoFlowers.push_back(index);
    }
    if (cell.isBirdCage) {
      level.birdCages.push_back(BirdCageData{index, cell.birdLevel, cell.birdContains == 1,
                                             cell.birdRandom == 1, cell.birdDropType});
    }
    if (cell.isIce) {
      // Both flags are needed. Such an ice is written with the drop Random in place of the cell's
      // own, and LoadElements does not copy that value back onto the cell.
      const bool randomButterfly = cell.butterFlyContains == 1 && cell.butterFlyRandom == 1;
      level.ices.push_back(
          IceData{index, cell.iceLevel, cell.butterFlyContains == 1, cell.butterFlyRandom == 1,
                  DropData{randomButterfly ? DropType::Random : cell.dropType, kNoDropLevel}});
    }
  }
  for (const Ref<LE_TileData>& tile : tiles) {
    const LE_TileData& cell = *tile;
    const int index = at(cell.tileIndex);
    if (cell.isGrass) level.grasses.push_back(GrassData{index, cell.grassLevel});
    if (cell.isIvy) level.ivys.push_back(IvyData{index, cell.ivyLevel});
    if (cell.isLeaf) level.leaves.push_back(index);
    if (cell.isNotSpredable) level.notSpreadableTiles.push_back(index);
    if (cell.isSealPackHead) {
      SealedPackData pack{index};
      const int kind = static_cast<int>(cell.sealedPackType);
      // The kinds are numbered from 1 and the table from 0, so kind 5 reads entry 4, a vertical
      // pack 2 wide and 4 high. A kind outside 1 to 8 leaves the pack's default size, direction
      // and type.
      if (kind >= 1 && kind <= static_cast<int>(kPackShapes.size())) {
        const PackShape& shape = kPackShapes[kind - 1];
        pack.width = shape.width;
        pack.height = shape.height;
        pack.direction = shape.direction;
        pack.type = shape.type;
      }
      level.sealedPacks.push_back(pack);
    }
    if (cell.isCannon) {
      level.cannons.push_back(
          CannonData{index, static_cast<DropType>(cell.cannonType), cell.cannonDropCount});
    }
    if (cell.isOrangeBasket) {
      level.orangeBaskets.push_back(
          OrangeBasketData{index, cell.orangeBasketCoverCount, cell.orangeBasketOrangeCount});
    }
  }

  // The obstacles, and what each cell is saved as: a cell under a cage, an ice, a cannon or a
  // block is an empty tile without a drop, a leaf empties its cell, and the chain firework, the
  // mole and the stone take the cell's drop. The editor's cells keep what they show.
  std::vector<std::pair<TileType, DropType>> saved;
  // Holds one pair for each cell, in the order of `tiles`, because the tile loop further down
  // reads it by position. Cells outside the crop need their pair too, or the later ones would
  // shift.
  saved.reserve(tiles.size());
  for (const Ref<LE_TileData>& tile : tiles) {
    const LE_TileData& cell = *tile;
    TileType tileType = cell.tileType;
    DropType dropType = cell.dropType;
    const int index = at(cell.tileIndex);
    // Only these six kinds are listed from the cell's obstacle type. Leaf, chain firework, mole
    // and stone are listed from their flags below, so adding them here would write them twice.
    switch (cell.obstacleType) {
      case ObstacleType::Orangutan:
      case ObstacleType::CoconutTree:
      case ObstacleType::OrangeBasket:
      case ObstacleType::BirdCage:
      case ObstacleType::Cannon:
      case ObstacleType::Ice:
        level.obstacles.push_back(ObstacleData{index, cell.obstacleType});
        tileType = TileType::Empty;
        dropType = DropType::None;
        break;
      default:
        break;
    }
    // Grass and ivy are listed without touching the tile or its drop. One cell can thus give
    // several obstacles, such as an ice and a grass.
    if (cell.isGrass) level.obstacles.push_back(ObstacleData{index, ObstacleType::Grass});
    if (cell.isIvy) level.obstacles.push_back(ObstacleData{index, ObstacleType::Ivy});
    if (cell.isLeaf) {
      level.obstacles.push_back(ObstacleData{index, ObstacleType::Leaf});
      tileType = TileType::Empty;
      dropType = DropType::None;
    }
    if (cell.isChineseFirework) {
      level.obstacles.push_back(ObstacleData{index, ObstacleType::ChineseFirework});
      // Unlike the leaf, this takes only the drop; the tile keeps its type, and the same goes for
      // the mole and the stone.
      dropType = DropType::None;
    }
    if (cell.isMole) {
      level.obstacles.push_back(ObstacleData{index, ObstacleType::Mole});
      dropType = DropType::None;
    }
    if (cell.isStone) {
      level.obstacles.push_back(ObstacleData{index, ObstacleType::Stone});
      dropType = DropType::None;
    }
    saved.emplace_back(tileType, dropType);
  }

  if (cropped) {
    level.rowCount = maxY;
    level.columnCount = maxX;
  } else {
    level.rowCount = xTilesCount;
    level.columnCount = yTilesCount;
  }
  // Zones belong to a multiboard, so a narrower board writes none even if its panels hold numbers.
  if (colums >= kMultiboardColumns && uiHandleRef) {
    for (const Ref<LE_ZoneData>& panel : uiHandleRef->zones) {
      LE_ZoneData* zone = panel.Get();
      // The checks have read every panel and refused one that holds no numbers.
      if (!zone || !zone->Save() || !zone->IsUsed()) continue;
      level.multiboard.push_back(
          MultiboardZoneData{cropped ? zone->startIndexMulti() : zone->startIndex(),
                             cropped ? zone->endIndexMulti() : zone->endIndex(), zone->moveCount});
    }
  }

  for (std::size_t p = 0; p < tiles.size(); ++p) {
    const LE_TileData& cell = *tiles[p];
    // Cells outside the crop are left out rather than written as empty, so the tile list has
    // `maxX` times `maxY` entries. OptimizedIndex would also give such a cell the index of another
    // one.
    if (cropped && !IsTileInBouns(static_cast<int>(p))) continue;
    TileData saving;
    saving.index = at(static_cast<int>(p));
    if (cell.isGenerator) {
      saving.isGenerator = true;
      saving.generatorDropType = cell.generatorDropType;
    }
    // The record has one mark for the three kinds of spawner. The lists of chances and patterns
    // written above tell them apart again on a load.
    saving.isSpawner = cell.isSpawner || cell.isSpecialSpawner || cell.isPatternSpawner;
    saving.tileType = saved[p].first;
    // The type comes from `saved`, while the level is the cell's own and is kept even where the
    // drop has been taken away.
    saving.dropData = DropData{saved[p].second, cell.dropLevel};
    level.tiles.push_back(saving);
  }

  // What the editor does not edit comes over from the loaded record as it was.
  if (loaded) {
    // The shared part of the keys below: an index of the loaded record is carried over, one of the
    // new record is already right.
    const auto move = [&](int index, bool isLoaded) { return isLoaded ? carried(index) : index; };
    const auto byIndex = [&](const auto& entry, bool isLoaded) {
      return move(entry.index, isLoaded);
    };
    const auto byValue = [&](int index, bool isLoaded) { return move(index, isLoaded); };
    // The key joins index and type, because one cell may have several obstacles; by index alone, a
    // loaded ice could be matched with the grass on the same cell.
    KeepLoadedOrder(level.obstacles, loaded->obstacles,
                    [&](const ObstacleData& entry, bool isLoaded) {
                      return std::pair(move(entry.index, isLoaded), entry.obstacleType);
                    });
    KeepLoadedOrder(level.birdCages, loaded->birdCages, byIndex);
    KeepLoadedOrder(level.ivys, loaded->ivys, byIndex);
    KeepLoadedOrder(level.grasses, loaded->grasses, byIndex);
    KeepLoadedOrder(level.ices, loaded->ices, byIndex);
    KeepLoadedOrder(level.sealedPacks, loaded->sealedPacks, byIndex);
    KeepLoadedOrder(level.orangeBaskets, loaded->orangeBaskets, byIndex);
    KeepLoadedOrder(level.chineseFireworks, loaded->chineseFireworks, byIndex);
    KeepLoadedOrder(level.moles, loaded->moles, byIndex);
    KeepLoadedOrder(level.stones, loaded->stones, byIndex);
    KeepLoadedOrder(level.cannons, loaded->cannons, byIndex);
    KeepLoadedOrder(level.specificSpawnerChances, loaded->specificSpawnerChances, byIndex);
    KeepLoadedOrder(level.spawnerPatterns, loaded->spawnerPatterns, byIndex);
    // A snow area has two indexes and no single `index` field, so its start cell names it. An area
    // whose start was moved counts as new and goes to the end.
    KeepLoadedOrder(level.snows, loaded->snows, [&](const SnowData& snow, bool isLoaded) {
      return move(snow.startTileIndex, isLoaded);
    });
    KeepLoadedOrder(level.portals, loaded->portals, [&](const PortalData& portal, bool isLoaded) {
      return move(portal.inIndex, isLoaded);
    });
    KeepLoadedOrder(
        level.orangutans, loaded->orangutans,
        [&](const OrangutanData& ape, bool isLoaded) { return move(ape.coord, isLoaded); });
    // Limits are named by their type and have no index, so nothing has to be moved.
    KeepLoadedOrder(level.dropLimits, loaded->dropLimits,
                    [](const DropLimitData& limit, bool) { return limit.dropData.dropType; });
    // These six lists hold bare indexes, where the value itself is the key. The member pointer
    // picks the same list from both records.
    for (std::vector<int> LevelData::*list :
         {&LevelData::coconutTrees, &LevelData::leaves, &LevelData::notSpreadableTiles,
          &LevelData::resins, &LevelData::randomDiscoFlowers, &LevelData::owlEggSeats}) {
      KeepLoadedOrder(level.*list, loaded->*list, byValue);
    }
    // The order is restored inside each rat's list of cells; the rats themselves stay in slot
    // order.
    for (std::size_t k = 0; k < level.rats.size() && k < loaded->rats.size(); ++k) {
      KeepLoadedOrder(level.rats[k].attackTiles, loaded->rats[k].attackTiles, byValue);
    }

    level.catMainMenuData = loaded->catMainMenuData;
    level.tutorialSteps = loaded->tutorialSteps;
    // `tutorialSteps` is already a copy, so its indexes are rewritten in place and the loaded
    // record stays as it was for the next save.
    for (TutorialStepData& step : level.tutorialSteps) {
      std::ranges::transform(step.highlightedTiles, step.highlightedTiles.begin(), carried);
      std::ranges::transform(step.actionTiles, step.actionTiles.begin(), carried);
    }
    level.gravityDirections = loaded->gravityDirections;
    for (GravityDirectionData& gravity : level.gravityDirections) {
      gravity.index = carried(gravity.index);
    }
    // The four booster targets may hold kNoTile, which `carried` passes through unchanged.
    level.pregameBoosterDiscoTargetTile = carried(loaded->pregameBoosterDiscoTargetTile);
    level.pregameBoosterTripleTargetTile = carried(loaded->pregameBoosterTripleTargetTile);
    level.pregameBoosterDoubleVerticalTargetTile =
        carried(loaded->pregameBoosterDoubleVerticalTargetTile);
    level.pregameBoosterDoubleHorizontalTargetTile =
        carried(loaded->pregameBoosterDoubleHorizontalTargetTile);
    // The drop an ice frees keeps the level it was loaded with, which the editor does not show.
    for (std::optional<IceData>& ice : level.ices) {
      for (const std::optional<IceData>& old : loaded->ices) {
        // The drop type has to match as well as the cell: if another drop was put under the ice,
        // the old level would belong to the wrong drop and is not taken.
        if (old && ice && carried(old->index) == ice->index &&
            old->dropData.dropType == ice->dropData.dropType) {
          ice->dropData.level = old->dropData.level;
        }
      }
    }
    for (std::optional<SpawnerPatternData>& pattern : level.spawnerPatterns) {
      for (const std::optional<SpawnerPatternData>& old : loaded->spawnerPatterns) {
        // A pattern is matched by its cell alone, so it keeps its `orderIndex` even when its drops
        // were edited. A pattern on a new cell keeps the default.
        if (old && pattern && carried(old->index) == pattern->index) {
          pattern->orderIndex = old->orderIndex;
        }
      }
    }
  }
  return level;
}

}  // namespace mv::editor
