/*
 * Parses a level, checks the record and lays it out for the editor's board. OpenEditorLevel keeps
 * that order because OnMultiboard writes into its new tile array by index without a range check,
 * and so relies on CheckRecord having passed. The check and the move both walk the record through
 * ForEachTileIndex, so an index field listed there is checked and moved alike, and one left out
 * gets neither. The problems of one file are gathered first and then handed to the caller under
 * the file's name.
 */
#include "editor/files/editor_level_reader.h"

#include <fmt/format.h>

#include "editor/le_ui_handle.h"
#include "engine/content/json.h"

namespace mv::editor {
namespace {

using namespace BasicMatch3;

/// The error panel shows no more lines than this for one file; the rest are counted.
constexpr std::size_t kMostProblemLines = 12;

using Visit = std::function<void(const std::string& field, int& index)>;

std::string Item(std::string_view list, std::size_t i) { return fmt::format("{}[{}]", list, i); }

void EachInts(std::string_view list, std::vector<int>& indexes, const Visit& visit) {
  for (std::size_t i = 0; i < indexes.size(); ++i) visit(Item(list, i), indexes[i]);
}

template <class Record>
void EachIndex(std::string_view list, std::vector<Record>& records, const Visit& visit) {
  for (std::size_t i = 0; i < records.size(); ++i)
    visit(Item(list, i) + ".index", records[i].index);
}

// An empty slot is passed over but still counted, so the number in a field's name is the slot's
// real position.
template <class Record>
void EachIndex(std::string_view list, Slots<Record>& slots, const Visit& visit) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]) visit(Item(list, i) + ".index", slots[i]->index);
  }
}

/// The problems of a record that has been read: its size, its tiles, its indexes, its rats.
void CheckRecord(LevelData& level, std::vector<std::string>& problems) {
  // The size checks return at once because the later ones divide by columns and look up tiles by
  // position. The upper limit also comes before the product, which keeps count at 900 or less.
  const int rows = level.rowCount, columns = level.columnCount;
  if (rows < 1 || columns < 1) {
    problems.push_back(fmt::format("the board is {} x {}", rows, columns));
    return;
  }
  if (rows > kMaxBoardSize || columns > kMaxBoardSize) {
    problems.push_back(fmt::format("the board is {} x {}, larger than {} x {}", rows, columns,
                                   kMaxBoardSize, kMaxBoardSize));
    return;
  }
  const int count = rows * columns;
  if (std::ssize(level.tiles) != count) {
    problems.push_back(fmt::format("it holds {} tiles, where {} x {} takes {}", level.tiles.size(),
                                   rows, columns, count));
    return;
  }
  // OnMultiboard places a tile by its own index, not by its position in the list. If two tiles
  // shared an index, one would overwrite the other and leave a hole elsewhere, so each index has
  // to equal its position.
  for (int j = 0; j < count; ++j) {
    if (level.tiles[j].index != j) {
      problems.push_back(
          fmt::format("tiles[{}].index is {}, not its place {}", j, level.tiles[j].index, j));
    }
  }
  ForEachTileIndex(level, [&](const std::string& field, int& index) {
    // The loop above has already held the tiles to a stricter rule, so visiting them here would
    // report the same tile twice.
    if (field.starts_with("tiles[")) return;
    if (index < 0 || index >= count) {
      problems.push_back(
          fmt::format("{} is tile {}, off the {} x {} board", field, index, rows, columns));
    }
  });
  for (std::size_t i = 0; i < level.snows.size(); ++i) {
    const std::optional<SnowData>& snow = level.snows[i];
    if (!snow) continue;
    // The remainder is the column and the quotient the row. On 8 columns, a start of 10 (row 1,
    // column 2) with an end of 17 (row 2, column 1) is reported for its column. Equal columns or
    // rows pass, so an area of a single tile is allowed.
    if (snow->endTileIndex % columns < snow->startTileIndex % columns) {
      problems.push_back(fmt::format("snows[{}] ends in column {}, left of its start column {}", i,
                                     snow->endTileIndex % columns, snow->startTileIndex % columns));
    }
    if (snow->endTileIndex / columns < snow->startTileIndex / columns) {
      problems.push_back(fmt::format("snows[{}] ends in row {}, below its start row {}", i,
                                     snow->endTileIndex / columns, snow->startTileIndex / columns));
    }
  }
  for (std::size_t i = 0; i < level.multiboard.size(); ++i) {
    const MultiboardZoneData& zone = level.multiboard[i];
    // Zones follow the same rule as snows, but one line covers both directions, so a zone that is
    // wrong in both is reported once.
    if (zone.endIndex % columns < zone.startIndex % columns ||
        zone.endIndex / columns < zone.startIndex / columns) {
      problems.push_back(fmt::format("multiboard[{}] ends left of or below its start", i));
    }
  }
  // Rats and hero gauges must match their counts exactly, while zones have only an upper limit, so
  // a level without zones passes.
  if (level.rats.size() != kRatCount) {
    problems.push_back(fmt::format("it holds {} rats, not {}", level.rats.size(), kRatCount));
  }
  if (level.catGaugeCapacities.size() != kCatsPerGroup) {
    problems.push_back(fmt::format("it holds {} hero gauges, not {}",
                                   level.catGaugeCapacities.size(), kCatsPerGroup));
  }
  if (level.multiboard.size() > kZonePanelCount) {
    problems.push_back(fmt::format("it holds {} zones, more than the editor's {}",
                                   level.multiboard.size(), kZonePanelCount));
  }
}

}  // namespace

// The visitor gets a reference into the record, so it can rewrite an index as well as read it.
// CheckRecord picks out the board's own tiles by the "tiles[" that begins their names, so that
// prefix has to stay as it is and belong to no other list.
void ForEachTileIndex(LevelData& level, const Visit& visit) {
  EachIndex("tiles", level.tiles, visit);
  EachIndex("specificSpawnerChances", level.specificSpawnerChances, visit);
  EachIndex("spawnerPatterns", level.spawnerPatterns, visit);
  EachIndex("gravityDirections", level.gravityDirections, visit);
  EachIndex("obstacles", level.obstacles, visit);
  for (std::size_t i = 0; i < level.rats.size(); ++i) {
    EachInts(Item("rats", i) + ".attackTiles", level.rats[i].attackTiles, visit);
  }
  for (std::size_t i = 0; i < level.orangutans.size(); ++i) {
    visit(Item("orangutans", i) + ".coord", level.orangutans[i].coord);
  }
  EachIndex("cannons", level.cannons, visit);
  EachInts("coconutTrees", level.coconutTrees, visit);
  EachInts("leaves", level.leaves, visit);
  EachInts("notSpreadableTiles", level.notSpreadableTiles, visit);
  EachInts("resins", level.resins, visit);
  EachIndex("birdCages", level.birdCages, visit);
  EachIndex("ivys", level.ivys, visit);
  EachIndex("grasses", level.grasses, visit);
  EachIndex("ices", level.ices, visit);
  EachIndex("sealedPacks", level.sealedPacks, visit);
  EachInts("randomDiscoFlowers", level.randomDiscoFlowers, visit);
  for (std::size_t i = 0; i < level.multiboard.size(); ++i) {
    visit(Item("multiboard", i) + ".startIndex", level.multiboard[i].startIndex);
    visit(Item("multiboard", i) + ".endIndex", level.multiboard[i].endIndex);
  }
  for (std::size_t i = 0; i < level.tutorialSteps.size(); ++i) {
    EachInts(Item("tutorialSteps", i) + ".highlightedTiles",
             level.tutorialSteps[i].highlightedTiles, visit);
    EachInts(Item("tutorialSteps", i) + ".actionTiles", level.tutorialSteps[i].actionTiles, visit);
  }
  // The pointers lead into the record itself, so what a visitor writes through them is kept.
  const std::pair<const char*, int*> targets[] = {
      {"pregameBoosterDiscoTargetTile", &level.pregameBoosterDiscoTargetTile},
      {"pregameBoosterTripleTargetTile", &level.pregameBoosterTripleTargetTile},
      {"pregameBoosterDoubleVerticalTargetTile", &level.pregameBoosterDoubleVerticalTargetTile},
      {"pregameBoosterDoubleHorizontalTargetTile", &level.pregameBoosterDoubleHorizontalTargetTile},
  };
  for (const auto& [field, target] : targets) {
    // An unset target holds kNoTile instead of a position, so neither the range check nor the move
    // gets to see it.
    if (*target != kNoTile) visit(field, *target);
  }
  EachInts("owlEggSeats", level.owlEggSeats, visit);
  EachIndex("orangeBaskets", level.orangeBaskets, visit);
  for (std::size_t i = 0; i < level.snows.size(); ++i) {
    if (!level.snows[i]) continue;
    visit(Item("snows", i) + ".startTileIndex", level.snows[i]->startTileIndex);
    visit(Item("snows", i) + ".endTileIndex", level.snows[i]->endTileIndex);
  }
  for (std::size_t i = 0; i < level.portals.size(); ++i) {
    visit(Item("portals", i) + ".inIndex", level.portals[i].inIndex);
    visit(Item("portals", i) + ".outIndex", level.portals[i].outIndex);
  }
  EachIndex("chineseFireworks", level.chineseFireworks, visit);
  EachIndex("moles", level.moles, visit);
  EachIndex("stones", level.stones, visit);
}

// Works on its own copy of the level and expects a record that CheckRecord has accepted; zero
// columns would divide by zero, and an index off the board could land outside the new tiles.
LevelData OnMultiboard(LevelData level) {
  const int columns = level.columnCount;
  // The old width is captured by value, so setting the new size below does not disturb it. On 9
  // columns, index 20 is row 2, column 2, and becomes 2 x 30 + 2 = 62.
  const auto moved = [columns](int index) {
    return index / columns * kMaxBoardSize + index % columns;
  };
  // Every cell of the large board first gets a tile with its own index and no drop level; those
  // the old level does not cover stay this way.
  std::vector<TileData> tiles(static_cast<std::size_t>(kMaxBoardSize) * kMaxBoardSize);
  for (int i = 0; i < std::ssize(tiles); ++i) {
    tiles[i].index = i;
    tiles[i].dropData.level = kNoDropLevel;
  }
  // The indexes move before the tiles are copied, because the copy below uses each tile's new
  // index as its place in the large array.
  ForEachTileIndex(level, [&](const std::string&, int& index) { index = moved(index); });
  for (const TileData& tile : level.tiles) tiles[tile.index] = tile;
  level.tiles = std::move(tiles);
  level.rowCount = level.columnCount = kMaxBoardSize;
  return level;
}

std::optional<LevelData> OpenEditorLevel(std::string_view json, std::string_view name,
                                         std::vector<std::string>& problems) {
  // Problems are gathered apart from the caller's list, which may already hold lines from other
  // files; only what this file adds decides whether it opens.
  std::vector<std::string> found;
  std::optional<LevelData> level;
  // A JSON error becomes a single problem and leaves level empty, so the record check is skipped.
  // Exceptions of other types pass on to the caller.
  try {
    level = FromJson<LevelData>(json);
  } catch (const JsonError& error) {
    found.push_back(error.what());
  }
  if (level) CheckRecord(*level, found);
  // With 15 problems the caller gets 12 lines and a last one that counts 3 more; with exactly 12
  // there is no counting line.
  const std::size_t shown = std::min(found.size(), kMostProblemLines);
  for (std::size_t i = 0; i < shown; ++i) {
    problems.push_back(fmt::format("{}: {}", name, found[i]));
  }
  if (found.size() > shown) {
    problems.push_back(fmt::format("{}: and {} problems more", name, found.size() - shown));
  }
  if (!found.empty()) return std::nullopt;
  // Both sides must match the small board, so 8 x 9 goes to the large one. A 30 x 30 level takes
  // the same path, where the move leaves its indexes unchanged.
  const bool small = level->rowCount == kWindowSize && level->columnCount == kWindowSize;
  return small ? std::move(level) : OnMultiboard(std::move(*level));
}

}  // namespace mv::editor
