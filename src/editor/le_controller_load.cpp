// Loading a level into the editor's board: the cells, the level-wide inputs, the panels, the zones,
// the snow areas and the hero cats. It only sets values, on the freshly built board of a scene
// start, and keeps the record it loaded so that a save carries over what the editor does not edit.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "editor/files/drop_tables.h"
#include "editor/files/editor_level_files.h"
#include "editor/files/editor_level_reader.h"
#include "editor/files/sealed_pack_records.h"
#include "editor/le_controller.h"
#include "editor/le_generator_settings.h"
#include "editor/le_grass_settings.h"
#include "editor/le_ice_settings.h"
#include "editor/le_ivy_settings.h"
#include "editor/le_level_type.h"
#include "editor/le_pre_game_booster.h"
#include "editor/le_random_drop.h"
#include "editor/le_rat_data.h"
#include "editor/le_seal_pack.h"
#include "editor/le_snow_controller.h"
#include "editor/le_tile_data.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "editor/level_templates.h"
#include "editor/widgets/number_input.h"
#include "engine/content/content.h"
#include "engine/content/read_file.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"
#include "foundation/level_type.h"
#include "foundation/records/booster.h"

namespace mv::editor {
namespace {

using namespace BasicMatch3;

/// The hero groups the editor shows.
constexpr std::size_t kCatGroupCount = 3;

/// Zoom and pan wait this long after a load, so that the load's own clicks and scrolls pass.
constexpr float kInputAfterLoadSeconds = 1.5f;

// An input that is missing is skipped, so the rest of the load goes on. The number is written as
// plain digits, with a minus sign when it is negative.
void Show(const Ref<TextField>& input, int value) {
  if (input) input->SetText(fmt::format("{}", value));
}

/// A chance as its input shows it, in percent: 0.2 is "20", 0 is empty. The shortest text that a
/// save, dividing it by 100, reads back to the same chance.
std::string ChanceText(float ratio) {
  // Without this early return the loop below would stop at once with "0", and the input would not
  // be empty.
  if (ratio == 0) return {};
  // The product is taken in double, so that the digits tried below come from the stored float and
  // not from a second rounding to float.
  const double percent = static_cast<double>(ratio) * 100;
  std::string text;
  // Each pass allows one decimal more until the text reads back to the same float. For 0.125 the
  // first pass gives "12", which reads back as 0.12 and fails; the second gives "12.5", which
  // fits.
  for (int decimals = 0; decimals <= 9; ++decimals) {
    text = fmt::format("{:.{}f}", percent, decimals);
    if (static_cast<float>(std::strtod(text.c_str(), nullptr) / 100) == ratio) break;
  }
  // The test for a point protects whole numbers: without it "20" would lose its zero and become
  // "2". The trimming matters when nine decimals found no match: 1e-12 ends the loop as
  // "0.000000000" and is cut to "0".
  if (text.find('.') != std::string::npos) {
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
  }
  return text;
}

// A chance of 0 clears the input through the empty text of ChanceText, rather than leaving what it
// showed before.
void ShowPercent(const Ref<TextField>& input, float ratio) {
  if (input) input->SetText(ChanceText(ratio));
}

/// A colour's chance of a random or random-same drop, into its panel; other colours keep theirs.
void LoadColourChances(const Ref<LE_ColourChances>& panel, const ChanceTable& chances) {
  if (!panel) return;
  // The panel's present ratios are the starting point, so a colour that the table does not list
  // goes back in unchanged.
  std::array<float, 6> ratios = panel->Ratios();
  for (const DropChanceData& chance : chances) {
    if (IsColor(chance.dropData.dropType)) {
      // The colours' enum values start at 1 and the array at 0: the colour with value 1 fills slot
      // 0, the one with value 6 fills slot 5. If a colour is listed twice, the later chance stays.
      ratios[static_cast<int>(chance.dropData.dropType) - 1] = chance.ratio;
    }
  }
  panel->ShowRatios(ratios);
}

/// A special spawner's chance in whole percent, rounded half up: 0.125 is 13.
int WholePercent(float ratio) { return static_cast<int>(ratio * 100 + 0.5f); }

}  // namespace

// Looks first for the editor's own file of level n and then for the shipped one. An empty result
// means that there is no such level or that it could not be opened; what went wrong is added to
// `problems`, which may already hold entries.
std::optional<LevelData> LE_Controller::ReadEditorLevel(int n, std::vector<std::string>& problems) {
  const std::filesystem::path path = editor::EditorLevelPath(n);
  try {
    // A file that is found settles the matter: its result is returned as it is, so a file that
    // fails to open does not fall back to the shipped level. The size limit is passed along with
    // the path.
    if (std::optional<std::string> text = TryReadFile(path.string(), kMaxLevelFileBytes)) {
      return OpenEditorLevel(*text, path.filename().string(), problems);
    }
  } catch (const std::runtime_error& error) {
    // An error while reading or opening the file becomes a line for the error panel, and the
    // caller gets no level instead of an exception.
    problems.push_back(error.what());
    return std::nullopt;
  }
  // The shipped level as the build holds it; a downloaded version is the game's, not the editor's.
  if (n < 1) return std::nullopt;
  if (std::optional<std::string> text =
          TheContent().TryRead(fmt::format("levels/level{}.json", n))) {
    return OpenEditorLevel(*text, fmt::format("shipped level {}", n), problems);
  }
  return std::nullopt;
}

// Each problem goes to the log as a line of its own, while the panel gets them joined under one
// heading.
void LE_Controller::ShowLoadProblems(const std::vector<std::string>& problems,
                                     std::string_view heading) {
  std::string lines;
  for (const std::string& problem : problems) {
    LogWarning("{}: {}", heading, problem);
    // The line break goes before each problem but the first, so the text neither starts nor ends
    // with an empty line.
    lines += (lines.empty() ? "" : "\n") + problem;
  }
  ShowErrorPanel(heading, lines);
}

// Picks the record to show: the test-played one, the one already read, or a template for the
// board's width. It consumes `_levelData`, which stays empty until LoadLevel stores the chosen
// record there again.
LevelData LE_Controller::LevelToLoad(int levelNumber) {
  std::optional<LevelData> level;
  if (isLevelTesting) {
    // Back from a test-play: the board comes back as it was tested.
    isLevelTesting = false;
    // This is a copy, so `testLevelData` still holds the tested board afterwards.
    level = testLevelData;
  } else if (_levelData) {
    // The start has read it for the board's size.
    level = std::move(_levelData);
  }
  const int cells = rows * colums;
  // The cell count has to match the board that was built, since tiles are paired with cells by
  // position. A record of 81 tiles on a 30 by 30 board of 900 cells is replaced by the template.
  if (levelNumber == -1 || !level || std::ssize(level->tiles) != cells) level = TemplateFor(colums);
  // An optional that was moved from still counts as filled. Without the reset, `_levelData` would
  // look loaded while holding an emptied record.
  _levelData.reset();
  return std::move(*level);
}

// Fills the board and the panels from one record. The order of the loaders matters: LoadElements
// has to mark the ice before LoadTiles sets the drops, and LoadBlocksAndSpawners has to follow
// LoadTiles, because it clears spawner marks that LoadTiles sets.
void LE_Controller::LoadLevel(int levelNumber) {
  LevelData level = LevelToLoad(levelNumber);
  // The member `levelNum` decides the number here, not the argument. A value of 0 meets neither
  // test, so `kovelLevelNo` then keeps what it had.
  if (levelNum >= 1) kovelLevelNo = levelNum;
  // A new board is no level yet, whatever was open before it.
  if (levelNum == -1) kovelLevelNo = 0;
  ShowLevelNumber();
  LoadZones(level);
  GeneralHelper::Instance().levelEditorCatPlay = level.catRecommended;
  LoadColourChances(randomSameDrop, level.randomSameDropChances);
  movesCapacity = level.movesCount;
  Show(movesIF, movesCapacity);
  LoadPreGameBoosters(level);
  gaugeCapacity = level.gaugeCapacity;
  LoadRats(level);
  levelType = static_cast<int>(level.levelType);
  if (levelType < static_cast<int>(LevelType::Normal) ||
      levelType > static_cast<int>(LevelType::SuperHard)) {
    // The button steps only through the types it knows: another would stay on the level.
    LogWarning("The level's type {} is none the editor knows; it opens as Normal", levelType);
    levelType = static_cast<int>(LevelType::Normal);
  }
  // This comes after the range check, so the control starts from one of the types it can step
  // through.
  LoadLevelType();
  LoadRatKinds(level);
  star2Capacity = level.star2Capacity;
  star3Capacity = level.star3Capacity;
  Show(star2CapacityIF, star2Capacity);
  Show(star3CapacityIF, star3Capacity);
  LoadElements(level);
  LoadSpawnerChances(level);
  LoadColourChances(randomDrop, level.randomDropChances);
  LoadDropLimits(level);
  LoadTiles(level);
  LoadHeroCats(level);
  LoadBlocksAndSpawners(level);
  // The cells' visuals follow their data only now, when the loaders that set flags, levels and
  // drops have run; an earlier call would show a half-filled cell.
  for (const Ref<LE_TileData>& tile : tiles) tile->SyncVisualsToData();
  if (iceRef) iceRef->InitImgs();
  if (grassRef) grassRef->InitImgs();
  if (ivyRef) ivyRef->InitImgs();
  if (generatorRef) generatorRef->InitImgs();
  if (sealPackRef) sealPackRef->InitImgs();
  // The record is stored last, because the loaders above read it by reference and moving it sooner
  // would empty it under them. BoardRecord later takes from it the order of lists and the fields
  // without an input.
  _levelData = std::move(level);
  After(kInputAfterLoadSeconds, [this] { canInput = true; });
}

// Pairs the record's zones with the panels by position. Zones beyond the last panel are not shown,
// and panels beyond the last zone keep their values.
void LE_Controller::LoadZones(const LevelData& level) {
  if (!uiHandleRef) return;
  const auto& zones = uiHandleRef->zones;
  for (std::size_t j = 0; j < level.multiboard.size() && j < zones.size(); ++j) {
    if (!zones[j]) continue;
    const MultiboardZoneData& zone = level.multiboard[j];
    // Load takes both columns first and then both rows. On a board 30 columns wide, a start index
    // of 65 is column 5 (65 % 30) and row 2 (65 / 30).
    zones[j]->Load(zone.startIndex % colums, zone.endIndex % colums, zone.startIndex / colums,
                   zone.endIndex / colums, zone.moveCount);
  }
}

// Only locks are applied here: a booster that the record does not list keeps the state the panel
// already has.
void LE_Controller::LoadPreGameBoosters(const LevelData& level) {
  if (!preGameBooster) return;
  LE_PreGameBooster& boosters = *preGameBooster;
  // A booster the record lists twice is locked once: a second flip would show it available.
  for (const BoosterType locked : level.lockedPreGameBoosters) {
    switch (locked) {
      case BoosterType::Double:
        // The toggle runs only while the booster is still available, and the field is then set to
        // 0, so a second entry for the same booster finds nothing to flip.
        if (boosters.boolDouble == 1) boosters.ToggleDouble();
        boosters.boolDouble = 0;
        break;
      case BoosterType::Triple:
        if (boosters.boolTriple == 1) boosters.ToggleTriple();
        boosters.boolTriple = 0;
        break;
      case BoosterType::Disco:
        if (boosters.boolDisco == 1) boosters.ToggleDisco();
        boosters.boolDisco = 0;
        break;
      default:
        break;
    }
  }
  boosters.LoadDelay(level.delayCountPregameBoosters);
}

// Fills the rat panels by position, then marks the cells that the rats throw at. The second loop
// goes over the record's whole list, so a rat without a panel still marks its cells.
void LE_Controller::LoadRats(const LevelData& level) {
  for (std::size_t k = 0; k < ratData.size() && k < level.rats.size(); ++k) {
    if (!ratData[k]) continue;
    LE_RatData& panel = *ratData[k];
    const RatData& rat = level.rats[k];
    panel.ratZone = rat.zone;
    for (const auto& [input, value] : {std::pair{panel.ratHP_IF, rat.health},
                                       {panel.ratCD_IF, rat.coolDown},
                                       {panel.ratBCD_IF, rat.startCoolDown}}) {
      if (input) input->Show(value);
    }
  }
  // Which cells each rat throws at, by its kind.
  for (const RatData& rat : level.rats) {
    // The mark is a flag chosen by the kind of rat. Two rats of one kind therefore mark through
    // the same flag, and a cell does not tell which of them it came from.
    bool LE_TileData::*target = RatThrowTarget(rat.ratType);
    if (!target) continue;
    for (const int index : rat.attackTiles) {
      if (LE_TileData* cell = CellAt(index)) cell->*target = true;
    }
  }
}

void LE_Controller::LoadLevelType() {
  if (levelTypeCont) levelTypeCont->LoadLevelType();
}

// Uses the same pairing by position as LoadRats, but as a step of its own that LoadLevel runs
// after the level type is in place.
void LE_Controller::LoadRatKinds(const LevelData& level) {
  for (std::size_t k = 0; k < ratData.size() && k < level.rats.size(); ++k) {
    if (!ratData[k]) continue;
    ratData[k]->SetRatData();
    ratData[k]->RatSelectionClicked(static_cast<int>(level.rats[k].ratType));
  }
}

// The one bounds check for indexes that come from a record: an index below 0 or past the board
// gives null, and the callers skip it. On a board of 81 cells, 80 is the last that is accepted.
LE_TileData* LE_Controller::CellAt(int index) const {
  if (index < 0 || index >= std::ssize(tiles)) return nullptr;
  return tiles[index].Get();
}

// Turns the record's separate lists of elements into flags and values on the cells they name.
// Entries whose index is off the board are passed over by CellAt.
void LE_Controller::LoadElements(const LevelData& level) {
  const auto each = [this](const auto& list, auto&& fill) {
    for (const auto& entry : list) {
      // Some lists hold optional entries and others plain ones. The test is made when the code is
      // compiled, so one helper serves both; an empty slot is skipped.
      if constexpr (requires { entry.has_value(); }) {
        if (!entry) continue;
        if (LE_TileData* cell = CellAt(entry->index)) fill(*cell, *entry);
      } else if (LE_TileData* cell = CellAt(entry.index)) {
        fill(*cell, entry);
      }
    }
  };
  each(level.cannons, [](LE_TileData& cell, const CannonData& cannon) {
    cell.isCannon = true;
    cell.cannonDropCount = cannon.dropCount;
    cell.cannonType = static_cast<int>(cannon.dropType);
  });
  if (snowController) {
    for (const std::optional<SnowData>& snow : level.snows) {
      if (!snow) continue;
      // The indexes are passed as the record has them, together with the record's own column
      // count, which is needed to turn them into rows and columns.
      snowController->LoadSnows(snow->startTileIndex, snow->endTileIndex, snow->targetCount,
                                snow->dropType, level.columnCount);
    }
  }
  for (int j = 0; j < std::ssize(level.portals); ++j) {
    const PortalData& portal = level.portals[j];
    // Both ends get the pair's position in the list as `portalIndex`. BoardRecord finds the exit
    // of an entrance by that number, so the two ends have to share it.
    for (const auto& [index, isIn] : {std::pair{portal.inIndex, true}, {portal.outIndex, false}}) {
      if (LE_TileData* cell = CellAt(index)) {
        cell->isPortal = true;
        cell->isPortalIn = isIn;
        cell->portalIndex = j;
      }
    }
  }
  each(level.chineseFireworks, [](LE_TileData& cell, const ChineseFireworkData& firework) {
    cell.isChineseFirework = true;
    cell.isChineseFireworkHorizontal = firework.isHorizontal;
  });
  each(level.moles, [](LE_TileData& cell, const MoleData& mole) {
    cell.isMole = true;
    cell.moleLevel = mole.level;
  });
  each(level.stones, [](LE_TileData& cell, const StoneData& stone) {
    cell.isStone = true;
    cell.stoneLevel = stone.level;
  });
  each(level.orangeBaskets, [](LE_TileData& cell, const OrangeBasketData& basket) {
    cell.isOrangeBasket = true;
    cell.orangeBasketCoverCount = basket.level;
    cell.orangeBasketOrangeCount = basket.count;
  });

  randomFlowerCount = level.totalDiscoCountInRandomFlowers;
  Show(randomFlowerIF, randomFlowerCount);
  for (const int index : level.randomDiscoFlowers) {
    if (LE_TileData* cell = CellAt(index)) cell->isDiscoFlowerRandom = true;
  }
  randomBirdCount = level.totalBirdCountInRandomCages;
  Show(randomBirdsIF, randomBirdCount);
  each(level.birdCages, [](LE_TileData& cell, const BirdCageData& cage) {
    cell.isBirdCage = true;
    cell.birdRandom = cage.isRandom ? 1 : 0;
    cell.birdContains = cage.containsBird ? 1 : 0;
    cell.birdLevel = cage.level;
    cell.birdDropType = cage.dropType;
  });
  randomButterFliesCount = level.totalButterflyCountInRandomIces;
  Show(randomButterFliesIF, randomButterFliesCount);

  each(level.grasses, [](LE_TileData& cell, const GrassData& grass) {
    cell.isGrass = true;
    cell.grassLevel = grass.level;
  });
  each(level.ivys, [](LE_TileData& cell, const IvyData& ivy) {
    cell.isIvy = true;
    cell.ivyLevel = ivy.level;
  });
  for (const int index : level.leaves) {
    if (LE_TileData* cell = CellAt(index)) cell->isLeaf = true;
  }
  for (const int index : level.notSpreadableTiles) {
    if (LE_TileData* cell = CellAt(index)) cell->isNotSpredable = true;
  }
  each(level.sealedPacks, [](LE_TileData& cell, const SealedPackData& pack) {
    cell.isSealPackHead = true;
    // A pack whose kind is not recognised is still marked as a head, but the cell keeps the
    // `sealedPackType` it had.
    if (const std::optional<SealedPackEditor> kind = SealedPackKindOf(pack)) {
      cell.sealedPackType = *kind;
    }
  });
  each(level.ices, [](LE_TileData& cell, const IceData& ice) {
    cell.isIce = true;
    cell.butterFlyContains = ice.containsButterfly ? 1 : 0;
    cell.butterFlyRandom = ice.isRandom ? 1 : 0;
    cell.iceLevel = ice.level;
    // A random butterfly keeps the drop the cell had.
    if (!(ice.containsButterfly && ice.isRandom)) cell.dropType = ice.dropData.dropType;
  });
}

void LE_Controller::LoadSpawnerChances(const LevelData& level) {
  for (const DropChanceData& chance : level.spawnerChances) {
    // A row ties a drop to its input by member pointer, so one line serves all the inputs; a
    // chance for which there is no row is skipped.
    if (const ChanceRow* row = ChanceRowOf(chance.dropData))
      ShowPercent(this->*row->input, chance.ratio);
  }
}

// Writes just the limits that the record lists; the others keep the values the controller already
// has.
void LE_Controller::LoadDropLimits(const LevelData& level) {
  for (const DropLimitData& limit : level.dropLimits) {
    if (const LimitRow* row = LimitRowOf(limit.dropData.dropType)) {
      this->*row->board = limit.boardLimit;
      this->*row->levelLimit = limit.levelLimit;
    }
  }
}

// The j-th tile of the record goes to the j-th cell; the tile's own index field is not looked at.
void LE_Controller::LoadTiles(const LevelData& level) {
  for (std::size_t j = 0; j < level.tiles.size() && j < tiles.size(); ++j) {
    const TileData& tile = level.tiles[j];
    LE_TileData& cell = *tiles[j];
    cell.tileType = tile.tileType;
    // An iced cell has already got its drop from the ice in LoadElements. The tile saved under an
    // ice carries no drop, so copying it here would wipe that out.
    if (!cell.isIce) cell.dropType = tile.dropData.dropType;
    cell.isSpawner = tile.isSpawner;
    cell.dropLevel = tile.dropData.level;
    cell.isGenerator = tile.isGenerator;
    cell.generatorDropType = tile.generatorDropType;
  }
}

void LE_Controller::LoadHeroCats(const LevelData& level) {
  catGroup = level.catGroup;
  // The range is 1 to 3: both 0 and 4 open as group 1, and the log line names the value that was
  // found.
  if (catGroup < 1 || catGroup > static_cast<int>(kCatGroupCount)) {
    // The group button steps only through the three groups, and the heroes are numbered by the
    // group: another would stay on the level and test-play a hero that is none.
    LogWarning("The level's hero group {} is none the editor knows; it opens as group 1", catGroup);
    catGroup = 1;
  }
  catRecommended = level.catRecommended;
  int* capacities[] = {&catGaugeCapacity1, &catGaugeCapacity2, &catGaugeCapacity3};
  const Ref<TextField> inputs[] = {catGaugeCapacity1IF, catGaugeCapacity2IF, catGaugeCapacity3IF};
  // A shorter list leaves the remaining capacities and their inputs alone, and entries past the
  // third are ignored.
  for (std::size_t k = 0; k < 3 && k < level.catGaugeCapacities.size(); ++k) {
    *capacities[k] = level.catGaugeCapacities[k];
    Show(inputs[k], *capacities[k]);
  }
  if (catLevelIF) catLevelIF->SetText("1");
  // The order 3, 1, 2 fits the remainder by 3: hero 1 gives 1, hero 2 gives 2 and hero 3 gives 0,
  // the first slot. Adding 3 before the second remainder keeps a negative number inside the array:
  // -1 gives 2.
  const Ref<Toggle> recommended[] = {catRecomm3, catRecomm1, catRecomm2};
  if (const Ref<Toggle>& toggle = recommended[((catRecommended % 3) + 3) % 3]) toggle->SetOn(true);
  LoadCatGroup(catGroup);
}

// Sets what rests on top of the tiles. It relies on LoadTiles having run, since the spawner flags
// it clears below are set there from the tile list.
void LE_Controller::LoadBlocksAndSpawners(const LevelData& level) {
  for (const std::optional<ObstacleData>& obstacle : level.obstacles) {
    if (!obstacle) continue;
    // Grass and ivy are not taken over as a cell's obstacle type: they have flags of their own,
    // set in LoadElements, and the save lists them from those flags.
    switch (obstacle->obstacleType) {
      case ObstacleType::Leaf:
      case ObstacleType::Stone:
      case ObstacleType::BirdCage:
      case ObstacleType::Orangutan:
      case ObstacleType::CoconutTree:
      case ObstacleType::Ice:
      case ObstacleType::Cannon:
      case ObstacleType::OrangeBasket:
      case ObstacleType::ChineseFirework:
      case ObstacleType::Mole:
        if (LE_TileData* cell = CellAt(obstacle->index))
          cell->obstacleType = obstacle->obstacleType;
        break;
      default:
        break;
    }
  }
  for (const int index : level.coconutTrees) {
    if (LE_TileData* cell = CellAt(index)) cell->isCoconutHead = true;
  }
  for (const int index : level.owlEggSeats) {
    if (LE_TileData* cell = CellAt(index)) cell->isOwlNest = true;
  }
  for (const int index : level.resins) {
    if (LE_TileData* cell = CellAt(index)) cell->isResin = true;
  }
  for (const OrangutanData& ape : level.orangutans) {
    LE_TileData* cell = CellAt(ape.coord);
    if (!cell) continue;
    cell->isOrangutanHead = true;
    // The order is single, double horizontal, double vertical, triple, disco. BoardRecord writes
    // the ratios, the constants and the power-up types in this same order, so a change here has to
    // be made there too.
    int LE_TileData::*const ratios[] = {
        &LE_TileData::orangSingleRatio, &LE_TileData::orangDoubleHRatio,
        &LE_TileData::orangDoubleVRatio, &LE_TileData::orangTripleRatio,
        &LE_TileData::orangDiscoRatio};
    int LE_TileData::*const constants[] = {
        &LE_TileData::orangSingleConstant, &LE_TileData::orangDoubleHConstant,
        &LE_TileData::orangDoubleVConstant, &LE_TileData::orangTripleConstant,
        &LE_TileData::orangDiscoConstant};
    for (std::size_t k = 0; k < 5; ++k) {
      // Cut toward zero: 33.9 is 33.
      if (k < ape.powerUpChanceRatios.size()) {
        cell->*ratios[k] = static_cast<int>(ape.powerUpChanceRatios[k]);
      }
      // Each list is checked for its own length: a record with three constants sets the first
      // three and leaves the other two as they were.
      if (k < ape.constantPowerUps.size()) cell->*constants[k] = ape.constantPowerUps[k];
    }
    cell->orangTotalFW = ape.powerUpCount;
    cell->orangTotalDrop = ape.dropCount;
    // The cell counts drop types from 0 and the record's enum from 1; BoardRecord adds the 1 back.
    cell->orangDropTypeIndex = static_cast<int>(ape.dropType) - 1;
  }
  for (const std::optional<SpawnerPatternData>& pattern : level.spawnerPatterns) {
    if (!pattern) continue;
    LE_TileData* cell = CellAt(pattern->index);
    if (!cell) continue;
    cell->isPatternSpawner = true;
    cell->isSpecialSpawner = false;
    // A pattern spawner's tile may also be saved as a plain spawner, so the flag set by LoadTiles
    // is taken back. The save joins the three kinds again into the tile's one spawner mark.
    cell->isSpawner = false;
    cell->patternType = static_cast<int>(pattern->patternType);
    // Both lists are made before the loop writes into them. Its bound looks only at
    // `pattern16Drops`, so the list of levels has to be at least as long.
    cell->CreatePattern16Drops();
    cell->CreatePattern16DropsLevels();
    for (std::size_t k = 0; k < pattern->dropDatas.size() && k < cell->pattern16Drops.size(); ++k) {
      cell->pattern16Drops[k] = pattern->dropDatas[k].dropType;
      cell->pattern16DropsLevels[k] = pattern->dropDatas[k].level;
    }
  }
  for (const SpecificSpawnerChanceData& spawner : level.specificSpawnerChances) {
    LE_TileData* cell = CellAt(spawner.index);
    if (!cell) continue;
    cell->isSpecialSpawner = true;
    cell->isSpawner = false;
    // A record may give one spawner both a pattern and chances of its own; both stay, for the
    // save to write both again.
    cell->isPatternSpawner = std::ranges::any_of(level.spawnerPatterns, [&](const auto& pattern) {
      return pattern && pattern->index == spawner.index;
    });
    for (const DropChanceData& chance : spawner.dropChances) {
      if (const ChanceRow* row = ChanceRowOf(chance.dropData)) {
        cell->*row->cellRatio = WholePercent(chance.ratio);
      }
    }
  }
}

}  // namespace mv::editor
