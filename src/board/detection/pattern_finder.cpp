/*
 * Finds the best shape lying on the window, using bit arithmetic on sets of cells. A search first
 * works out which drops match anything, and ends there if none do. Otherwise it tries the prepared
 * shapes in table order and turns the first place that fits from window cells into board tiles.
 * The board is read anew on each call, while the shapes come from the engine's content.
 */
#include "board/detection/pattern_finder.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "board/detection/pattern_tables.h"
#include "board/detection/window_drops.h"
#include "engine/content/content.h"

namespace mv::BasicMatch3 {
namespace {

const PatternTables& RequireTables() {
  const PatternTables* tables = TheContent().Get<PatternTables>("patterns");
  if (!tables) throw std::runtime_error("no board can be played without the pattern tables");
  return *tables;
}

MergeType MergeTypeOf(const PatternData& pattern) {
  // The tests run upwards, so each needs only its upper bound: id 8 is still a disco ball, 9 a
  // triple firework, and 27 to 35 are single fireworks.
  if (pattern.id < 1) return MergeType::None;
  if (pattern.id <= 8) return MergeType::DiscoBall;
  if (pattern.id <= 24) return MergeType::TripleFirework;
  if (pattern.id == 25) return MergeType::DoubleFireworkVertical;
  if (pattern.id == 26) return MergeType::DoubleFireworkHorizontal;
  if (pattern.id <= 35) return MergeType::SingleFirework;
  return MergeType::None;
}

/// The lowest origin at which the pattern lies free among `drops`, or -1.
int GetIndexOfMMPattern(const PatternData& pattern, CellSet drops, CellSet locked,
                        CellSet excluded) {
  // The cells between the drops count too, so a match waits for what is still falling beside it.
  const CellSet span = kAllCells >> std::countl_zero(pattern.cells);
  for (const int origin : EachCell(pattern.PlacesAmong(drops) & ~excluded)) {
    // A T or a cross has no drop on its origin, and would otherwise be found a second time.
    const bool isTaken = (pattern.cells << origin & ~excluded) == 0;
    // For a column of three on cells 0, 8 and 16, `span` is bits 0 to 16, so at origin 0 even a
    // lock on cell 5 holds the match back.
    if (!isTaken && (span << origin & locked) == 0) return origin;
  }
  return -1;
}

MatchMergeData ToResult(const PatternData& pattern, int origin, std::span<const int> window) {
  MatchMergeData found;
  if (pattern.type == HintType::Match) {
    for (const int cell : EachCell(pattern.cells)) found.blastedTiles.Add(window[origin + cell]);
    return found;
  }
  found.merge.typeOfMerge = MergeTypeOf(pattern);
  found.merge.parentTile = window[origin + pattern.tile0];
  // The parent is left out because `MergedData` keeps it apart from the other drops.
  for (const int cell : EachCell(pattern.cells & ~CellBit(pattern.tile0))) {
    found.merge.mergedTiles.Add(window[origin + cell]);
  }
  return found;
}

}  // namespace

PatternFinder::PatternFinder(const GameViewModel& gvm) : gvm_(gvm), tables_(RequireTables()) {}

CellSet PatternFinder::MatchedCells() const { return WindowDrops(gvm_).Matched(); }

MatchMergeData PatternFinder::FindMatch(std::span<const int> excludedTilesForMerge) const {
  const WindowDrops drops(gvm_);
  const CellSet matched = drops.Matched();
  // A shape needs all of its cells among the candidates, so taking out one snowed drop rules out
  // every place that uses it.
  const CellSet candidates = matched & ~SnowedCells(gvm_, matched);
  if (!candidates) return {};

  const CellSet excluded = CellsWhere(gvm_, kAllCells, [&](int tile) {
    return std::ranges::find(excludedTilesForMerge, tile) != excludedTilesForMerge.end();
  });
  // The first hit is the answer, so the search relies on the table being sorted by falling weight.
  for (const PatternData& pattern : tables_.mmPatterns) {
    const CellSet ofColor = drops.Of(pattern.needle) & candidates;
    if (!ofColor) continue;
    const int origin = GetIndexOfMMPattern(pattern, ofColor, drops.Locked(), excluded);
    if (origin >= 0) return ToResult(pattern, origin, gvm_.currentValidIndexList);
  }
  return {};
}

}  // namespace mv::BasicMatch3
